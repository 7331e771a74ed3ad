#pragma once
// The lookup of a stage's realm overview rules, its bundle's.

#include "scenario/StageData.h"

#include <cstdint>

namespace thornmere {

// A stage's rules: from its bundle's tables when the registry holds the stage; a number outside the stage
// list lists no leader.
OverviewRules StageOverviewOf(uint8_t stage);

} // namespace thornmere
