// Stage 10's new start: the first save against the start values by difficulty (an unknown difficulty too),
// what the map shows at the start and the goal's three lines with the army totals (its debug "Victory"
// button and withheld items are in the registry's tables).

#include "support/FakeScenarioView.h"

#include "Level_10/Stage10Data.h"
#include "Level_10/Stage10Scenario.h"
#include "core/Monument.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "support/ExpectedStart.h"
#include "support/NoRivalLords.h"
#include "support/StageGoal.h"
#include "support/StageStart.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace thornmere {
namespace {

using test::ExpectGuardians;
using test::ExpectStageStart;
using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr std::size_t kStronghold = 8; // in BuiltFlags

// The record the stage's tables give, written out value by value: the random values drawn from the seed in
// their order (only for a known difficulty), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(10, difficulty, random);
    s.ScienceLevel = 4;
    s.OutpostState = {0, 0}; // neither the outposts nor the chests are set on this stage
    s.ArmyUnits1 = {.Monk = 3,
                    .Archer = 200,
                    .ClubMan = 10,
                    .Cavalry = 120,
                    .HCavalry = 30,
                    .Templar = 25,
                    .Paladin = 15,
                    .Enginer = 5};
    s.ArmySize1 = 408;
    for (const std::size_t built : {0, 1, 3, 7}) s.BuiltFlags[built] = T; // smith, barracks, market, fort
    s.MonumentOwner[monument::Tavern] = 1;

    test::ExpectIdleRivalLords(s);

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Monk = 2,
                 .Archer = 430,
                 .ClubMan = 253,
                 .SwordMan = 230,
                 .Helebarder = 200,
                 .TwoHand = 100,
                 .Cavalry = 250,
                 .HCavalry = 130,
                 .Champion = 53,
                 .Templar = 130,
                 .Paladin = 45,
                 .Enginer = 1};
    forces[2] = {.Monk = 1,
                 .Archer = 455,
                 .ClubMan = 568,
                 .SwordMan = 123,
                 .Helebarder = 102,
                 .TwoHand = 100,
                 .Cavalry = 65,
                 .HCavalry = 350,
                 .Paladin = 100,
                 .Enginer = 2};
    forces[3] = {
        .Archer = 87, .ClubMan = 275, .Helebarder = 30, .Champion = 100, .Templar = 120, .Enginer = 2};
    ExpectGuardians(s, random);
    s.OutlawArmyOn = {T, T, T};
    return s;
}

// The stage's set-up in a scratch folder.
struct StageStart : test::StageStart<Stage10Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage10Scenario>(Stage10Data(), difficulty, seed) {}
};

TEST(Stage10SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s10", {10U, 0xBADCAFEU}, ExpectedStart,
        [](const auto& save) { EXPECT_EQ(save.bytes[360], 200) << "the byte after the counties' stocks"; });
}

// The fort shown on the castle site; the tavern's flag and the bands are drawn from the state as a load draws
// them, before the objectives open (the program run shows them; what every staged start places is in the
// registry's table).
TEST(Stage10SetUp, ShowsTheFortAndDrawsTheStateBeforeTheObjectives) {
    StageStart start(2, 11);
    FakeScenarioView& view = start.view;
    EXPECT_TRUE(view.IsShown(Map(MapControl::WarBuilding)));
    EXPECT_LT(view.CallIndex("ShowStateOnMap"), view.CallIndex("ShowObjectives"));
}

// ---- The goal

struct Goal {
    bool stronghold = true;
    std::array<int16_t, 3> hCavalry{600, 0, 0}, templars{100, 100, 100};
    std::array<uint8_t, 3> warlords{0, 0, 1};
    int16_t leadership = 65;
};

GameState StateOf(const Goal& g) {
    GameState s;
    s.BuiltFlags[kStronghold] = Bool16::From(g.stronghold);
    s.ArmyUnits1.HCavalry = g.hCavalry[0], s.ArmyUnits2.HCavalry = g.hCavalry[1],
    s.ArmyUnits3.HCavalry = g.hCavalry[2];
    s.ArmyUnits1.Templar = g.templars[0], s.ArmyUnits2.Templar = g.templars[1],
    s.ArmyUnits3.Templar = g.templars[2];
    s.ArmyUnits1.Warlord = g.warlords[0], s.ArmyUnits2.Warlord = g.warlords[1],
    s.ArmyUnits3.Warlord = g.warlords[2];
    s.Leadership = g.leadership;
    return s;
}

// Each goal on its bound passes and just below it fails; the soldiers count across the three camps, whether
// they exist or not, and their totals stand in the recruiting scratch after every test, also a failed one.
TEST(Stage10Victory, EveryGoalOnItsBound) {
    // A stale recruit of the scratch stays.
    const test::GoalStates<Goal> goal{StateOf, &ArmyUnits::Archer};
    const test::GoalCase rows[] = {
        {"all on the bound", goal(Goal{}), true},
        {"599 heavy cavalry", goal.With([](Goal& g) {
             g.hCavalry = {300, 200, 99};
         }),
         false},
        {"600 heavy cavalry over the camps", goal.With([](Goal& g) {
             g.hCavalry = {300, 200, 100};
         }),
         true},
        {"299 templars", goal.With([](Goal& g) {
             g.templars = {99, 100, 100};
         }),
         false},
        {"no warlord", goal.With([](Goal& g) {
             g.warlords = {0, 0, 0};
         }),
         false},
        {"the warlord in camp 1", goal.With([](Goal& g) {
             g.warlords = {1, 0, 0};
         }),
         true},
        {"three warlords", goal.With([](Goal& g) {
             g.warlords = {1, 1, 1};
         }),
         true},
        // The warlords' total is a byte: 256 of them wrap to none.
        {"wrapped warlords", goal.With([](Goal& g) {
             g.warlords = {200, 56, 0};
         }),
         false},
        {"leadership 64", goal.With([](Goal& g) { g.leadership = 64; }), false},
        {"no stronghold", goal.With([](Goal& g) { g.stronghold = false; }), false},
    };
    test::ExpectGoalCases<Stage10Scenario>(
        Stage10Data(), rows, 3, [](const GameState& before, const GameState& after) {
            test::ExpectScratchTotals(before, after, &ArmyUnits::Archer, &ArmyUnits::HCavalry,
                                      &ArmyUnits::Templar, &ArmyUnits::Warlord);
        });
}

// The objectives screen's second line reads the scratch, not the armies of the moment: recruits that came
// after the last test do not colour it.
TEST(Stage10Victory, TheArmyLineReadsTheLastTestsTotals) {
    GameState state = StateOf(Goal{});
    state.ArmyUnits1.HCavalry = 599;
    FakeScenarioView view(Stage10Data());
    NoRivalLords rivals;
    Stage10Scenario scenario(Stage10Data(), rivals);
    scenario.CheckStageVictory(state, view);
    ASSERT_FALSE(view.Called("ShowObjectives"));
    state.ArmyUnits1.HCavalry = 600;
    EXPECT_FALSE(ObjectivesHolding(Stage10Data().Objectives, state, StageTutorialHooks{})[1]);
    scenario.CheckStageVictory(state, view);
    EXPECT_TRUE(view.Called("ShowObjectives"));
}

} // namespace
} // namespace thornmere
