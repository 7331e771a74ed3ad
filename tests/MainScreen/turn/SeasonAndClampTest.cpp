// What the new season brings, and the clamping, shortage report and release of workers.
#include "turn/SeasonAndClamp.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"
#include "turn/WorkSlots.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using testing::RecordingTurnHost;

TEST(Seasons, HappinessAndHealthBySeason) {
    const int changes[] = {4, -2, -4, 2};
    for (uint8_t season = 1; season <= 4; ++season) {
        GameState state;
        // Difficulty 1 draws no floods, so season 3 can be tested here without fixing the random
        // generator.
        state.Difficulty = 1;
        state.Season = season;
        state.Happiness = state.Health = 50;
        RecordingTurnHost host(state);
        ApplySeasonEffects(state, host);
        EXPECT_EQ(state.Happiness, 50 + changes[season - 1]);
        EXPECT_EQ(state.Health, 50 + changes[season - 1]);
    }
}

// State 3 is a flooded plot and 0 an empty one. Plots 1, 3, 7 and 9 are dried, while 2, 8 and 10
// keep their 3 because they are not among the floodable ones. The crop workers stay as they are,
// since a flooded plot employs nobody.
TEST(Seasons, AutumnDriesTheFloodablePlotsOnly) {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    state.Season = 1;
    state.FieldState = {3, 3, 3, 1, 0, 0, 3, 3, 3, 3};
    state.CropWorkers = 100;
    RecordingTurnHost host(state);
    ApplySeasonEffects(state, host);
    EXPECT_EQ(state.FieldState, (std::array<uint8_t, 10>{0, 3, 0, 1, 0, 0, 0, 3, 0, 3}));
    EXPECT_EQ(state.CropWorkers, 100);
    EXPECT_EQ(host.Lines("plot"), (std::vector<std::string>{"plot 1 EmptyRes", "plot 3 EmptyRes",
                                                            "plot 7 EmptyRes", "plot 9 EmptyRes"}));
}

// Draw is the forced value in the range 100 to 149, with -1 for the difficulty that must not touch
// the generator at all.
struct FloodRow {
    uint8_t Difficulty;
    int32_t Draw; // -1: no draw at all
    bool Floods;
};

class SpringFloods : public ::testing::TestWithParam<FloodRow> {};

TEST_P(SpringFloods, FloodThePlotsInUseOnAHighDraw) {
    const FloodRow& row = GetParam();
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    testing::MakeRepeatable(state, 3);
    state.Difficulty = row.Difficulty;
    state.Season = 3;
    // Plot 1 crops, 3 empty, 4 hired, 7 cattle, 9 flooded already; 2 crops (never floods).
    state.FieldState = {1, 1, 0, 4, 0, 0, 2, 0, 3, 0};
    state.CropWorkers = 200;
    state.CattleWorkers = 45;
    state.HiredPlots = 1;
    state.IdlePeople = 0;
    if (row.Draw >= 0) testing::SeedForDrawAfterReseed(state, 100, 50, row.Draw);
    // The state is read after seeding, so the comparison below notices either a reseed or a draw.
    const uint32_t before = state.Random.State();
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    ApplySeasonEffects(state, host);

    if (row.Draw < 0) {
        EXPECT_EQ(state.Random.State(), before) << "no draw on difficulty 1";
    }
    std::array<uint8_t, 10> expected = {1, 1, 0, 4, 0, 0, 2, 0, 3, 0};
    // Plots 1 and 4 flood on either of the harder levels, and plot 7 joins them on level 3. Plot 3
    // is spared because it is empty, and plot 9 is already under water.
    if (row.Floods) {
        expected[0] = 3;
        expected[3] = 3;
        if (row.Difficulty == 3) expected[6] = expected[8] = 3;
    }
    EXPECT_EQ(state.FieldState, expected);
    const bool hard = row.Difficulty == 3;
    // Flooding plot 1 frees its 100 crop workers, and plot 7 frees 45 cattle workers on level 3.
    // These people become idle, 145 in total. Plot 4 was hired out, so its loss lowers the count
    // of hired plots and frees nobody.
    EXPECT_EQ(state.CropWorkers, row.Floods ? 100 : 200);
    EXPECT_EQ(state.CattleWorkers, row.Floods && hard ? 0 : 45);
    EXPECT_EQ(state.HiredPlots, row.Floods ? 0 : 1);
    EXPECT_EQ(state.IdlePeople, row.Floods ? (hard ? 145 : 100) : 0);
    EXPECT_EQ(host.Lines("log"),
              row.Floods ? std::vector<std::string>{"log 1 67"} : std::vector<std::string>{});
}

