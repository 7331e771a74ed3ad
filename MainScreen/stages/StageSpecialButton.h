#pragma once
// The lookup of a stage's special-units button, its bundle's.

#include "scenario/StageData.h"

#include <cstdint>
#include <span>

namespace thornmere {

struct SpecialButtonRules {
    SpecialUnitsButton button = SpecialUnitsButton::Shared;
    std::span<const ScoutIcon> icons; // TwoIcons: the mini map's icons 1..3
};

// A stage's button: from its bundle's tables when the registry holds the stage, else the shared button.
SpecialButtonRules StageSpecialButtonOf(uint8_t stage);

} // namespace thornmere
