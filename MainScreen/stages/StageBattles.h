#pragma once
// The lookup of a stage's battle rules, its bundle's.

#include "scenario/StageData.h"

#include <cstdint>
#include <optional>

namespace thornmere {

// A stage's battle rules: its bundle's tables when the registry holds the stage; nothing for a number
// outside the stage list.
std::optional<BattleRules> StageBattleRulesOf(uint8_t stage);

} // namespace thornmere
