/*
 * Reads and writes the game options through the fixed-record templates; the volume reset changes
 * only the record in memory, so it has to run before the write to reach the file.
 */
#include "GameOptions.h"

#include "FixedRecord.h"

namespace thornmere {

GameOptions DecodeGameOptions(std::span<const uint8_t> bytes) {
    return DecodeFixedRecord<GameOptions, GameOptionsSize>(bytes);
}

std::array<uint8_t, GameOptionsSize> EncodeGameOptions(const GameOptions& options) {
    return EncodeFixedRecord<GameOptions, GameOptionsSize>(options);
}

GameOptions ReadGameOptions(const GameFolder& folder) {
    return ReadFixedRecord<GameOptions, GameOptionsSize>(folder, GameOptionsFileName);
}

// MusicOn stays as it is: a player who switched the music off keeps that choice.
void SetFullVolumeWithoutSound(GameOptions& options) {
    options.MusicVolume = 0;
    options.SoundVolume = 0;
    options.MusicLevel = 10;
    options.SoundLevel = 10;
}

bool WriteGameOptions(const GameFolder& folder, const GameOptions& options) {
    return WriteFixedRecord<GameOptions, GameOptionsSize>(folder, GameOptionsFileName, options);
}

} // namespace thornmere
