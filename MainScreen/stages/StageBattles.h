#pragma once
// Where the stages that have no bundle yet fight their outlaw bands, kept here until each bundle takes its
// stage's row into its own tables; and the lookup of any stage's battle rules, its bundle's when the registry
// holds it.

#include "scenario/StageData.h"

#include <cstdint>
#include <optional>

namespace thornmere {

// The kept row of a campaign stage without a bundle (1..17); nothing for a bundled stage, the tutorial (its
// battles have a lookup of their own) or a number outside the stage list.
std::optional<OutlawBattles> KeptStageOutlawBattles(uint8_t stage);

// A stage's battle rules: from its bundle's tables when the registry holds the stage, otherwise the shared
// rules with its kept outlaw battles; nothing for a stage with neither.
std::optional<BattleRules> StageBattleRulesOf(uint8_t stage);

} // namespace thornmere
