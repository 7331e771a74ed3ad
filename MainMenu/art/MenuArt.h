#pragma once
// lobbypack's own pictures, stored with the program rather than read from the game folder: the knight and
// torch strips of the title screen, the main items' highlight and pressed pictures, the panels and their
// controls, and the custom battle window's pictures. Each is drawn for this game at its size and kept.

#include "ArtStyle.h"

#include <QImage>

#include <span>
#include <string_view>

namespace thornmere::lobby {

// The size of a main item of the item strip, and of its highlight and pressed pictures.
inline constexpr int kMainItemWidth = 160;
inline constexpr int kMainItemHeight = 18;
inline constexpr int kKnightSize = 117;
inline constexpr int kTorchWidth = 78;
inline constexpr int kTorchHeight = 117;
inline constexpr int kTorchFrames = 13;
inline constexpr int kKnightFrames = 18;

// Every picture of lobbypack's own: name, size, key colour and where it shows.
std::span<const art::StoredPicture> MenuArtTable();

// The picture of a row of MenuArtTable, drawn on first use; a null image for another name.
QImage MenuArt(std::string_view name);

} // namespace thornmere::lobby
