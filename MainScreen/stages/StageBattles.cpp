#include "stages/StageBattles.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<OutlawBattles>;

// Where the three outlaw bands are fought, and the roster modes of those battles and of the siege of rival
// lord 1's castle.
constexpr auto kKept = std::to_array<Row>({
    {9, {{"field2", "field3", "field4"}, 1, 1}},
    {14, {{"field2", "field3", "field4"}, 1, 0}},
    {16, {{"field4", "field3", "field4"}, 1, 0}},
    {17, {{"field2", "field3", "field3"}, 1, 0}},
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
