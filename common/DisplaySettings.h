#pragma once
// The display settings record: "\Optim.vx", written by the display settings program and read once at the
// start of every other program. One packed little-endian record of 23 bytes at the start of the file.

#include "BinaryIO.h"
#include "GameFolder.h"
#include "VbTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace thornmere {

inline constexpr std::string_view DisplaySettingsFileName = "\\Optim.vx";

struct DisplaySettings {
    Bool16 WeatherOff;          // no weather effects in battle
    Bool16 FadesOff;            // no screen fades
    Bool16 ShadowsOff;          // no shadows in battle
    Bool16 FullDetail;          // high level of detail; 0 low ("_low" battle maps)
    Bool16 SystemCursor;        // the system's pointers instead of the game's cursors
    Bool16 SkipIntro;           // the player would rather skip the intros; no program acts on it
    Bool16 SoundsOff;           // all sound off (only as -1)
    Bool16 RecommendedMode;     // 1024 x 768 whatever Resolution holds (only as -1)
    uint8_t Resolution = 0;     // 0 800 x 600, 1 1024 x 768, 2 1280 x 960, 3 1280 x 1024
    uint8_t ColorBits = 0;      // 16: the high graphics set, anything else the low one
    uint8_t RepeatInterval = 0; // milliseconds of the hold-to-repeat counters
    int16_t FadeWord = 0;       // with FadesOff, whether the fade objects are prepared; no control changes it
    uint8_t AntiAliasing = 0;   // handed to the battle program as stored
    uint8_t SlowProcessor = 0;  // not 0: faster army walk steps and larger fade steps

    template <class IO, class R> static constexpr void Fields(IO& io, R& r) {
        io.field(r.WeatherOff);
        io.field(r.FadesOff);
        io.field(r.ShadowsOff);
        io.field(r.FullDetail);
        io.field(r.SystemCursor);
        io.field(r.SkipIntro);
        io.field(r.SoundsOff);
        io.field(r.RecommendedMode);
        io.field(r.Resolution);
        io.field(r.ColorBits);
        io.field(r.RepeatInterval);
        io.field(r.FadeWord);
        io.field(r.AntiAliasing);
        io.field(r.SlowProcessor);
    }

    friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

inline constexpr std::size_t DisplaySettingsSize = 23;
static_assert(RecordSize<DisplaySettings>([](auto& io, auto& r) { DisplaySettings::Fields(io, r); }) ==
              DisplaySettingsSize);

// The record from the bytes of the file: missing bytes (a short or empty file) read as 0, bytes after the
// record are ignored.
DisplaySettings DecodeDisplaySettings(std::span<const uint8_t> bytes);
std::array<uint8_t, DisplaySettingsSize> EncodeDisplaySettings(const DisplaySettings& settings);

// Reads "\Optim.vx"; a missing or unreadable file reads as all zeros.
DisplaySettings ReadDisplaySettings(const GameFolder& folder);
// Writes the record over the first 23 bytes of "\Optim.vx" (later bytes stay; the file is created when
// missing) without ever leaving a half-written file. False when the file could not be written; it is then
// unchanged.
bool WriteDisplaySettings(const GameFolder& folder, const DisplaySettings& settings);

} // namespace thornmere
