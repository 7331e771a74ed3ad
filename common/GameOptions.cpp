#include "GameOptions.h"

#include <algorithm>

namespace thornmere {

GameOptions DecodeGameOptions(std::span<const uint8_t> bytes) {
    GameOptions options;
    LeReader in(bytes.first(std::min(bytes.size(), GameOptionsSize)));
    GameOptions::Fields(in, options); // past the end the reader gives zeros, as the record wants
    return options;
}

std::array<uint8_t, GameOptionsSize> EncodeGameOptions(const GameOptions& options) {
    LeWriter out;
    GameOptions::Fields(out, options);
    std::array<uint8_t, GameOptionsSize> bytes{};
    std::copy(out.bytes().begin(), out.bytes().end(), bytes.begin());
    return bytes;
}

GameOptions ReadGameOptions(const GameFolder& folder) {
    const auto bytes = ReadFileHead(folder.Path(GameOptionsFileName), GameOptionsSize);
    return bytes ? DecodeGameOptions(*bytes) : GameOptions{};
}

void SetFullVolumeWithoutSound(GameOptions& options) {
    options.MusicVolume = 0;
    options.SoundVolume = 0;
    options.MusicLevel = 10;
    options.SoundLevel = 10;
}

bool WriteGameOptions(const GameFolder& folder, const GameOptions& options) {
    return ReplaceFileHead(folder.Path(GameOptionsFileName), EncodeGameOptions(options));
}

} // namespace thornmere
