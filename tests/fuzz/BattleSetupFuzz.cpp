// Any bytes as "\Fight_in.vx", in both forms: a record read is written back as exactly the bytes it came
// from.
#include "BattleFiles.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace thornmere;
    const auto full = DecodeBattleSetupFile({data, size});
    if (full.ok()) {
        const auto bytes = EncodeBattleSetupFile(full.record);
        if (!bytes || bytes->size() > size || !std::equal(bytes->begin(), bytes->end(), data)) std::abort();
    }
    const auto shortForm = DecodeShortBattleSetupFile({data, size});
    if (shortForm.ok()) {
        const auto bytes = EncodeShortBattleSetupFile(shortForm.record);
        if (!std::equal(bytes.begin(), bytes.end(), data)) std::abort();
    }
    return 0;
}
