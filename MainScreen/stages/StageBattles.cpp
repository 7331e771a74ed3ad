#include "stages/StageBattles.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<OutlawBattles>;

// Every stage keeps this rule in its bundle; a stage without one has none.
const std::array<Row, 0> kKept{};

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
