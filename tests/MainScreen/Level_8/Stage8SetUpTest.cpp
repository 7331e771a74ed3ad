// Stage 8's new start: the first save against the start values by difficulty (an unknown difficulty too),
// and the goal's five lines with the army totals (what the map shows at the start, its debug "Victory"
// button and withheld items are in the registry's tables).

#include "support/FakeScenarioView.h"

#include "Level_8/Stage8Data.h"
#include "Level_8/Stage8Scenario.h"
#include "common/CodecTestSupport.h"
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
constexpr Bool16 F = Bool16::False();
constexpr std::size_t kKeep = 5;
constexpr std::size_t kFort = 7;

// The record the stage's tables give, written out value by value: the random values drawn from the seed in
// their order (only for a known difficulty), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(8, difficulty, random);
    s.Reserved360 = 0; // the stage sets no value after the counties' stocks
    s.ChestState = {1, 0, 0};
    s.ArmyUnits1 = {.Archer = 142,
                    .ClubMan = 50,
                    .SwordMan = 4,
                    .Helebarder = 45,
                    .TwoHand = 12,
                    .Cavalry = 10,
                    .HCavalry = 10,
                    .Enginer = 5};
    s.ArmySize1 = 278;
    s.BuiltFlags[kKeep] = T;

    test::ExpectIdleRivalLords(s);

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Archer = 121,
                 .ClubMan = 21,
                 .SwordMan = 456,
                 .Helebarder = 245,
                 .TwoHand = 56,
                 .HCavalry = 120,
                 .Enginer = 1};
    forces[2] = {.Monk = 1,
                 .Archer = 230,
                 .ClubMan = 54,
                 .SwordMan = 123,
                 .Helebarder = 102,
                 .TwoHand = 100,
                 .Cavalry = 65,
                 .HCavalry = 240,
                 .Enginer = 2};
    forces[3] = {.Archer = 87, .ClubMan = 275, .Helebarder = 30, .Enginer = 2};
    ExpectGuardians(s, random);
    s.OutlawArmyOn = {T, T, F};
    return s;
}

// The stage's set-up in a scratch folder.
struct StageStart : test::StageStart<Stage8Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage8Scenario>(Stage8Data(), difficulty, seed) {}
};

TEST(Stage8SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s8_", {8U, 0xBADCAFEU}, ExpectedStart,
        [](const auto& save) { EXPECT_EQ(save.bytes[360], 0) << "the byte after the counties' stocks"; });
}

// The hardest difficulty halves gold (up to 2000, half of 3999 going to the even 2000) and quarters ore (up
// to 150); the crops are drawn as on the middle difficulty.
class StartValues final : public Stage8Scenario {
  public:
    using Stage8Scenario::SetStartValues;
    using Stage8Scenario::Stage8Scenario;
};

TEST(Stage8SetUp, TheHardestDifficultyKeepsItsRanges) {
    NoRivalLords rivals;
    const StartValues scenario(Stage8Data(), rivals);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GameState state;
        state.Difficulty = 3;
        state.Random.Seed(seed);
        scenario.SetStartValues(state);
        EXPECT_GE(state.Gold, 500);
        EXPECT_LE(state.Gold, 2000);
        EXPECT_GE(state.Ore, 25);
        EXPECT_LE(state.Ore, 150);
        EXPECT_GE(state.Crops, 4000);
        EXPECT_LE(state.Crops, 8999);
        EXPECT_EQ(state.Morale, 10.0F);
    }
}

// ---- The goal

struct Goal {
    bool fort = true;
    int32_t crops = 5500, cattle = 3000;
    std::array<int16_t, 3> twoHand{100, 100, 100}, cavalry{600, 0, 0};
    uint8_t science = 6;
    float morale = 55.0F;
};

GameState StateOf(const Goal& g) {
    GameState s;
    s.BuiltFlags[kFort] = Bool16::From(g.fort);
    s.Crops = g.crops;
    s.Cattle = g.cattle;
    s.ArmyUnits1.TwoHand = g.twoHand[0], s.ArmyUnits2.TwoHand = g.twoHand[1],
    s.ArmyUnits3.TwoHand = g.twoHand[2];
    s.ArmyUnits1.Cavalry = g.cavalry[0], s.ArmyUnits2.Cavalry = g.cavalry[1],
    s.ArmyUnits3.Cavalry = g.cavalry[2];
    s.ScienceLevel = g.science;
    s.Morale = g.morale;
    return s;
}

// Each goal on its bound passes and just below it fails; the armies count across the three camps, whether
// they exist or not, and their totals stand in the recruiting scratch after every test.
TEST(Stage8Victory, EveryGoalOnItsBound) {
    // A stale recruit of the scratch stays.
    const test::GoalStates<Goal> goal{StateOf, &ArmyUnits::Archer};
    const test::GoalCase rows[] = {
        {"all on the bound", goal(Goal{}), true},
        {"morale below", goal.With([](Goal& g) { g.morale = 54.99F; }), false},
        {"science 5", goal.With([](Goal& g) { g.science = 5; }), false},
        {"crops 5499", goal.With([](Goal& g) { g.crops = 5499; }), false},
        {"cattle 2999", goal.With([](Goal& g) { g.cattle = 2999; }), false},
        {"no fort", goal.With([](Goal& g) { g.fort = false; }), false},
        {"300 two-handers in one camp", goal.With([](Goal& g) {
             g.twoHand = {0, 0, 300};
         }),
         true},
        {"299 two-handers", goal.With([](Goal& g) {
             g.twoHand = {99, 100, 100};
         }),
         false},
        {"599 horsemen", goal.With([](Goal& g) {
             g.cavalry = {200, 200, 199};
         }),
         false},
        // 16-bit totals: 3 x 20000 wraps below zero.
        {"wrapped horsemen", goal.With([](Goal& g) {
             g.cavalry = {20000, 20000, 20000};
         }),
         false},
    };
    test::ExpectGoalCases<Stage8Scenario>(
        Stage8Data(), rows, 5, [](const GameState& before, const GameState& after) {
            test::ExpectScratchTotals(before, after, &ArmyUnits::Archer, &ArmyUnits::TwoHand,
                                      &ArmyUnits::Cavalry);
        });
}

// The totals a failed test left in the scratch are no recruits: the recruiting dialog clears the scratch when
// it opens, and the army it raises holds only the men counted there.
TEST(Stage8Victory, RecruitingAfterAFailedTestRaisesOnlyTheRecruits) {
    Goal goal;
    goal.science = 5;
    GameState state = StateOf(goal);
    state.ArmySize1 = 900;
    test::ExpectRecruitingAfterAFailedTestRaisesOnlyTheRecruits<Stage8Scenario>(
        Stage8Data(), state, [](const GameState& s) { ASSERT_EQ(s.TempArmy.Units.TwoHand, 300); });
}

} // namespace
} // namespace thornmere
