#pragma once
// The walking-direction rule of the castle gate's marker for the stages that have no bundle yet and whose
// gate handler is the shared one with directions of their own, kept here until each bundle writes it into its
// graph's gate row; and the lookup of any stage's rule.

#include "scenario/WaypointGraph.h"

#include <cstdint>
#include <optional>

namespace thornmere {

// The kept rule of a stage without a bundle; none when it keeps none.
std::optional<WalkDirectionRule> KeptGateWalk(uint8_t stage);

// A stage's gate rule: its bundle's graph row of the castle gate when the registry holds the stage, otherwise
// its kept row; none when neither has one.
std::optional<WalkDirectionRule> StageGateWalkOf(uint8_t stage);

} // namespace thornmere
