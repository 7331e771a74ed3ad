#pragma once
// The scout's targets of the stages that have no bundle yet, kept here until each bundle takes its stage's
// row into its own tables; and the lookup of any stage's scout, its bundle's when the registry holds it.

#include "scenario/StageData.h"

#include <cstdint>
#include <optional>

namespace thornmere {

// The kept row of a stage without a bundle whose scout is known; nothing otherwise.
std::optional<ScoutRules> KeptStageScout(uint8_t stage);

// A stage's scout: from its bundle's tables when the registry holds the stage, otherwise its kept row; a
// stage with neither has no target to send the scout to.
ScoutRules StageScoutOf(uint8_t stage);

} // namespace thornmere
