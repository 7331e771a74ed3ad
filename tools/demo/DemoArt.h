#pragma once
// The demo folder's pictures, drawn with QPainter in one style: dark wood and stone fields inside bronze
// frames, bronze buttons with dark captions, landscapes for the maps. Everything is drawn from the rows of
// DemoTables, the same every run, and no pixel is the transparent key colour magenta.

#include "DemoTables.h"

#include <QImage>
#include <cstdint>
#include <span>
#include <string_view>

namespace thornmere::demo {

// The picture of a row at its size, with the hot spots that lie on it drawn as buttons, tabs and rows, and
// the parts of it that windows cut out drawn whole.
QImage DrawDemoPicture(const PictureRow& row, std::span<const HotSpot> spots,
                       std::span<const PicturePart> parts);

// A stage's map as a landscape: meadows and woods, the roads along its waypoint graph, and at its sites the
// castles, villages, windmills, outposts, fields and monuments.
QImage DrawDemoMap(const StageMapRow& map);

// A stable number for a name, so that every run draws and plays the same.
uint32_t DemoNameHash(std::string_view name);

// Colours a test can look for.
inline constexpr QRgb DemoWindowField = 0xFF2E2820; // the calm field inside a window's frame
inline constexpr QRgb DemoRoad = 0xFF8C6E46;        // the middle of a road
inline constexpr QRgb DemoMeadow = 0xFF4E7A3A;      // the map's plain ground

} // namespace thornmere::demo
