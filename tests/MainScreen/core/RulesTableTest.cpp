/*
 * Pins the figures that ApplyDifficultyConstants writes into a RulesTable and the gains that
 * RaiseBatchSizesForResearch adds on top. Production outputs depend on the difficulty, while
 * people per unit, smith items, buildings and prices are the same for the three difficulties
 * tested. The order of calls matters: a fill overwrites the batch sizes, so research has to be
 * applied after it.
 */
#include "core/RulesTable.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

// One test run: a difficulty and the outputs expected for it, in the order in which
// ProductionRules is indexed.
struct OutputRow {
    uint8_t Difficulty;
    std::array<int16_t, 5> Outputs; // wood, stone, ore, crops, cattle
};

class RulesTableByDifficulty : public ::testing::TestWithParam<OutputRow> {};

// Runs once for each row listed below the test. The figures written out here do not come from the
// row, so they must hold at difficulties 1, 2 and 3 alike.
TEST_P(RulesTableByDifficulty, FillsOutputsByDifficultyAndEverythingElseFixed) {
    const OutputRow& row = GetParam();
    RulesTable table;
    ApplyDifficultyConstants(table, row.Difficulty);

    const std::array<int16_t, 5> people = {260, 300, 185, 100, 45};
    for (std::size_t kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(table.ProductionRules[kind].Output, row.Outputs[kind]) << "kind " << kind;
        EXPECT_EQ(table.ProductionRules[kind].PeoplePerUnit, people[kind]) << "kind " << kind;
    }
    EXPECT_EQ(table.SmithItems[kBowRow].BatchSize, 30);
    EXPECT_EQ(table.SmithItems[kBowRow].WoodCost, 500);
    EXPECT_EQ(table.SmithItems[kPikeRow].WoodCost, 1000);
    EXPECT_EQ(table.SmithItems[kPikeRow].OreCost, 50);
    EXPECT_EQ(table.SmithItems[kCrossRow].BatchSize, 1);
    EXPECT_EQ(table.SmithItems[kPlateRow].OreCost, 1000);
    EXPECT_EQ(table.SmithItems[kShieldRow].WoodCost, 400);
    // These rows have no recipe, so batch size and costs are 0.
    for (const SmithRow unmade : {kLongBowRow, kWarlordRow, kEnginerRow}) {
        EXPECT_EQ(table.SmithItems[unmade].BatchSize, 0);
        EXPECT_EQ(table.SmithItems[unmade].WoodCost, 0);
        EXPECT_EQ(table.SmithItems[unmade].OreCost, 0);
    }
    const BuildingRecord& blacksmith = table.Building(1);
    EXPECT_EQ(blacksmith.BuildTurns, 2);
    EXPECT_EQ(blacksmith.GoldCost, 5000);
    const BuildingRecord& stronghold = table.Building(9);
    EXPECT_EQ(stronghold.BuildTurns, 12);
    EXPECT_EQ(stronghold.GoldCost, 12000);
    EXPECT_EQ(stronghold.WoodCost, 11000);
    EXPECT_EQ(stronghold.StoneCost, 18000);
    const BuildingRecord& castle = table.Building(10);
    EXPECT_EQ(castle.BuildTurns, 16);
    EXPECT_EQ(castle.GoldCost, 20000);
    EXPECT_EQ(table.AssassinPrice, 4150);
    EXPECT_EQ(table.ScoutPrice, 2600);
    EXPECT_EQ(table.GuardPrice, 700);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, RulesTableByDifficulty,
                         ::testing::Values(OutputRow{1, {255, 200, 310, 550, 120}},
                                           OutputRow{2, {155, 120, 210, 450, 75}},
                                           OutputRow{3, {100, 100, 180, 400, 55}}));

TEST(RulesTable, UnknownDifficultyKeepsTheOutputsButFillsTheRest) {
    RulesTable fresh;
    // No outputs exist for 0, so those of the new table stay at 0 while the fixed figures are
    // still filled in.
    ApplyDifficultyConstants(fresh, 0);
    for (const auto& rule : fresh.ProductionRules) EXPECT_EQ(rule.Output, 0);
    EXPECT_EQ(fresh.Rule(kOreProduction).PeoplePerUnit, 185);
    EXPECT_EQ(fresh.Building(6).WoodCost, 5000);

    RulesTable filled;
    ApplyDifficultyConstants(filled, 1);
    // The second fill, with the unknown 4, leaves the wood output of 255 from difficulty 1 in
    // place instead of clearing it.
    ApplyDifficultyConstants(filled, 4);
    EXPECT_EQ(filled.Rule(kWoodProduction).Output, 255);
}

TEST(RulesTable, ResearchRaisesBatchSizesAndAFreshFillDropsTheGains) {
    RulesTable table;
    ApplyDifficultyConstants(table, 2);
    // Level 3 adds 6 to the bow batch, 30 + 6 = 36. A crossbow batch stays at 1, and a row with
    // batch size 0 stays at 0, so research does not make an item available.
    RaiseBatchSizesForResearch(table, 3);
    EXPECT_EQ(table.SmithItems[kBowRow].BatchSize, 36);
    EXPECT_EQ(table.SmithItems[kTwoHandRow].BatchSize, 33);
    EXPECT_EQ(table.SmithItems[kCrossRow].BatchSize, 1);
    EXPECT_EQ(table.SmithItems[kShieldRow].BatchSize, 46);
    EXPECT_EQ(table.SmithItems[kWarlordRow].BatchSize, 0);

    ApplyDifficultyConstants(table, 2);
    EXPECT_EQ(table.SmithItems[kBowRow].BatchSize, 30);
}

} // namespace
} // namespace thornmere
