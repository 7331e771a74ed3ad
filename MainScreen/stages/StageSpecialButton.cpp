#include "stages/StageSpecialButton.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<std::span<const ScoutIcon>>;

// Every stage whose button places mini-map icons of its own keeps them in its bundle.
const std::array<Row, 0> kKept{};

} // namespace

std::optional<SpecialButtonRules> KeptStageSpecialButton(uint8_t stage) {
    if (BundledStageData(stage) != nullptr) return std::nullopt;
    if (const std::span<const ScoutIcon>* kept = KeptRuleOf(kKept, stage))
        return SpecialButtonRules{SpecialUnitsButton::TwoIcons, *kept};
    return std::nullopt;
}

SpecialButtonRules StageSpecialButtonOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage))
        return SpecialButtonRules{bundled->SpecialButton, bundled->ScoutIcons};
    return KeptStageSpecialButton(stage).value_or(SpecialButtonRules{});
}

} // namespace thornmere
