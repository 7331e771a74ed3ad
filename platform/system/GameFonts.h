#pragma once
// The faces the game draws its texts with, asked for by name so that the machine's default faces never decide
// whether a caption fits its box.
//
// - The calligraphic display font "ZapfChan Bd BT" is drawn with URW's metric-compatible "Z003" (Debian's
//   fonts-urw-base35).
// - The system font "MS Sans Serif" of the small texts, and every text that names no face, is drawn with
//   "DejaVu Sans" (fonts-dejavu-core); the game's own labels with "DejaVu Serif" (the same package).
// A name with no installed font and no substitute falls back to the application's font.

#include <QString>
#include <QStringList>

namespace thornmere {

// The face of every text that names none (the application's font), and that of the game's own labels.
inline constexpr QLatin1StringView kInterfaceFace{"DejaVu Sans"};
inline constexpr QLatin1StringView kLabelFace{"DejaVu Serif"};

// Starts fontconfig's reading of its configuration and font caches, the most of a program's first text, on a
// thread of its own beside the program's start; the first look-up of a face waits for it. Call first thing in
// main, before anything else uses fontconfig.
void StartFontSetUp();

// Waits for the set-up StartFontSetUp started (at once when there is none, or it has ended). For a Qt text
// laid out without a look-up of this file first: fontconfig set up meanwhile on another thread would set
// itself up a second time.
void WaitForFontSetUp();

// Registers the substitutes with QFont, so that a QFont of a game font name draws with its substitute, and
// makes the interface face the application's font (its size stays the platform's). Call once after the
// application object exists, before the first window.
void InstallGameFonts();

// True when the named font or one of its substitutes is installed.
bool FontAvailable(const QString& family);

// The installed family that draws the named font: the font itself, else its first installed substitute, else
// the application's default family.
QString ResolveFontFamily(const QString& family);

// The faces the programs draw with that this machine lacks: empty when every text draws as designed.
QStringList MissingGameFaces();

} // namespace thornmere
