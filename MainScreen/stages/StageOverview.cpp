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

constexpr ProductionSites kAll{true, true, true};
constexpr ProductionSites kNoOre{true, true, false};
constexpr ProductionSites kNoStone{true, false, true};
constexpr ProductionSites kNoWood{false, true, true};
constexpr ProductionSites kWoodOnly{true, false, false};
constexpr ProductionSites kNone{};

// The leader rows of rival lord 1 and 2, and the production sites of the stage's map. Stage 4's talks list
// both lords whatever becomes of them.
constexpr std::array<KeptRow, 17> kKept = {{
    {1, {{}, kWoodOnly}},
    {2, {{}, kNone}},
    {3, {{}, kNone}},
    {4, {{{{kAlways, 19}, {kAlways, 20}}}, kWoodOnly}},
    {5, {{}, kNoWood}},
    {6, {{{{kAlive, 20}, {}}}, kNoOre}},
    {7, {{{{kAlive, 20}, {}}}, kNoOre}},
    {8, {{}, kNoStone}},
    {9, {{{{kAlive, 21}, {}}}, kAll}},
    {10, {{}, kNoStone}},
    {11, {{{{kAlive, 22}, {}}}, kNoStone}},
    {12, {{}, kNoStone}},
    {14, {{}, kNoStone}},
    {15, {{}, kNoStone}},
    {16, {{}, kAll}},
    {17, {{}, kNone}},
    {18, {{}, kWoodOnly}},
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
