#include "DisplaySettings.h"

#include <algorithm>

namespace thornmere {

DisplaySettings DecodeDisplaySettings(std::span<const uint8_t> bytes) {
    DisplaySettings settings;
    LeReader in(bytes.first(std::min(bytes.size(), DisplaySettingsSize)));
    DisplaySettings::Fields(in, settings); // past the end the reader gives zeros, as the record wants
    return settings;
}

std::array<uint8_t, DisplaySettingsSize> EncodeDisplaySettings(const DisplaySettings& settings) {
    LeWriter out;
    DisplaySettings::Fields(out, settings);
    std::array<uint8_t, DisplaySettingsSize> bytes{};
    std::copy(out.bytes().begin(), out.bytes().end(), bytes.begin());
    return bytes;
}

DisplaySettings ReadDisplaySettings(const GameFolder& folder) {
    const auto bytes = ReadFileHead(folder.Path(DisplaySettingsFileName), DisplaySettingsSize);
    return bytes ? DecodeDisplaySettings(*bytes) : DisplaySettings{};
}

bool WriteDisplaySettings(const GameFolder& folder, const DisplaySettings& settings) {
    return ReplaceFileHead(folder.Path(DisplaySettingsFileName), EncodeDisplaySettings(settings));
}

} // namespace thornmere
