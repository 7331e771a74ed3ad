#pragma once
// The objectives of the stages that have no bundle yet, kept here until each bundle takes its stage's row
// into its own tables; and the lookup of any stage's objectives, its bundle's when the registry holds it.

#include "dialogs/Objectives.h"

#include <cstdint>

namespace thornmere {

// The kept row of a stage without a bundle (1..18, the tutorial is 18); nothing for a bundled stage or a
// number outside the stage list.
const ObjectiveRules* KeptStageObjectives(uint8_t stage);

// A stage's objectives: from its bundle's tables when the registry holds the stage, otherwise its kept row.
const ObjectiveRules* StageObjectivesOf(uint8_t stage);

} // namespace thornmere
