// Any bytes as "\fight_status.vx": what is read survives a write and a second read.
#include "BattleFiles.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace thornmere;
    const auto read = DecodeBattleStatusFile({data, size});
    if (read.ok()) {
        const auto again = DecodeBattleStatusFile(EncodeBattleStatusFile(read.record));
        if (!again.ok() || !(again.record == read.record)) std::abort();
    }
    return 0;
}
