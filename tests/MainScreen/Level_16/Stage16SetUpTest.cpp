// Stage 16's new start: the first save against the start values by difficulty (an unknown difficulty too),
// the banker's halves and quarters of the hardest one, what the map shows at the start, the goal's three
// lines and the stage's rows in its bundle (the debug "Victory" button is in the registry's table).

#include "support/FakeScenarioView.h"

#include "Level_16/Stage16Data.h"
#include "Level_16/Stage16Scenario.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "stages/StageBattles.h"
#include "stages/StageCounty.h"
#include "stages/StageDiplomacy.h"
#include "stages/StageObjectives.h"
#include "stages/StageOverview.h"
#include "stages/StageRegistry.h"
#include "stages/StageScout.h"
#include "stages/StageWithheld.h"
#include "support/ExpectedStart.h"
#include "support/NoRivalLords.h"
#include "support/StageGoal.h"
#include "support/StageStart.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace thornmere {
namespace {

using test::ExpectStageStart;
using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr std::size_t kFort = 7; // in BuiltFlags
constexpr std::size_t kStronghold = 8;
constexpr std::size_t kCastle = 9;

// The record the stage's tables give, written out value by value: the random values drawn from the seed in
// their order (only for a known difficulty), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(16, difficulty, random);
    test::ExpectLaterStagesArmoury(s, difficulty);
    // No outpost on this map, no building, chest 1 on the map.
    s.OutpostState = {0, 0};
    s.ChestState = {1, 0, 0};
    s.ArmyUnits1 = {.Monk = 5,
                    .Archer = 345,
                    .SwordMan = 210,
                    .Cavalry = 100,
                    .HCavalry = 100,
                    .LongBow = 300,
                    .Enginer = 10};
    s.ArmySize1 = 1070;

    test::ExpectIdleRivalLords(s);

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Archer = 450,
                 .ClubMan = 200,
                 .SwordMan = 120,
                 .Helebarder = 200,
                 .TwoHand = 360,
                 .Cavalry = 1,
                 .Enginer = 1};
    forces[2] = {.Archer = 150,
                 .ClubMan = 350,
                 .SwordMan = 300,
                 .Helebarder = 200,
                 .TwoHand = 470,
                 .Cavalry = 1,
                 .Enginer = 1};
    forces[3] = {.Archer = 600,
                 .ClubMan = 430,
                 .SwordMan = 200,
                 .Helebarder = 660,
                 .TwoHand = 140,
                 .Champion = 1,
                 .Enginer = 5};
    test::ExpectGuardians(s, random, test::kStrongRuins); // the ruins' from 300 to 1099
    s.OutlawArmyOn = {T, T, T};
    return s;
}

// The stage's set-up in a scratch folder.
struct StageStart : test::StageStart<Stage16Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage16Scenario>(Stage16Data(), difficulty, seed) {}
};

TEST(Stage16SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s16", {16U, 0xBADCAFEU}, ExpectedStart, [](const auto& save) {
            const GameState& s = save.start.state;
            EXPECT_EQ(s.ArmySize1, 1070);
            EXPECT_EQ(s.MonumentOwner, (std::array<uint8_t, 10>{})) << "no monument is held";
            EXPECT_EQ(s.BuiltFlags, (std::array<Bool16, 10>{}));
        });
}

// The seed from which the set-up's first draw (the gold) is `gold`.
uint32_t SeedDrawingGold(int32_t gold) {
    for (uint32_t seed = 1; seed < 2'000'000U; ++seed) {
        VbRandom random;
        random.Seed(seed);
        if (random.Draw(3000, 1000) == gold) return seed;
    }
    ADD_FAILURE() << "no seed draws gold " << gold;
    return 0;
}

