#pragma once
// The game's fonts: a font the game names resolves to an installed font of the same measures.
//
// The game's calligraphic display font "ZapfChan Bd BT" is drawn with URW's metric-compatible "Z003"
// (Debian's fonts-urw-base35). A name with no installed font and no substitute falls back to the
// application's font.

#include <QString>

namespace thornmere {

// Registers the substitutes with QFont, so that a QFont of a game font name draws with its substitute. Call
// once after the application object exists.
void InstallFontSubstitutes();

// True when the named font or one of its substitutes is installed.
bool FontAvailable(const QString& family);

// The installed family that draws the named font: the font itself, else its first installed substitute, else
// the application's default family.
QString ResolveFontFamily(const QString& family);

} // namespace thornmere
