// Any bytes as "\Fight_out.vx": a record read is written back as exactly the bytes it came from.
#include "BattleFiles.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace thornmere;
    const auto read = DecodeBattleResultFile({data, size});
    if (read.ok()) {
        const auto bytes = EncodeBattleResultFile(read.record);
        if (!bytes || bytes->size() > size || !std::equal(bytes->begin(), bytes->end(), data)) std::abort();
    }
    return 0;
}
