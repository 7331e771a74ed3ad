#pragma once
// The dialog items withheld by the stages that have no bundle yet, kept here until each bundle takes its
// stage's rows into its own tables; and the lookup of any stage's withheld items, its bundle's when the
// registry holds it.

#include "scenario/StageData.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace thornmere {

// The kept rows of a stage without a bundle (1..18, the tutorial is 18); none for a bundled stage or a number
// outside the stage list.
std::span<const WithheldControl> KeptStageWithheld(uint8_t stage);

// The controls the stage withholds in the dialog: from its bundle's tables when the registry holds the stage,
// otherwise from its kept rows.
std::vector<std::string_view> StageWithheldIn(uint8_t stage, std::string_view dialog);

} // namespace thornmere
