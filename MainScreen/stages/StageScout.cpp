#include "stages/StageScout.h"

#include "Level_12/Stage12Data.h"
#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<ScoutRules>;

// Stage 11 plays on stage 12's markers, with its scout.
const auto kKept = std::to_array<Row>({
    {11, Stage12Scout()},
});

} // namespace

std::optional<ScoutRules> KeptStageScout(uint8_t stage) {
    if (const ScoutRules* kept = KeptRuleOf(kKept, stage)) return *kept;
    return std::nullopt;
}

ScoutRules StageScoutOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Scout;
    return KeptStageScout(stage).value_or(ScoutRules{});
}

} // namespace thornmere
