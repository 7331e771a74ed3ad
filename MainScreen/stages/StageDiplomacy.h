#pragma once
// The diplomacy dialog's rules of the stages that have no bundle yet, kept here until each bundle takes its
// stage's row into its own tables; and the lookup of any stage's rules, its bundle's when the registry holds
// it.

#include "scenario/StageData.h"

#include <cstdint>
#include <optional>

namespace thornmere {

// The kept row of a stage without a bundle (1..18, the tutorial is 18); nothing for a bundled stage or a
// number outside the stage list.
std::optional<DiplomacyRules> KeptStageDiplomacy(uint8_t stage);

// A stage's rules: from its bundle's tables when the registry holds the stage, otherwise its kept row; a
// number outside the stage list offers no tab.
DiplomacyRules StageDiplomacyOf(uint8_t stage);

} // namespace thornmere
