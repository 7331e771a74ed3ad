#pragma once
// The rows of a stage's map tables as its bundle writes them: the waypoints with their links and walking
// directions, and the sites its map places.

#include "scenario/StageData.h"
#include "scenario/WaypointGraph.h"

#include <array>
#include <cstdint>

namespace thornmere::map_rows {

constexpr WaypointLink To(uint8_t waypoint, LinkCondition condition = LinkCondition::Always) {
    return WaypointLink{waypoint, condition};
}

// A click handler testing one marker, with the code for any other marker (0: leaves the direction as it was).
constexpr WalkDirectionRule Walk(uint8_t tested, uint8_t code, uint8_t otherwise) {
    return WalkDirectionRule{{tested, 0, 0}, {code, 0, 0}, otherwise};
}
// A junction's handler testing two markers.
constexpr WalkDirectionRule Junction(uint8_t tested1, uint8_t code1, uint8_t tested2, uint8_t code2,
                                     uint8_t otherwise) {
    return WalkDirectionRule{{tested1, tested2, 0}, {code1, code2, 0}, otherwise};
}
inline constexpr uint8_t kUnchanged = 0;

// A waypoint whose marker's left and top are x and y map pixels.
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

} // namespace thornmere::map_rows
