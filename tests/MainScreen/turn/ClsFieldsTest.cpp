/*
 * Pins down how ClsFields moves people between plot uses, stores and draws a plot's use, and works
 * out the food yields. Apart from the season buttons, the cases fill a GameState, pass it with a
 * RecordingTurnHost to the call under test, then compare the counters or the host's Trace of
 * drawing calls. SetWorkers books the change against the old use in FieldState and leaves that
 * entry alone, while SetField writes the new use, so a caller needing both must run SetWorkers
 * first. CalcFood sets pests and yield factors and, in two of the seasons, adds the harvest to the
 * stores.
 */
#include "turn/ClsFields.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using testing::RecordingTurnHost;

// One change of use and the differences it must make to the counters. In every row of kCells the
// crop, cattle and idle changes add up to zero, so people are moved and never lost: crops to
// cattle is -100 + 45 + 55.
struct WorkerCell {
    uint8_t Old;
    uint8_t Use;
    int CropWorkers; // changes
    int CattleWorkers;
    int IdlePeople;
    int HiredPlots;
};

// The full table of a plot's change of use: crops take 100 people, a pasture 45.
constexpr WorkerCell kCells[] = {
    {0, 0, 0, 0, 0, 0},      {0, 1, 100, 0, -100, 0},  {0, 2, 0, 45, -45, 0},  {0, 3, 0, 0, 0, 0},
    {0, 4, 0, 0, 0, 1},      {1, 0, -100, 0, 100, 0},  {1, 1, 0, 0, 0, 0},     {1, 2, -100, 45, 55, 0},
    {1, 3, 0, 0, 0, 0},      {1, 4, -100, 0, 100, 1},  {2, 0, 0, -45, 45, 0},  {2, 1, 100, -45, -55, 0},
    {2, 2, 0, 0, 0, 0},      {2, 3, 0, 0, 0, 0},       {2, 4, 0, -45, 45, 1},  {3, 0, 0, 0, 0, 0},
    {3, 1, 100, 0, -100, 0}, {3, 2, 0, 45, -45, 0},    {3, 3, 0, 0, 0, 0},     {3, 4, 0, 0, 0, 1},
    {4, 0, 0, 0, 0, -1},     {4, 1, 100, 0, -100, -1}, {4, 2, 0, 45, -45, -1}, {4, 3, 0, 0, 0, -1},
    {4, 4, 0, 0, 0, 0},
};

class SetWorkersTable : public ::testing::TestWithParam<WorkerCell> {};

TEST_P(SetWorkersTable, ChangesTheCountersOfItsCellAndNeverTheUse) {
    const WorkerCell& cell = GetParam();
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    // These starts leave room for the largest decrease in the table, so no counter gets near zero:
    // 500 - 100 crop workers, 450 - 45 cattle workers, 3 - 1 hired plots.
    state.CropWorkers = 500;
    state.CattleWorkers = 450;
    state.IdlePeople = 1000;
    state.HiredPlots = 3;
    state.SelectedField = 4;
    state.SelectedFieldImg = 4;
    // Field numbers start at 1 and the array at 0, so field 4 keeps its use in FieldState[3].
    state.FieldState[3] = cell.Old;
    RecordingTurnHost view(state);

    ClsFields plots;
    plots.SetWorkers(state, view, cell.Use);

    EXPECT_EQ(state.CropWorkers, 500 + cell.CropWorkers);
    EXPECT_EQ(state.CattleWorkers, 450 + cell.CattleWorkers);
    EXPECT_EQ(state.IdlePeople, 1000 + cell.IdlePeople);
    EXPECT_EQ(state.HiredPlots, 3 + cell.HiredPlots);
    EXPECT_EQ(state.FieldState[3], cell.Old);
    // The legend's last figure is ten less the two worked counts and is not held at zero: with 500
    // and 450 workers unchanged it is 10 - 5 - 10 = -5.
    const int crops = state.CropWorkers / 100;
    const int cattle = state.CattleWorkers / 45;
    EXPECT_EQ(view.Trace, (std::vector<std::string>{"legend " + std::to_string(state.HiredPlots) + " " +
                                                    std::to_string(crops) + " " + std::to_string(cattle) +
                                                    " " + std::to_string(10 - crops - cattle)}));
}

