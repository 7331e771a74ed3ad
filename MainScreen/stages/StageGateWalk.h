#pragma once
// The lookup of the walking-direction rule of a stage's castle gate marker, its bundle's graph row.

#include "scenario/WaypointGraph.h"

#include <cstdint>
#include <optional>

namespace thornmere {

// A stage's gate rule: its bundle's graph row of the castle gate when the registry holds the stage; none when
// that row has none or the number is outside the stage list.
std::optional<WalkDirectionRule> StageGateWalkOf(uint8_t stage);

} // namespace thornmere
