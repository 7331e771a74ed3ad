#pragma once
// The lookup of the markers a stage's map hides and brings to the front, its bundle's.

#include "scenario/StageData.h"

#include <cstdint>
#include <span>

namespace thornmere {

// A stage's marker list: from its bundle's tables when the registry holds the stage; empty means every
// waypoint of the stage's graph.
std::span<const WaypointRange> StageMarkersOf(uint8_t stage);

} // namespace thornmere
