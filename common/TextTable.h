#pragma once
// The localisation tables (".loc"): every text the game shows is an entry of one of them, named by a table
// kind and an entry number, and handed to the game's controls as 16-bit character codes.
//
// File: a 16-bit count, then per entry a 16-bit length and that many 16-bit codes (little-endian, nothing
// else). A table holds a fixed number of entries and at most TextEntryCapacity codes of each; what lies
// beyond is read past and dropped, so the reading always follows the file's own structure.

#include "GameFolder.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace thornmere {

// Code positions 0 to 2048 of an entry are kept.
inline constexpr int TextEntryCapacity = 2049;

class TextTable {
  public:
    // An empty table: every entry reads as length 0.
    TextTable() = default;

    // Reads a table of `capacity` entries from the bytes of a .loc file. A file shorter than its counts
    // promise keeps the entries (and the codes of the entry cut short) read before its end.
    static TextTable Parse(std::span<const uint8_t> bytes, int capacity);
    // The same from a file; a missing or unreadable file gives an empty table.
    static TextTable Load(const std::filesystem::path& file, int capacity);

    [[nodiscard]] int Capacity() const { return static_cast<int>(slots_.size()); }

    // The length as the file gave it (0 for an entry the file did not fill or outside the table). It may be
    // negative or above TextEntryCapacity; Entry() is what may be shown.
    [[nodiscard]] int16_t Length(int entry) const;

    // The entry's codes as held: at most TextEntryCapacity, never more than the file gave, empty for a length
    // of 0 or less and for an entry number outside the table.
    [[nodiscard]] std::span<const int16_t> Entry(int entry) const;

  private:
    struct Slot {
        uint32_t first = 0; // index into codes_
        uint16_t held = 0;  // codes kept
        int16_t length = 0; // as read
    };
    std::vector<Slot> slots_;
    std::vector<int16_t> codes_; // the kept codes of every entry, one after the other
};

// The six tables of the stage programs, by kind: 1 campaign, 2 missions, 3 captions, 4 campaign1, 5 levels,
// 6 tutorial. Entries per kind: 134, 68, 100, 163, 189, 66; another kind has none.
int TextTableCapacity(int kind);
// The game-folder name of a kind's file, e.g. "\localizations\levels.loc"; empty for another kind.
std::string_view TextTableFileName(int kind);

class TextTables {
  public:
    // Reads one kind's file from the game folder (kinds 1 to 6; a missing file leaves that table empty).
    void Load(const GameFolder& folder, int kind);
    // The five tables every stage program reads at start, in the order levels, campaign1, captions, missions,
    // campaign. The tutorial program adds kind 6 later.
    void LoadStageTables(const GameFolder& folder);

    // The codes of an entry; empty for a kind outside 1 to 6 or an entry the table does not hold.
    [[nodiscard]] std::span<const int16_t> Text(int kind, int entry) const;
    // The table of a kind (an empty one for a kind outside 1 to 6).
    [[nodiscard]] const TextTable& Table(int kind) const;

  private:
    std::array<TextTable, 6> tables_;
};

} // namespace thornmere
