/*
 * Turns the saved part of the game state into a fixed-size record and back. One field list,
 * SaveRecordFields, drives both directions, so writing and reading keep the same order.
 */
#include "core/SaveRecord.h"

#include "GameFolder.h"

#include <algorithm>
#include <vector>

namespace thornmere {

SaveRecord CopyStateToSaveRecord(const SavedState& state) {
    LeWriter writer;
    SaveRecordFields(writer, state);
    SaveRecord record{};
    // The header's static_assert holds the field list to 792 bytes, so the copy fills the record
    // exactly; a longer list would overrun it.
    std::copy(writer.bytes().begin(), writer.bytes().end(), record.begin());
    return record;
}

std::optional<SavedState> DecodeSaveRecord(std::span<const uint8_t> bytes) {
    // 791 bytes give nothing; of 800, the last 8 are ignored.
    if (bytes.size() < kSaveRecordSize) return std::nullopt;
    LeReader reader(bytes.first(kSaveRecordSize));
    SavedState state;
    SaveRecordFields(reader, state);
    if (reader.failed()) return std::nullopt;
    return state;
}

bool WriteSaveFile(const std::filesystem::path& path, const SavedState& state) {
    const SaveRecord record = CopyStateToSaveRecord(state);
    return ReplaceFileHead(path, record);
}

SaveReadResult RestoreSavedFields(std::span<const uint8_t> bytes, GameState& state) {
    // Decoded apart and committed whole, so a refused record changes nothing.
    std::optional<SavedState> saved = DecodeSaveRecord(bytes);
    if (!saved) return SaveReadResult::Short;
    if (saved->StageNumber != state.StageNumber) return SaveReadResult::OtherStage;
    // Assigns only the SavedState base, so whatever GameState adds to it keeps its running value.
    static_cast<SavedState&>(state) = *saved;
    return SaveReadResult::Ok;
}

SaveReadResult ReadSaveFile(const std::filesystem::path& path, GameState& state) {
    const std::optional<std::vector<uint8_t>> bytes = ReadFileHead(path, kSaveRecordSize);
    if (!bytes) return SaveReadResult::Missing;
    return RestoreSavedFields(*bytes, state);
}

} // namespace thornmere
