#include "stages/StageOverview.h"

#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

constexpr LeaderListing kAlways = LeaderListing::Always;
constexpr LeaderListing kAlive = LeaderListing::WhileAlive;

struct KeptRow {
    uint8_t stage = 0;
    OverviewRules rules;
};

// The leader rows of rival lord 1 and 2. Stage 4's talks list both lords whatever becomes of them.
constexpr std::array<KeptRow, 17> kKept = {{
    {1, {}},
    {2, {}},
    {3, {}},
    {4, {{{{kAlways, 19}, {kAlways, 20}}}}},
    {5, {}},
    {6, {{{{kAlive, 20}, {}}}}},
    {7, {{{{kAlive, 20}, {}}}}},
    {8, {}},
    {9, {{{{kAlive, 21}, {}}}}},
    {10, {}},
    {11, {{{{kAlive, 22}, {}}}}},
    {12, {}},
    {14, {}},
    {15, {}},
    {16, {}},
    {17, {}},
    {18, {}},
}};

} // namespace

std::optional<OverviewRules> KeptStageOverview(uint8_t stage) {
    for (const KeptRow& row : kKept) {
        if (row.stage == stage) return row.rules;
    }
    return std::nullopt;
}

OverviewRules StageOverviewOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Overview;
    return KeptStageOverview(stage).value_or(OverviewRules{});
}

} // namespace thornmere