INSTANTIATE_TEST_SUITE_P(AllCells, SetWorkersTable, ::testing::ValuesIn(kCells));

TEST(ClsFields, APlotOutsideTheMapChangesNoCounterButStillDraws) {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    // Field 11 would be index 10, past the ten plots, so the counters must stay as they are.
    // Drawing goes by SelectedFieldImg instead, which is why plot 2 is still painted.
    state.SelectedField = 11;
    state.SelectedFieldImg = 2;
    state.IdlePeople = 1000;
    RecordingTurnHost view(state);
    ClsFields plots;
    plots.SetWorkers(state, view, kPlotCrops);
    plots.SetField(state, view, kPlotCrops);
    plots.SetField(state, view, 5); // not a use
    EXPECT_EQ(state.IdlePeople, 1000);
    EXPECT_EQ(state.CropWorkers, 0);
    EXPECT_EQ(view.Trace, (std::vector<std::string>{"legend 0 0 0 10", "plot 2 CropsRes1"}));
}

TEST(ClsFields, SetFieldStoresTheUseAndShowsItsPicture) {
    GameState state;
    state.SelectedField = 7;
    state.SelectedFieldImg = 7;
    RecordingTurnHost view(state);
    ClsFields plots;
    // Nothing is reset between the rounds, so each call has to overwrite the use left by the one
    // before.
    for (const uint8_t use : {kPlotCattle, kPlotFlooded, kPlotHired, kPlotEmpty, kPlotCrops}) {
        plots.SetField(state, view, use);
        EXPECT_EQ(state.FieldState[6], use);
    }
    EXPECT_EQ(view.Trace, (std::vector<std::string>{"plot 7 CattleRes", "plot 7 FloodRes", "plot 7 HireRes",
                                                    "plot 7 EmptyRes", "plot 7 CropsRes1"}));
}

struct FoodRow {
    uint8_t Difficulty;
    uint8_t Science;
    int Birds, Wolves, CropFactor, CattleFactor;
};

class CalcFoodTable : public ::testing::TestWithParam<FoodRow> {};

TEST_P(CalcFoodTable, PestsAndYieldsBySciencelevel) {
    const FoodRow& row = GetParam();
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, row.Difficulty);
    state.ScienceLevel = row.Science;
    state.VillageState[0] = 200;
    state.WindmillState[0] = 200;
    // Season 3 brings no harvest, which leaves pests and factors as the things to look at.
    state.Season = 3;
    RecordingTurnHost view(state);
    ClsFields().CalcFood(state, view);
    EXPECT_EQ(state.Birds, row.Birds);
    EXPECT_EQ(state.Wolves, row.Wolves);
    EXPECT_EQ(state.CropFactor, row.CropFactor);
    EXPECT_EQ(state.CattleFactor, row.CattleFactor);
}

// At difficulty 1 the birds go 111, 56, 28 as science rises from 1 to 2 to 4, and the wolves 24,
// 12, 0. Yields rise with science but fall with difficulty: 459, 379, 339 for crops at science 1.
INSTANTIATE_TEST_SUITE_P(DifficultyAndScience, CalcFoodTable,
                         ::testing::Values(FoodRow{1, 1, 111, 24, 459, 101}, FoodRow{1, 2, 56, 12, 534, 118},
                                           FoodRow{1, 4, 28, 0, 602, 140}, FoodRow{2, 1, 91, 15, 379, 65},
                                           FoodRow{2, 2, 46, 7, 444, 78}, FoodRow{2, 4, 23, 0, 507, 95},
                                           FoodRow{3, 1, 81, 11, 339, 49}, FoodRow{3, 2, 41, 5, 399, 60},
                                           FoodRow{3, 4, 21, 0, 459, 75}));

struct FactorRow {
    uint8_t Difficulty;
    uint8_t Science;
    uint8_t Village;
    uint8_t Windmill;
    int CropFactor, CattleFactor;
};

