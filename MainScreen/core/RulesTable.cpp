#include "core/RulesTable.h"

#include "VbTypes.h"

namespace thornmere {

namespace {

// Output of wood, stone, ore, crops and cattle at difficulty 1, 2 and 3.
constexpr std::array<std::array<int16_t, 5>, 3> kOutputByDifficulty = {{
    {255, 200, 310, 550, 120},
    {155, 120, 210, 450, 75},
    {100, 100, 180, 400, 55},
}};

constexpr std::array<int16_t, 5> kPeoplePerUnit = {260, 300, 185, 100, 45};

constexpr std::array<SmithItemRecord, kSmithRowCount> kSmithItems = {{
    {30, 500, 0},   // bow
    {0, 0, 0},      // long bow
    {0, 0, 0},      // warlord
    {0, 0, 0},      // engineer
    {40, 300, 200}, // club
    {20, 0, 500},   // sword
    {30, 600, 300}, // halberd
    {30, 0, 700},   // two-handed sword
    {10, 300, 800}, // mace
    {20, 1000, 50}, // pike
    {1, 0, 100},    // holy cross
    {40, 0, 700},   // chain mail
    {35, 0, 1000},  // plate
    {40, 400, 100}, // shield
}};

constexpr std::array<BuildingRecord, kBuildingCount> kBuildings = {{
    {2, 5000, 800, 200},       // blacksmith
    {2, 5000, 800, 1000},      // barracks
    {1, 6000, 1500, 200},      // stables
    {2, 5000, 1000, 750},      // market
    {1, 3000, 800, 500},       // thieves' guild
    {3, 5000, 5000, 500},      // keep
    {5, 7000, 8000, 1000},     // bailey
    {8, 10000, 4000, 6000},    // fort
    {12, 12000, 11000, 18000}, // stronghold
    {16, 20000, 7000, 9000},   // castle
}};

} // namespace

void ApplyDifficultyConstants(RulesTable& table, uint8_t difficulty) {
    if (difficulty >= 1 && difficulty <= 3) {
        const auto& outputs = kOutputByDifficulty[difficulty - 1U];
        for (std::size_t kind = 0; kind < outputs.size(); ++kind)
            table.ProductionRules[kind].Output = outputs[kind];
    }
    for (std::size_t kind = 0; kind < kPeoplePerUnit.size(); ++kind) {
        table.ProductionRules[kind].PeoplePerUnit = kPeoplePerUnit[kind];
    }
    table.SmithItems = kSmithItems;
    table.BuildingCatalogue = kBuildings;
    table.AssassinPrice = 4150;
    table.ScoutPrice = 2600;
    table.GuardPrice = 700;
}

void RaiseBatchSizesForResearch(RulesTable& table, int times) {
    for (std::size_t row = 0; row < kSmithRowCount; ++row) {
        auto& batch = table.SmithItems[row].BatchSize;
        batch = ToInt16(static_cast<double>(batch) + static_cast<double>(kResearchBatchStep[row]) * times);
    }
}

} // namespace thornmere
