#pragma once
// The lookup of a stage's diplomacy dialog rules, its bundle's.

#include "scenario/StageData.h"

#include <cstdint>

namespace thornmere {

// A stage's rules: from its bundle's tables when the registry holds the stage; a number outside the stage
// list offers no tab.
DiplomacyRules StageDiplomacyOf(uint8_t stage);

} // namespace thornmere