class LostSites : public ::testing::TestWithParam<FactorRow> {};

TEST_P(LostSites, ALostVillageAndWindmillCutTheYields) {
    const FactorRow& row = GetParam();
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, row.Difficulty);
    state.ScienceLevel = row.Science;
    state.VillageState[0] = row.Village;
    state.WindmillState[0] = row.Windmill;
    RecordingTurnHost view(state);
    ClsFields().CalcFood(state, view);
    EXPECT_EQ(state.CropFactor, row.CropFactor);
    EXPECT_EQ(state.CattleFactor, row.CattleFactor);
}

// Against the uncut 379 and 65 of difficulty 2, science 1, a first village at 3 leaves 208 and 35,
// about 55 percent of both. A windmill at 3 cuts crops alone, to about a fifth, and the cuts
// combine: 379 x 0.55 x 0.2 is 41.69, expected as 41. A village at 100 counts as lost just as one
// at 3 does.
INSTANTIATE_TEST_SUITE_P(Factors, LostSites,
                         ::testing::Values(FactorRow{2, 1, 3, 200, 208, 35}, FactorRow{2, 1, 100, 3, 41, 35},
                                           FactorRow{2, 1, 200, 3, 75, 65},
                                           FactorRow{1, 4, 100, 200, 331, 77},
                                           FactorRow{1, 10, 6, 200, 396, 93}));

TEST(ClsFields, HarvestsCropsInAutumnAndCattleInWinterOnly) {
    for (uint8_t season = 1; season <= 5; ++season) {
        GameState state;
        ApplyDifficultyConstants(state.RulesTable, 2);
        state.ScienceLevel = 1;
        state.VillageState[0] = 200;
        state.WindmillState[0] = 200;
        // Plots 1, 4 and 10 hold crops and 2, 5 and 6 cattle, so a harvest is three times the
        // factor: 1000 + 3 x 379 = 2137 crops, or 100 + 3 x 65 = 295 cattle.
        state.FieldState = {1, 2, 0, 1, 2, 2, 4, 3, 0, 1};
        state.Season = season;
        state.Crops = 1000;
        state.Cattle = 100;
        RecordingTurnHost view(state);
        // The state was given no factors, so CalcFood has to work them out before it harvests with
        // them.
        ClsFields().CalcFood(state, view);

        EXPECT_EQ(state.Crops, season == 1 ? 1000 + 3 * 379 : 1000) << "season " << int{season};
        EXPECT_EQ(state.Cattle, season == 2 ? 100 + 3 * 65 : 100) << "season " << int{season};
        const char* const pictures[] = {"CropsRes1", "CropsRes2", "CropsRes3", "CropsRes4"};
        // Redrawing does not depend on a harvest: crop plots get the season's picture in seasons 1
        // to 4, and cattle plots are not redrawn.
        if (season <= 4) {
            const std::string picture = pictures[season - 1];
            EXPECT_EQ(view.Trace, (std::vector<std::string>{"plot 1 " + picture, "plot 4 " + picture,
                                                            "plot 10 " + picture}));
        } else {
            EXPECT_TRUE(view.Trace.empty());
        }
    }
}

TEST(ClsFields, SmallButtonsBySeason) {
    using Shown = std::array<bool, 4>;
    EXPECT_EQ(SmallFieldButtonsShown(1), (Shown{true, true, false, true}));
    EXPECT_EQ(SmallFieldButtonsShown(2), (Shown{true, false, true, true}));
    EXPECT_EQ(SmallFieldButtonsShown(3), (Shown{true, false, false, true}));
    EXPECT_EQ(SmallFieldButtonsShown(4), (Shown{true, false, false, true}));
    // A season outside 1 to 4 gives an empty optional, not four false values, so a caller has to
    // test the result before reading it.
    EXPECT_FALSE(SmallFieldButtonsShown(0).has_value());
    EXPECT_FALSE(SmallFieldButtonsShown(5).has_value());
}

} // namespace
} // namespace thornmere
