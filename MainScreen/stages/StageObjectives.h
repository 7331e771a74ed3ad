#pragma once
// The lookup of a stage's objectives, its bundle's.

#include "dialogs/Objectives.h"

#include <cstdint>

namespace thornmere {

// A stage's objectives: from its bundle's tables when the registry holds the stage; nothing for a number
// outside the stage list.
const ObjectiveRules* StageObjectivesOf(uint8_t stage);

} // namespace thornmere
