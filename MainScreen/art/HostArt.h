#pragma once
// The stage programs' own pictures that the picture host keeps (not files of the game folder): tutorial
// arrows, the hover glow strip, the end-turn frames, the weapon icons, the action buttons, map-site and
// field-plot pictures, army status icons and work slots. Each is drawn for this game at its size and kept.

#include "ArtStyle.h"

#include <QImage>

#include <span>
#include <string_view>

namespace thornmere {

class PictureBox;

// Every picture the host keeps: name, size, key colour and where it shows.
std::span<const art::StoredPicture> HostArtTable();

// The picture of a row of HostArtTable, drawn on first use; a null image for another name.
QImage HostArt(std::string_view name);

// Pictures of the dialogs' own designs that the picture host does not hold (the diplomacy dialog's action
// buttons, the save and load boxes' decoration), by control name or, where the name recurs, by what it shows.
std::span<const art::StoredPicture> DesignArtTable();
// Drawn at the given size (the control's), or at its own when none is given.
QImage DesignArt(std::string_view name, QSize size = {});
// A picture box of a dialog's design that holds controls on a panel of its own, not on a picture of the game
// folder's: it shows the sunken panel, at its size.
void ShowDesignPanel(PictureBox& box);

} // namespace thornmere
