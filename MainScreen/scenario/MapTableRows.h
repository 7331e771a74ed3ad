#pragma once
// The row builders of a stage's map tables, so that each stage's waypoints and sites read as one line each:
// a link, a marker's walking-direction rule, a waypoint's row, a site's place. A map file takes them all with
// `using namespace map_rows;`, or `using namespace map_rows::twips;` where its design places the markers in
// twips.

#include "scenario/StageData.h"
#include "scenario/WaypointGraph.h"

#include <array>
#include <cstdint>

namespace thornmere::map_rows {

constexpr WaypointLink To(uint8_t waypoint, LinkCondition condition = LinkCondition::Always) {
    return WaypointLink{waypoint, condition};
}

// The "otherwise" of a handler whose single neighbour is its only test: the direction stays as it was.
inline constexpr uint8_t kUnchanged = 0;

// A click handler testing one marker, with the code for any other marker.
constexpr WalkDirectionRule Walk(uint8_t tested, uint8_t code, uint8_t otherwise) {
    return WalkDirectionRule{{tested, 0, 0}, {code, 0, 0}, otherwise};
}
// A junction's handler testing two or three markers.
constexpr WalkDirectionRule Junction(uint8_t tested1, uint8_t code1, uint8_t tested2, uint8_t code2,
                                     uint8_t otherwise, uint8_t tested3 = 0, uint8_t code3 = 0) {
    return WalkDirectionRule{{tested1, tested2, tested3}, {code1, code2, code3}, otherwise};
}

constexpr WaypointRow Row(uint8_t waypoint, int16_t x, int16_t y, std::array<WaypointLink, 4> links,
                          WalkDirectionRule walk) {
    return WaypointRow{waypoint, MapPoint{x, y}, links, walk};
}
// A waypoint on the way with exactly the two neighbours before and after it in number.
constexpr WaypointRow OnTheWay(uint8_t waypoint, int16_t x, int16_t y, WalkDirectionRule walk) {
    return Row(waypoint, x, y,
               {To(static_cast<uint8_t>(waypoint - 1)), To(static_cast<uint8_t>(waypoint + 1))}, walk);
}

constexpr MapPlacement Site(MapObject object, MapRect rect, uint8_t waypoint) {
    return MapPlacement{object, rect, waypoint};
}
constexpr MapPlacement Site(MapControl control, uint8_t index, MapRect rect, uint8_t waypoint) {
    return Site(Map(control, index), rect, waypoint);
}
constexpr MapPlacement Site(MapControl control, MapRect rect, uint8_t waypoint) {
    return Site(Map(control), rect, waypoint);
}
// A site on the map that its design hides until the logic shows it.
constexpr MapPlacement HiddenAtDesign(MapPlacement row) {
    row.start = DesignStart::Hidden;
    return row;
}
// A site the stage keeps in the hidden holder, out of play, where its place still answers.
constexpr MapPlacement Held(MapPlacement row) {
    row.start = DesignStart::Held;
    return row;
}

// The same rows with the markers' places as the map's design stores them, in twips (twelve to the pixel);
// the other builders as above.
namespace twips {
using map_rows::Held;
using map_rows::HiddenAtDesign;
using map_rows::Junction;
using map_rows::kUnchanged;
using map_rows::Site;
using map_rows::To;
using map_rows::Walk;

constexpr int16_t Pixels(int twips) {
    return static_cast<int16_t>(twips / 12);
}
constexpr WaypointRow Row(uint8_t waypoint, int left, int top, std::array<WaypointLink, 4> links,
                          WalkDirectionRule walk) {
    return map_rows::Row(waypoint, Pixels(left), Pixels(top), links, walk);
}
constexpr WaypointRow OnTheWay(uint8_t waypoint, int left, int top, WalkDirectionRule walk) {
    return map_rows::OnTheWay(waypoint, Pixels(left), Pixels(top), walk);
}
// A site's place and size as the design gives them in twips.
constexpr MapRect Place(int left, int top, int width, int height) {
    return MapRect{Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}
} // namespace twips
} // namespace thornmere::map_rows