// Each pair of draws brackets the limit: 130 floods on difficulty 2 and 110 on difficulty 3. That
// is 20 and 40 of the 50 possible values.
INSTANTIATE_TEST_SUITE_P(Draws, SpringFloods,
                         ::testing::Values(FloodRow{1, -1, false}, FloodRow{2, 129, false},
                                           FloodRow{2, 130, true}, FloodRow{3, 109, false},
                                           FloodRow{3, 110, true}, FloodRow{3, 149, true}));

// The message depends on the draw alone. No plot line appears in the trace, because no plot
// changed.
TEST(SpringFloods, AFloodIsReportedEvenWithNoPlotInUse) {
    GameState state;
    testing::MakeRepeatable(state, 3);
    state.Difficulty = 2;
    state.Season = 3;
    testing::SeedForDrawAfterReseed(state, 100, 50, 140);
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    ApplySeasonEffects(state, host);
    EXPECT_EQ(host.Trace, (std::vector<std::string>{"log 1 67"}));
}

struct ClampRow {
    int32_t Value;
    int32_t Clamped;
};

// Attributes, happiness and health are held between 0 and 100, and morale between -100 and 100.
// Stocks, people and gold are only raised to 0, so the large ore value passes unchanged.
TEST(Clamp, BringsEveryValueIntoItsRange) {
    GameState state;
    state.Leadership = -3;
    state.Nobility = 140;
    state.Diplomacy = 100;
    state.Religion = 0;
    state.Morale = -120.0F;
    state.Wood = -1;
    state.Stone = 0;
    state.Ore = 123456;
    state.People = -400;
    state.Happiness = 130;
    state.Health = -9;
    state.Crops = -50;
    state.Cattle = 1;
    state.Gold = -2000;
    RecordingTurnHost host(state);
    ClampAndReport(state, host);
    EXPECT_EQ(state.Leadership, 0);
    EXPECT_EQ(state.Nobility, 100);
    EXPECT_EQ(state.Diplomacy, 100);
    EXPECT_EQ(state.Religion, 0);
    EXPECT_FLOAT_EQ(state.Morale, -100.0F);
    EXPECT_EQ(state.Wood, 0);
    EXPECT_EQ(state.Stone, 0);
    EXPECT_EQ(state.Ore, 123456);
    EXPECT_EQ(state.People, 0);
    EXPECT_EQ(state.Happiness, 100);
    EXPECT_EQ(state.Health, 0);
    EXPECT_EQ(state.Crops, 0);
    EXPECT_EQ(state.Cattle, 1);
    EXPECT_EQ(state.Gold, 0);

    // A fraction above the bound is cut as well, so morale must be compared before any rounding to
    // whole numbers.
    state.Morale = 100.5F;
    ClampAndReport(state, host);
    EXPECT_FLOAT_EQ(state.Morale, 100.0F);
}

struct LimitRow {
    int32_t Crops, Cattle, People;
    int16_t Happiness, Health;
    std::vector<std::string> Colours; // crops, cattle, people, happiness, health: R or B
    std::vector<std::string> Logs;
};

class ShortageLimits : public ::testing::TestWithParam<LimitRow> {};

TEST_P(ShortageLimits, RedAndAWarningAtOrBelowTheLimit) {
    const LimitRow& row = GetParam();
    GameState state;
    state.Crops = row.Crops;
    state.Cattle = row.Cattle;
    state.People = row.People;
    state.Happiness = row.Happiness;
    state.Health = row.Health;
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    ClampAndReport(state, host);
    // The labels stand in the order in which the report colours them, which is also the order of
    // the values in each row. R stands for colour value 255 and B for 0.
    const char* const labels[] = {"CropsLbl", "CattleLbl", "PeopleLbl", "HappinessLbl", "HealthLbl"};
    std::vector<std::string> colours;
    for (std::size_t i = 0; i < 5; ++i) {
        colours.push_back(std::string("colour ") + labels[i] + (row.Colours[i] == "R" ? " 255" : " 0"));
    }
    EXPECT_EQ(host.Lines("colour"), colours);
    EXPECT_EQ(host.Lines("log"), row.Logs);
}

// The limits themselves count as a shortage: 1000 crops, 300 cattle, 300 people, 30 happiness and
// 30 health. One more of each gives no warning. Crops and cattle share message 77, so it appears
// twice when both are short.
INSTANTIATE_TEST_SUITE_P(
    Limits, ShortageLimits,
    ::testing::Values(LimitRow{1000,
                               300,
                               300,
                               30,
                               30,
                               {"R", "R", "R", "R", "R"},
                               {"log 1 77", "log 1 77", "log 1 80", "log 1 78", "log 1 79"}},
                      LimitRow{1001, 301, 301, 31, 31, {"B", "B", "B", "B", "B"}, {}},
                      LimitRow{1001, 0, 5000, 100, 30, {"B", "R", "B", "B", "R"}, {"log 1 77", "log 1 79"}}));

