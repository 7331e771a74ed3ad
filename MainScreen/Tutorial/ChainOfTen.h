#pragma once
// The road of ten waypoints from the castle outwards on which the tutorial's map and the last campaign
// stage's map both play: the castle (1), its gate (2), then one waypoint after the other to the end of the
// road (10). Each waypoint offers the one before and the one after it; the gate offers the castle only while
// a fortification stands and no camp garrisons it, and the end of the road offers only the way back. The two
// maps place the markers and walk their camps each in its own way.

#include "scenario/WaypointGraph.h"

#include <array>

namespace thornmere {

inline constexpr std::size_t kChainLength = 10;

// The chain's rows with the map's marker places (left, top in pixels) and each marker's walking rule, both by
// waypoint 1 to 10.
std::array<WaypointRow, kChainLength> ChainOfTen(const std::array<MapPoint, kChainLength>& markers,
                                                 const std::array<WalkDirectionRule, kChainLength>& walks);

} // namespace thornmere
