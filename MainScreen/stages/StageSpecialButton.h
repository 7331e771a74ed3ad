#pragma once
// The special-units button of the stages that have no bundle yet and carry its two-icon version, kept here
// until each bundle takes its stage's row; and the lookup of any stage's button, its bundle's when the
// registry holds it.

#include "scenario/StageData.h"

#include <cstdint>
#include <optional>
#include <span>

namespace thornmere {

struct SpecialButtonRules {
    SpecialUnitsButton button = SpecialUnitsButton::Shared;
    std::span<const ScoutIcon> icons; // TwoIcons: the mini map's icons 1..3
};

// The kept row of a stage without a bundle; nothing for a bundled stage or one that keeps none.
std::optional<SpecialButtonRules> KeptStageSpecialButton(uint8_t stage);

// A stage's button: from its bundle's tables when the registry holds the stage, otherwise its kept row, else
// the shared button.
SpecialButtonRules StageSpecialButtonOf(uint8_t stage);

} // namespace thornmere
