// Stage 3's new start: the first save against the start values by difficulty (an unknown difficulty too),
// what the map shows at the start, the goal's one line, the scout's three targets off the map and the
// stage's rules as the dialogs read them.

#include "support/FakeScenarioView.h"

#include "Level_3/Stage3Data.h"
#include "Level_3/Stage3Scenario.h"
#include "common/CodecTestSupport.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "dialogs/Objectives.h"
#include "stages/StageWithheld.h"
#include "support/ExpectedStart.h"
#include "support/NoRivalLords.h"
#include "support/ScoutRolls.h"
#include "support/StageStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace thornmere {
namespace {

using test::ExpectGuardians;
using test::ExpectStageStart;
using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

// The record the stage's tables give, written out value by value.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(3, difficulty, random);
    s.ChestState = {1, 0, 0};
    s.ArmyUnits1 = {.Monk = 1, .Archer = 130, .ClubMan = 56, .SwordMan = 35, .Helebarder = 81, .Enginer = 5};
    s.ArmySize1 = 308;
    // Blacksmith, barracks, market.
    s.BuiltFlags[0] = T, s.BuiltFlags[1] = T, s.BuiltFlags[3] = T;

    test::ExpectIdleRivalLords(s);

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {
        .Archer = 200, .ClubMan = 320, .SwordMan = 30, .Helebarder = 85, .TwoHand = 65, .Enginer = 3};
    forces[2] = {.Archer = 254, .ClubMan = 45, .Helebarder = 300, .Enginer = 2};
    forces[3] = {.Archer = 87, .ClubMan = 275, .Helebarder = 30, .Enginer = 2};
    ExpectGuardians(s, random);
    s.OutlawArmyOn = {T, F, F};
    return s;
}

struct StageStart : test::StageStart<Stage3Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage3Scenario>(Stage3Data(), difficulty, seed) {}
};

TEST(Stage3SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s3_", {3U, 0xBADCAFEU}, ExpectedStart, [](const auto& save) {
            EXPECT_EQ(save.bytes[360], 200) << "the byte after the counties' stocks";
            const ArmyUnits& u = save.start.state.ArmyUnits1;
            EXPECT_EQ(save.start.state.ArmySize1,
                      u.Monk + u.Archer + u.ClubMan + u.SwordMan + u.Helebarder + u.Enginer);
        });
}

// Outlaw band 1's place on the road between 27 and 28 (what every staged start places is in the registry's
// table).
TEST(Stage3SetUp, PlacesTheBandBetween27And28) {
    StageStart start(2, 11);
    const MapRect band = start.view.ObjectRect(Map(MapControl::OutLawArmyImg, 1));
    const MapRect at27 = start.view.ObjectRect(Map(MapControl::WalkTo, 27));
    const MapRect at28 = start.view.ObjectRect(Map(MapControl::WalkTo, 28));
    const int middle = band.left + band.width / 2;
    EXPECT_GT(middle, at27.left);
    EXPECT_LT(middle, at28.left + at28.width);
}

// ---- The goal

// Outlaw band 1 gone and village 2 below 100: neither the free village (100) nor the player's intact one
// (200) wins.
TEST(Stage3Victory, TheBandGoneAndVillage2BelowItsStart) {
    struct Row {
        bool bandOn;
        uint8_t village2;
        bool won;
    };
    const Row rows[] = {
        {true, 6, false}, {false, 200, false}, {false, 100, false}, {false, 99, true}, {false, 6, true},
    };
    NoRivalLords rivals;
    Stage3Scenario scenario(Stage3Data(), rivals);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.bandOn) + " " + std::to_string(r.village2));
        GameState state;
        state.OutlawArmyOn[0] = Bool16::From(r.bandOn);
        state.VillageState = {200, r.village2, 100};
        FakeScenarioView view(Stage3Data());
        scenario.CheckStageVictory(state, view);
        EXPECT_EQ(view.Called("ShowObjectives"), r.won);
        EXPECT_EQ(ObjectivesHolding(Stage3Data().Objectives, state, StageTutorialHooks{})[0], r.won);
    }
    GameState state;
    scenario.SetStageGoalValues(state);
    FakeScenarioView view(Stage3Data());
    scenario.CheckStageVictory(state, view);
    EXPECT_TRUE(view.Called("ShowObjectives")) << "the debug victory button's values";
}

// ---- The scout

// The three targets lie among the map's hidden objects: a success makes the monument the player's and draws
// no flag anywhere.
TEST(Stage3Scout, ASuccessClaimsTheTargetWithoutAFlag) {
    struct Row {
        uint8_t target;
        std::size_t monument;
    };
    for (const Row r : {Row{1, 1}, Row{2, 7}, Row{3, 3}}) {
        SCOPED_TRACE("target " + std::to_string(r.target));
        GameState state;
        FakeScenarioView view(Stage3Data());
        Stage3Scenario scenario;
        test::QuietLog log;
        state.Random.SetClock([] { return test::kScoutClock; });
        state.Random.Seed(test::SeedRolling(130));
        state.ScoutTarget = r.target;
        state.ScoutState = 0;
        scenario.ResolveScoutMission(state, view, log);
        EXPECT_EQ(state.MonumentOwner[r.monument], 1);
        EXPECT_EQ(std::count(state.MonumentOwner.begin(), state.MonumentOwner.end(), 1), 1);
        for (uint8_t element = 0; element <= 25; ++element)
            EXPECT_FALSE(view.IsShown(Map(MapControl::FlagImg, element))) << int{element};
        EXPECT_EQ(state.ScoutState, 200);
    }
}

// The top menu's recruiting teaches monks, archers, clubmen, swordsmen and halberdiers; the smith makes no
// two-handed swords, maces or pikes; the top bar offers the covert units' button disabled.
TEST(Stage3Dialogs, WithheldControlsByDialog) {
    EXPECT_EQ(StageWithheldIn(3, "MenuTop"), (std::vector<std::string_view>{"SpecialBtn"}));
    EXPECT_EQ(StageWithheldIn(3, "BlacksmithFrm"),
              (std::vector<std::string_view>{"TwoHandBtn", "MaceBtn", "PikeBtn"}));
    const std::vector<std::string_view> army = StageWithheldIn(3, "ArmyFrm");
    EXPECT_EQ(army.size(), 9U);
    EXPECT_EQ(std::count(army.begin(), army.end(), "HelebarderBtn"), 0);
}

} // namespace
} // namespace thornmere
