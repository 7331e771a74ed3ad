#include "stages/StageScout.h"

#include "Level_16/Stage16Data.h"
#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<ScoutRules>;

// Stage 17's map has stage 16's three monuments, and its scout is stage 16's.
const auto kKept = std::to_array<Row>({
    {17, Stage16Scout()},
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
