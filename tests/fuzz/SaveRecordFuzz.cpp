// Any bytes: decoding never crashes, and a record that decodes writes back as the same bytes, but for the
// reserved places that a save always writes as 0.
#include "core/SaveRecord.h"

#include <cstdlib>

using namespace thornmere;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const std::optional<SavedState> state = DecodeSaveRecord(bytes);
    if (!state) {
        if (size >= kSaveRecordSize) std::abort(); // a whole record always decodes
        return 0;
    }
    if (size < kSaveRecordSize) std::abort();

    const SaveRecord again = CopyStateToSaveRecord(*state);
    for (std::size_t i = 0; i < kSaveRecordSize; ++i) {
        const bool reserved = i == 121 || i == 122 || i == 335;
        if (again[i] != (reserved ? 0 : bytes[i])) std::abort();
    }

    // The same bytes through the restore: only a record of the running stage is taken.
    GameState running;
    running.StageNumber = 13;
    const SaveReadResult result = RestoreSavedFields(bytes, running);
    if ((result == SaveReadResult::Ok) != (bytes[0] == 13)) std::abort();
    return 0;
}
