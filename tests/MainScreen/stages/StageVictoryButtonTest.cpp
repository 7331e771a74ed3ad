// The debug "Victory" button on every stage that has one: after a new start it puts the stage's goal values
// in place and nothing else (the save record's values, the recruiting scratch, no picture), and the stage's
// own end-of-turn test then opens the objectives screen with the goal's lines met. A row a stage: what the
// button sets and which lines it meets.

#include "Level_6/Stage6Data.h"
#include "Level_7/Stage7Data.h"
#include "common/CodecTestSupport.h"
#include "core/GameState.h"
#include "core/MapObject.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "dialogs/Objectives.h"
#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"
#include "stages/StageStartState.h"
#include "support/FakeScenarioView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();
// In BuiltFlags.
constexpr std::size_t kBailey = 6;
constexpr std::size_t kFort = 7;
constexpr std::size_t kStronghold = 8;
constexpr std::size_t kCastle = 9;

using Lines = std::array<bool, kTestedLineCount>;

struct VictoryButtonRow {
    int stage;
    uint8_t difficulty = 1;
    uint32_t seed = 3;
    // What the state holds before the button where the row wants other than the new start.
    void (*prepare)(GameState&) = nullptr;
    // The goal values: what the state holds after the button, written over the state before it (with a value
    // the button must leave as the start gave it, where the row names one).
    void (*goal)(GameState&);
    // The objectives screen's lines that hold after the button; none where the stage's goal is its own test.
    std::optional<Lines> lines;
    // The picture the map's war building shows after the button, where the row names one.
    std::optional<int> warBuilding = std::nullopt;
    // The stage's own goal test, where it has one apart from the objectives' lines.
    bool (*goalMet)(const GameState&) = nullptr;
    // Whether the end of turn's test then opens the objectives screen: not where a line counts the armies'
    // own soldiers, which the button puts in the recruiting scratch only.
    bool wonAtTheEndOfTurn = true;
};

constexpr Lines kFirstTwo{true, true, false, false, false};
constexpr Lines kFirstThree{true, true, true, false, false};
constexpr Lines kFirstFour{true, true, true, true, false};
constexpr Lines kAllFive{true, true, true, true, true};

const VictoryButtonRow kRows[] = {
    {.stage = 2,
     .prepare =
         [](GameState& s) {
             s.OutlawArmyOn = {T, T, T};
             s.AlliesWaiting1 = T;
             s.AlliesWaiting2 = T;
         },
     // The dolmen, the ancient dolmen and the obelisk claimed (not monument 8), the ruins cleared, the food
     // stocks on their thresholds, the allies joined and the bands gone.
     .goal =
         [](GameState& s) {
             s.MonumentOwner[0] = 1, s.MonumentOwner[1] = 1, s.MonumentOwner[6] = 1;
             s.MonumentOwner[8] = 0;
             s.RuinsCleared = T;
             s.Crops = 6500, s.Cattle = 1200;
             s.OutlawArmyOn = {F, F, F};
             s.AlliesWaiting1 = F, s.AlliesWaiting2 = F;
         },
     .lines = std::nullopt},
    {.stage = 4,
     .prepare =
         [](GameState& s) {
             s.Gold = 1234;
             s.ArmouryStock.PlateStock = 7;
             s.ArmouryStock.BowStock = 900; // above its bound: put back on it
         },
     .goal =
         [](GameState& s) {
             s.Rival1Relation = 100, s.Rival2Relation = 100;
             s.Crops = 8500, s.Cattle = 3000;
             s.ArmouryStock.BowStock = 500, s.ArmouryStock.ClubStock = 300;
             s.ArmouryStock.SwordStock = 200, s.ArmouryStock.ChainMailStock = 200;
             s.ScienceLevel = 4;
         },
     .lines = std::nullopt},
    {.stage = 5,
     .difficulty = 2,
     .seed = 3,
     .goal =
         [](GameState& s) {
             s.Diplomacy = 75;
             s.TempArmy.Units = {.Archer = 200, .SwordMan = 300, .Helebarder = 420, .Cavalry = 250};
         },
     .lines = kFirstTwo,
     .wonAtTheEndOfTurn = false},
    // The fort without its picture (the keep's stays), rival lord 1 dead with his castle standing.
    {.stage = 6,
     .goal =
         [](GameState& s) {
             s.BuiltFlags[kFort] = T;
             s.Rival1.RivalAlive = F;
         },
     .lines = std::nullopt,
     .warBuilding = static_cast<int>(MapPicture::KeepRes),
     .goalMet = Stage6GoalMet},
    // The allies joined without their units, rival lord 1 dead.
    {.stage = 7,
     .goal =
         [](GameState& s) {
             s.AlliesWaiting1 = F, s.AlliesWaiting2 = F;
             s.Rival1.RivalAlive = F;
         },
     .lines = std::nullopt,
     .warBuilding = std::nullopt,
     .goalMet = Stage7GoalMet},
    // The fort without its picture, the food stocks, the army totals in the scratch, science and morale.
    {.stage = 8,
     .goal =
         [](GameState& s) {
             s.BuiltFlags[kFort] = T;
             s.Crops = 5500, s.Cattle = 3000;
             s.TempArmy.Units.TwoHand = 300, s.TempArmy.Units.Cavalry = 600;
             s.ScienceLevel = 6;
             s.Morale = 55.0F;
         },
     .lines = kAllFive,
     .wonAtTheEndOfTurn = false},
    // Rival lord 1 out, the army's strength, science and morale at their goals; the army's size stays.
    {.stage = 9,
     .goal =
         [](GameState& s) {
             s.Rival1.RivalAlive = F;
             s.ArmyStrengthSum = 1000;
             s.ScienceLevel = 10;
             s.Morale = 75.0F;
             s.ArmySize1 = 1010; // the start's
         },
     .lines = kFirstFour},
    // The totals in the scratch, leadership, the stronghold without its picture.
    {.stage = 10,
     .goal =
         [](GameState& s) {
             s.TempArmy.Units.HCavalry = 600, s.TempArmy.Units.Templar = 300, s.TempArmy.Units.Warlord = 1;
             s.Leadership = 65;
             s.BuiltFlags[kStronghold] = T;
             s.ArmyUnits2 = {}; // no second army, as at the start
         },
     .lines = kFirstThree,
     .warBuilding = static_cast<int>(MapPicture::FortRes),
     .wonAtTheEndOfTurn = false},
    // Rival lord 1 dead and nothing else.
    {.stage = 11, .goal = [](GameState& s) { s.Rival1.RivalAlive = F; }, .lines = std::nullopt},
    // The castle's flag without its picture, diplomacy 80, bands 1 and 2 gone.
    {.stage = 12,
     .goal =
         [](GameState& s) {
             s.BuiltFlags[kCastle] = T;
             s.Diplomacy = 80;
             s.OutlawArmyOn = {F, F, F};
         },
     .lines = kFirstThree},
    // Happiness, health, the totals in the scratch and the bailey, with no army in the castle and no bailey
    // drawn.
    {.stage = 14,
     .goal =
         [](GameState& s) {
             s.Happiness = 80, s.Health = 80;
             s.TempArmy.Units.Archer = 300, s.TempArmy.Units.SwordMan = 100;
             s.BuiltFlags[kBailey] = T;
             s.ArmyWaypoint1 = 2; // the camp stays at the gate
         },
     .lines = kFirstThree,
     .warBuilding = -1,
     .wonAtTheEndOfTurn = false},
    // The totals in the scratch, morale, every band gone (their pictures stay).
    {.stage = 15,
     .goal =
         [](GameState& s) {
             s.TempArmy.Units.Templar = 200, s.TempArmy.Units.Champion = 300;
             s.Morale = 80.0F;
             s.OutlawArmyOn = {};
         },
     .lines = kFirstThree,
     .wonAtTheEndOfTurn = false},
    // The stronghold without its picture, morale 90, leadership 75.
    {.stage = 16,
     .difficulty = 3,
     .seed = 5,
     .goal =
         [](GameState& s) {
             s.BuiltFlags[kStronghold] = T;
             s.Morale = 90.0F;
             s.Leadership = 75;
         },
     .lines = std::nullopt,
     .warBuilding = -1},
    // Bands 1 and 2 beaten, whatever their state.
    {.stage = 17,
     .difficulty = 1,
     .seed = 5,
     .goal =
         [](GameState& s) {
             s.OutlawArmyOn = {F, F, F};
         },
     .lines = std::nullopt},
};

