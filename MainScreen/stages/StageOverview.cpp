#include "stages/StageOverview.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

constexpr LeaderListing kAlive = LeaderListing::WhileAlive;

using Row = KeptRow<OverviewRules>;

constexpr ProductionSites kAll{true, true, true};
constexpr ProductionSites kNoStone{true, false, true};

// The leader rows of rival lord 1 and 2, the production sites of the stage's map and whether it has covert
// units.
constexpr auto kKept = std::to_array<Row>({
    {11, {{{{kAlive, 22}, {}}}, kNoStone, true}},
});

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
