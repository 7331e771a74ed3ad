#pragma once
// The game options record: "\Advanced.vx", shared by the launcher and every stage program. One packed
// little-endian record of 26 bytes at the start of the file.

#include "BinaryIO.h"
#include "GameFolder.h"
#include "VbTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace thornmere {

inline constexpr std::string_view GameOptionsFileName = "\\Advanced.vx";

struct GameOptions {
    Bool16 MapAnimations;    // the map's animations run
    Bool16 DeleteMessages;   // the message log is emptied at the start of every end of turn
    Bool16 MessageSoundOff;  // posting a message plays no sound
    Bool16 ShowSelectors;    // selector rings and highlight flashes
    Bool16 ShowStatusIcons;  // army status icons on the bottom bar
    Bool16 ShowTooltips;     // floating tooltip instead of the fixed hint line
    Bool16 AutoCalc;         // battles are calculated instead of fought
    Bool16 MusicOn;          // music and sounds on
    Bool16 AutoSaveOn;       // "AutoSave" is written at every end of turn
    Bool16 AnimatedClips;    // dialogs play their clips instead of still pictures
    int16_t MusicVolume = 0; // hundredths of a decibel: 0 loudest, -10000 silent
    int16_t SoundVolume = 0;
    uint8_t MusicLevel = 0; // slider positions 0 to 10
    uint8_t SoundLevel = 0;

    template <class IO, class R> static constexpr void Fields(IO& io, R& r) {
        io.field(r.MapAnimations);
        io.field(r.DeleteMessages);
        io.field(r.MessageSoundOff);
        io.field(r.ShowSelectors);
        io.field(r.ShowStatusIcons);
        io.field(r.ShowTooltips);
        io.field(r.AutoCalc);
        io.field(r.MusicOn);
        io.field(r.AutoSaveOn);
        io.field(r.AnimatedClips);
        io.field(r.MusicVolume);
        io.field(r.SoundVolume);
        io.field(r.MusicLevel);
        io.field(r.SoundLevel);
    }

    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

inline constexpr std::size_t GameOptionsSize = 26;
static_assert(RecordSize<GameOptions>([](auto& io, auto& r) { GameOptions::Fields(io, r); }) ==
              GameOptionsSize);

// The record from the bytes of the file: missing bytes (a short or empty file) read as 0, bytes after the
// record are ignored. Values are taken as stored.
GameOptions DecodeGameOptions(std::span<const uint8_t> bytes);
std::array<uint8_t, GameOptionsSize> EncodeGameOptions(const GameOptions& options);

// Reads "\Advanced.vx"; a missing or unreadable file reads as all zeros.
GameOptions ReadGameOptions(const GameFolder& folder);

// Both writers first do this when no sound is available: the volumes are stored full and the sliders at the
// top, so that a later run with sound starts audible.
void SetFullVolumeWithoutSound(GameOptions& options);

// Writes the record over the first 26 bytes of "\Advanced.vx" (later bytes stay; the file is created when
// missing) without ever leaving a half-written file. False when the file could not be written; it is then
// unchanged.
bool WriteGameOptions(const GameFolder& folder, const GameOptions& options);

} // namespace thornmere
