// Any bytes as "\Advanced.vx": what is read is written back as the file's first bytes (zeros where it was
// short).
#include "GameOptions.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace thornmere;
    const auto encoded = EncodeGameOptions(DecodeGameOptions({data, size}));
    std::vector<uint8_t> head(data, data + std::min(size, encoded.size()));
    head.resize(encoded.size(), 0);
    if (!std::equal(head.begin(), head.end(), encoded.begin())) std::abort();
    return 0;
}
