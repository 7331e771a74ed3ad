#include "stages/StageBattles.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<OutlawBattles>;

// Where the three outlaw bands are fought, and the roster modes of those battles and of the siege of rival
// lord 1's castle.
const auto kKept = std::to_array<Row>({
    {11, {{"field2", "field3", "field4"}, 1, 1}},
});

} // namespace

std::optional<OutlawBattles> KeptStageOutlawBattles(uint8_t stage) {
    if (const OutlawBattles* kept = KeptRuleOf(kKept, stage)) return *kept;
    return std::nullopt;
}

std::optional<BattleRules> StageBattleRulesOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Battles;
    if (const std::optional<OutlawBattles> kept = KeptStageOutlawBattles(stage))
        return StandardBattleRules(*kept);
    return std::nullopt;
}

} // namespace thornmere
