#pragma once
// The map window's own pictures of its sites and of the armies it does not command (outlaw bands, rebels,
// allies, rival camps, castles, sieges, monuments): the pictures its design gives those images, kept with the
// program, drawn at the size the stage's layout gives each image.

#include <QImage>
#include <QSize>

#include <span>
#include <string_view>

namespace thornmere {

// A kind of map image by the stem of its name ("OutLawArmyImg" for OutLawArmyImg1 .. 3).
struct MapSitePicture {
    std::string_view Stem;
    std::string_view UsedBy;
};

std::span<const MapSitePicture> MapSiteTable();

// The picture of the waypoint markers that stand beside a map site; the other markers carry the common path
// marker's ("WalkTo").
inline constexpr std::string_view kSiteMarkerPicture = "SiteMarker";

// The picture of the map image of that name at the size, drawn on first use; a null image for a name no row
// of the table has.
QImage MapSiteArt(std::string_view objectName, QSize size);

} // namespace thornmere