TEST(StageVictoryButton, SetsTheGoalValuesOnlyAndTheStageIsWon) {
    for (const VictoryButtonRow& row : kRows) {
        SCOPED_TRACE("stage " + std::to_string(row.stage));
        const RegisteredStage* stage = FindRegisteredStage(RegisteredStages(), row.stage);
        ASSERT_NE(stage, nullptr);
        test::RegisteredStageStart start(*stage, row.difficulty, row.seed);
        GameState& s = start.state;
        test::FakeScenarioView& view = *start.view;
        Scenario& scenario = *start.scenario;
        if (row.prepare) row.prepare(s);

        GameState expected = s;
        row.goal(expected);
        view.calls.clear();
        scenario.SetStageGoalValues(s);

        const SaveRecord mine = CopyStateToSaveRecord(s), theirs = CopyStateToSaveRecord(expected);
        const auto [at, _] = std::mismatch(mine.begin(), mine.end(), theirs.begin());
        EXPECT_EQ(at, mine.end()) << "first differing byte of the save record at offset "
                                  << (at - mine.begin());
        EXPECT_EQ(static_cast<const SavedState&>(s), static_cast<const SavedState&>(expected));
        EXPECT_EQ(s.TempArmy.Units, expected.TempArmy.Units) << "the recruiting scratch's totals";
        EXPECT_EQ(s.TempArmy.RecruitTotal, expected.TempArmy.RecruitTotal);
        EXPECT_TRUE(view.calls.empty()) << "no picture changes";
        if (row.warBuilding) {
            EXPECT_EQ(view.Object(Map(MapControl::WarBuilding)).picture, *row.warBuilding)
                << "the war building";
        }
        const ObjectiveRules* objectives = scenario.Data().Objectives;
        if (row.lines) {
            EXPECT_EQ(ObjectivesHolding(objectives, s, StageTutorialHooks{}), *row.lines);
            EXPECT_TRUE(AllObjectivesHold(objectives, s, StageTutorialHooks{}));
            EXPECT_EQ(TestedObjectiveLines(objectives),
                      std::count(row.lines->begin(), row.lines->end(), true));
        }
        if (row.goalMet) {
            EXPECT_TRUE(row.goalMet(s));
        }

        if (row.wonAtTheEndOfTurn) {
            test::FakeScenarioView endOfTurn(scenario.Data());
            scenario.CheckStageVictory(s, endOfTurn);
            EXPECT_TRUE(endOfTurn.Called("ShowObjectives")) << "the stage's own end-of-turn test";
        }
    }
}

} // namespace
} // namespace thornmere
