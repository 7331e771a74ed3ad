#pragma once
// A second stage map that the walk is checked against beside stage 13's: stage 17's, the smallest
// map, a chain of ten markers from the castle (waypoint 1) down to the south-west.

#include "scenario/WaypointGraph.h"

#include <span>

namespace thornmere {

std::span<const WaypointRow> Stage17Waypoints();

} // namespace thornmere
