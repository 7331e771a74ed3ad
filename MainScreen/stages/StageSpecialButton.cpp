#include "stages/StageSpecialButton.h"

#include "core/Monument.h"
#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

constexpr ScoutIcon Over(MapObject site, uint8_t monument) {
    return ScoutIcon{ScoutIconShown::OverSite, site, monument};
}
constexpr ScoutIcon kHidden{ScoutIconShown::Hidden, {}, 0};

constexpr std::array<ScoutIcon, 3> kOldBattlefieldAndHut = {
    {Over(Map(MapControl::HBattlefieldImg1), monument::OldBattlefield),
     Over(StageObject("HutImg1"), monument::Hut), kHidden}};

using Row = KeptRow<std::span<const ScoutIcon>>;

const auto kKept = std::to_array<Row>({
    {11, kOldBattlefieldAndHut},
    {12, kOldBattlefieldAndHut},
});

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
