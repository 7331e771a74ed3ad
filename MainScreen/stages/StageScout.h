#pragma once
// The lookup of a stage's scout, its bundle's.

#include "scenario/StageData.h"

#include <cstdint>

namespace thornmere {

// A stage's scout: from its bundle's tables when the registry holds the stage; a number outside the stage
// list has no target to send the scout to.
ScoutRules StageScoutOf(uint8_t stage);

} // namespace thornmere
