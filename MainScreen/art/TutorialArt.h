#pragma once
// The tutorial panel's own pictures, kept with the map window of the tutorial program: the golden ornament
// the panel shows when a step names no object, and the parchment behind the panel. The arrow's pictures are
// the picture host's (HostArt: Picture7 to Picture10).

#include "ArtStyle.h"

#include <QImage>

#include <span>
#include <string_view>

namespace thornmere {

std::span<const art::StoredPicture> TutorialArtTable();

// The picture of a row of TutorialArtTable by its control's name, drawn on first use; a null image for
// another name.
QImage TutorialArt(std::string_view name);

} // namespace thornmere