// The hardest difficulty halves the gold to the even neighbour (2501 to 1250, 2503 to 1252), quarters the
// ore, keeps the crops whole; the ruins' guardians are drawn from 300 to 1099.
TEST(Stage16SetUp, TheHardestDifficultyRoundsHalvesToEven) {
    for (const auto& [drawn, halved] : {std::pair{2501, 1250}, std::pair{2503, 1252}}) {
        StageStart start(3, SeedDrawingGold(drawn));
        EXPECT_EQ(start.state.Gold, halved) << drawn;
    }
    int16_t ruinsLeast = 2000, ruinsMost = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const StageStart start(3, seed);
        const GameState& s = start.state;
        EXPECT_LE(s.Ore, 150) << "a quarter of 100..599";
        EXPECT_GE(s.Crops, 4000) << "not halved";
        const auto& ruins = start.state.NeutralUnits.Force[5];
        for (const int16_t count : {ruins.Archer, ruins.ClubMan, ruins.SwordMan}) {
            ruinsLeast = std::min(ruinsLeast, count);
            ruinsMost = std::max(ruinsMost, count);
        }
    }
    EXPECT_GE(ruinsLeast, 300);
    EXPECT_LE(ruinsMost, 1099);
    EXPECT_GT(ruinsMost, 699) << "beyond the campaign's ruins";
}

// No monument's flag is shown at the start (what every staged start places is in the registry's table).
TEST(Stage16SetUp, ShowsNoMonumentsFlag) {
    StageStart start(2, 11);
    for (uint8_t element = 1; element <= 3; ++element)
        EXPECT_FALSE(start.view.IsShown(Map(MapControl::FlagImg, element))) << "no monument is held";
}

// ---- The goal

// Morale 90.0, leadership 75 and the stronghold or the castle: each on its bound passes, just below fails;
// the objectives screen agrees line by line.
TEST(Stage16Victory, EveryGoalOnItsBound) {
    // `built` 0: nothing built.
    const auto judged = [](float morale, int16_t leadership, std::size_t built) {
        GameState state;
        state.Morale = morale;
        state.Leadership = leadership;
        if (built != 0) state.BuiltFlags[built] = T;
        return state;
    };
    const test::GoalCase rows[] = {
        {"the stronghold, 90.0, 75", judged(90.0F, 75, kStronghold), true},
        {"the castle, 95, 80", judged(95.0F, 80, kCastle), true},
        {"the fort only", judged(95.0F, 75, kFort), false},
        {"nothing built", judged(90.0F, 75, 0), false},
        {"morale 89.9", judged(89.9F, 75, kStronghold), false},
        {"leadership 74", judged(90.0F, 74, kCastle), false},
    };
    test::ExpectGoalCases<Stage16Scenario>(Stage16Data(), rows, std::nullopt);
}

// ---- The stage's rows

// The stage's rows (objectives, dialogs, overview, battles, scout, county name, special button, markers) are
// its bundle's; nothing is withheld and neither rival lord plays.
TEST(Stage16Rows, TheStagesRowsAreItsBundles) {
    ASSERT_EQ(BundledStageData(16), &Stage16Data());
    const StageData& d = Stage16Data();
    for (const std::string_view dialog : {"BuildFrm", "ArmyFrm", "BlacksmithFrm", "MenuTop"})
        EXPECT_TRUE(StageWithheldIn(16, dialog).empty()) << dialog;
    EXPECT_EQ(StageObjectivesOf(16), d.Objectives);
    EXPECT_EQ(d.Objectives->LineEntries.front(), 126);
    EXPECT_EQ(d.Objectives->LineEntries.back(), 131);
    EXPECT_EQ(StageCountyNameOf(16), 153);
    EXPECT_FALSE(StageDiplomacyOf(16).Tabs.Rivals);
    EXPECT_TRUE(StageDiplomacyOf(16).Tabs.Counties);
    EXPECT_TRUE(StageOverviewOf(16).CovertUnits);
    EXPECT_EQ(StageScoutOf(16).targets[2].flag.site, StageObject("HutImg1"));
    EXPECT_EQ(d.SpecialButton, SpecialUnitsButton::TwoIcons);
    ASSERT_EQ(d.ScoutIcons.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.ScoutIcons[i].shown, ScoutIconShown::OverSite);
        EXPECT_EQ(d.ScoutIcons[i].site, d.MonumentFlags[i].site);
        EXPECT_EQ(d.ScoutIcons[i].monument, d.MonumentFlags[i].monument);
    }
    EXPECT_EQ(d.Rivals, nullptr);
    EXPECT_FALSE(d.OreMineShutWhileRival2Lives);
    EXPECT_EQ(d.Markers.size(), 1U);
}

} // namespace
} // namespace thornmere