// Every value is 0 here, so five warnings are due, but only two fit between the six lines present
// and the limit of eight. Colouring must not depend on whether the warning found room.
TEST(ShortageLimits, AFullerListKeepsOnlyTheFirstWarningsButEveryColour) {
    GameState state;
    state.MessageLog.MessageCount1 = 6;
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    ClampAndReport(state, host);
    EXPECT_EQ(host.Lines("colour").size(), 5U);
    EXPECT_EQ(host.Lines("colour ").back(), "colour HealthLbl 255");
    EXPECT_EQ(host.Lines("log"), (std::vector<std::string>{"log 1 77", "log 1 77"}));
    EXPECT_EQ(state.MessageLog.MessageCount1, 8);
}

// Stocks, happiness and health lie well above their warning limits, so the release tests are not
// mixed with those shortages. The difficulty constants are loaded for the release of slots, and
// sound is on so that clicks can be counted.
GameState WorkedRealm() {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    state.SoundAvailable = Bool16::True();
    state.Crops = state.Cattle = 5000;
    state.Happiness = state.Health = 80;
    return state;
}

// Only whole slots are freed. The shortfall is 100, but closing wood slot 2 frees 260, which
// leaves 740 workers for 900 people. The release then stops, before it reaches slot 1 or the
// plots. All 260 become idle.
TEST(ReleaseWorkers, FreesWholeSlotsFromTheLastUntilThePeopleSupplyTheWorkers) {
    GameState state = WorkedRealm();
    // Workers 1000: wood slots 1 and 2 (520) and 480 on the plots; 900 people.
    state.WoodSlots = {1, 1, 0, 0, 0};
    state.WoodSlotsUsed = 2;
    state.WoodWorkers = 520;
    state.FieldState = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    state.CropWorkers = 400;
    state.CattleWorkers = 80; // an odd count, only to make the sum 1000
    state.People = 900;
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    ClampAndReport(state, host);
    EXPECT_EQ(state.WoodSlots, (std::array<uint8_t, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(state.WoodWorkers, 260);
    EXPECT_EQ(CountWorkers(state), 740);
    EXPECT_EQ(state.IdlePeople, 260);
    EXPECT_EQ(state.FieldState, (std::array<uint8_t, 10>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(host.Lines("site"), (std::vector<std::string>{"site Wood"}));
}

// The 915 workers must come down to 100. Stone slot 3 frees 300, then ore slots 5 and 1 free 185
// each, which leaves the 245 on the plots. The release ends as soon as workers equal people, so
// plot 5 keeps its 100.
TEST(ReleaseWorkers, GoesOnToThePlotsFromPlot1AndEmptiesFloodedOnesOnTheWay) {
    GameState state = WorkedRealm();
    state.StoneSlots = {0, 0, 1, 0, 0};
    state.StoneSlotsUsed = 1;
    state.StoneWorkers = 300;
    state.OreSlots = {1, 0, 0, 0, 1};
    state.OreSlotsUsed = 2;
    state.OreWorkers = 370;
    state.FieldState = {3, 4, 2, 1, 1, 0, 0, 0, 0, 0};
    state.CattleWorkers = 45;
    state.CropWorkers = 200;
    state.HiredPlots = 1;
    state.People = 100;
    RecordingTurnHost host(state);
    ClampAndReport(state, host);
    EXPECT_EQ(state.StoneSlots, (std::array<uint8_t, 5>{}));
    EXPECT_EQ(state.OreSlots, (std::array<uint8_t, 5>{}));
    // 245 on the plots: plot 1 (flooded) frees nobody, plot 2 is hired out, plot 3 frees 45, plot 4 frees
    // 100.
    EXPECT_EQ(state.FieldState, (std::array<uint8_t, 10>{0, 4, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CountWorkers(state), 100);
    EXPECT_EQ(state.HiredPlots, 1);
    EXPECT_EQ(host.Lines("site"), (std::vector<std::string>{"site Stone", "site Ore", "site Ore"}));
    // There is one click for each of the three slots freed; the plots add none.
    EXPECT_EQ(host.Lines("click").size(), 3U);
}

// The slot is still freed when sound is unavailable, since 185 workers exceed 10 people. Only the
// click is left out.
TEST(ReleaseWorkers, NoClickWithoutSound) {
    GameState state = WorkedRealm();
    state.SoundAvailable = Bool16::False();
    state.OreSlots = {1, 0, 0, 0, 0};
    state.OreSlotsUsed = 1;
    state.OreWorkers = 185;
    state.People = 10;
    RecordingTurnHost host(state);
    ClampAndReport(state, host);
    EXPECT_EQ(state.OreWorkers, 0);
    EXPECT_TRUE(host.Lines("click").empty());
}

} // namespace
} // namespace thornmere
