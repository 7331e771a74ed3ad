/*
 * Binds the fixed-record templates to the display record's type, size and file name, so reading
 * and writing share the one field order in DisplaySettings::Fields.
 */
#include "DisplaySettings.h"

#include "FixedRecord.h"

namespace thornmere {

DisplaySettings DecodeDisplaySettings(std::span<const uint8_t> bytes) {
    return DecodeFixedRecord<DisplaySettings, DisplaySettingsSize>(bytes);
}

std::array<uint8_t, DisplaySettingsSize> EncodeDisplaySettings(const DisplaySettings& settings) {
    return EncodeFixedRecord<DisplaySettings, DisplaySettingsSize>(settings);
}

DisplaySettings ReadDisplaySettings(const GameFolder& folder) {
    return ReadFixedRecord<DisplaySettings, DisplaySettingsSize>(folder, DisplaySettingsFileName);
}

// Every field is written, so changing one setting means starting from a record that was read.
bool WriteDisplaySettings(const GameFolder& folder, const DisplaySettings& settings) {
    return WriteFixedRecord<DisplaySettings, DisplaySettingsSize>(folder, DisplaySettingsFileName, settings);
}

} // namespace thornmere
