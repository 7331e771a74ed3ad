#include "stages/StageOverview.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<OverviewRules>;

// Every stage keeps this rule in its bundle; a stage without one has none.
const std::array<Row, 0> kKept{};

} // namespace

std::optional<OverviewRules> KeptStageOverview(uint8_t stage) {
    if (const OverviewRules* kept = KeptRuleOf(kKept, stage)) return *kept;
    return std::nullopt;
}

OverviewRules StageOverviewOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Overview;
    return KeptStageOverview(stage).value_or(OverviewRules{});
}

} // namespace thornmere
