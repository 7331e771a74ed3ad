#pragma once
// The marker lists of the stages that have no bundle yet and whose maps leave a marker out of hiding and
// bringing to the front, kept here until each bundle takes its row; and the lookup of any stage's list.

#include "scenario/StageData.h"

#include <cstdint>
#include <span>

namespace thornmere {

// The kept list of a stage without a bundle; empty when it keeps none.
std::span<const WaypointRange> KeptStageMarkers(uint8_t stage);

// A stage's marker list: from its bundle's tables when the registry holds the stage, otherwise its kept row;
// empty means every waypoint of the stage's graph.
std::span<const WaypointRange> StageMarkersOf(uint8_t stage);

} // namespace thornmere
