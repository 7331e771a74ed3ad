#pragma once
// The demo game-folder maker: writes a complete folder, from the rows of DemoTables, to try the game in and
// to run the program tests on. The pictures are drawn with Qt, so a QGuiApplication must exist.

#include "DemoTables.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace thornmere::demo {

// A text table file: the entry count, then per entry its length and its UTF-16 codes. Nothing when the
// table has more entries, or an entry more codes, than a 16-bit count can say.
std::optional<std::vector<uint8_t>> EncodeTextTableFile(std::span<const std::u16string> entries);

// The entries of a demo text table: the known text where a row names the entry, "table <label>, entry <n>"
// else. Nothing when a known row names an entry the table does not hold.
std::optional<std::vector<std::u16string>> DemoTextEntries(const TextTableRow& table,
                                                           std::span<const KnownTextRow> known);

// A stage's map as a landscape, from its row (see DrawDemoMap).
QImage DemoMapPicture(const StageMapRow& map);

enum class DemoTextLength {
    AsKnown, // the known texts and the placeholders as they are
    Longest, // each entry its text repeated to the longest length a table keeps
};

// Writes the demo folder into root (made when missing). The data files (texts, pictures, sounds, pointers)
// are written anew every time; the display settings, the game options and the campaign hand-over files only
// when they are missing, so that a player's settings and progress stay; "Save Game" is made empty when
// missing. The problems met, one line each; empty when the folder is complete.
std::vector<std::string> MakeDemoFolder(const std::filesystem::path& root);

// Writes the folder's text tables again at that length; the problems met, as MakeDemoFolder's.
std::vector<std::string> WriteDemoTexts(const std::filesystem::path& root, DemoTextLength length);

} // namespace thornmere::demo
