/*
 * Checks the objective rules of stages 1 to 18 against states built by hand. Unmet gives a state
 * in which no goal holds, and a row of StageRows or an edge case then changes just the fields its
 * goals depend on. ObjectivesHolding reports what is true of the state now, while MarkObjectives
 * writes marks into the state that last until ClearObjectiveMarks. The tutorial hooks are passed
 * in beside the state, because stage 18 is decided by the tutorial step.
 */
#include "dialogs/Objectives.h"

#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "stages/StageObjectives.h"
#include "stages/StageRegistry.h"
#include "support/RecordingTutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace thornmere {
namespace {

// A flag set to something else does not count: the edge test puts Bool16{1} in the stage 6
// building flag and the line does not hold.
constexpr Bool16 T = Bool16::True();

// A stage's state with nothing met: the rival lord alive, every outlaw band and ally waiting on the map.
GameState Unmet(uint8_t stage) {
    GameState s;
    s.StageNumber = stage;
    s.PlayerAlive = T;
    s.Rival1.RivalAlive = T;
    s.OutlawArmyOn = {T, T, T};
    s.AlliesWaiting1 = T;
    s.AlliesWaiting2 = T;
    // The second village starts exactly at the edge for stage 3: 100 does not meet the goal, 99
    // does.
    s.VillageState = {200, 100, 100};
    return s;
}

struct StageRow {
    uint8_t stage;
    int tested;
    std::function<void(GameState&)> meetAll; // the least that meets every tested line
};

// The table is built on the first call and shared by reference afterwards. The stage test insists
// on 18 rows, so adding or removing one means changing that number too.
const std::vector<StageRow>& StageRows() {
    static const std::vector<StageRow> rows = {
        {1, 3,
         [](GameState& s) {
             s.MonumentOwner[0] = 1;
             s.RuinsCleared = T;
             s.Wood = 6000;
             s.Stone = 4000;
             s.OutlawArmyOn = {};
         }},
        {2, 3,
         [](GameState& s) {
             s.AlliesWaiting1 = {};
             s.AlliesWaiting2 = {};
             s.OutlawArmyOn = {};
             s.Crops = 6500;
             s.Cattle = 1200;
         }},
        {3, 1,
         [](GameState& s) {
             s.OutlawArmyOn[0] = {};
             s.VillageState[1] = 99;
         }},
        {4, 4,
         [](GameState& s) {
             s.Rival1Relation = 100;
             s.Rival2Relation = 100;
             s.Crops = 8500;
             s.Cattle = 3000;
             s.ArmouryStock.BowStock = 500;
             s.ArmouryStock.ClubStock = 300;
             s.ArmouryStock.SwordStock = 200;
             s.ArmouryStock.ChainMailStock = 200;
             s.ScienceLevel = 4;
         }},
        {5, 2,
         [](GameState& s) {
             s.TempArmy.Units.Archer = 200;
             s.TempArmy.Units.SwordMan = 300;
             s.TempArmy.Units.Helebarder = 420;
             s.TempArmy.Units.Cavalry = 250;
             s.Diplomacy = 75;
         }},
        {6, 2,
         [](GameState& s) {
             s.BuiltFlags[7] = T;
             s.Rival1.RivalAlive = {};
         }},
        {7, 2,
         [](GameState& s) {
             s.AlliesWaiting1 = {};
             s.AlliesWaiting2 = {};
             s.Rival1.RivalAlive = {};
         }},
        {8, 5,
         [](GameState& s) {
             s.BuiltFlags[7] = T;
             s.Crops = 5500;
             s.Cattle = 3000;
             s.TempArmy.Units.TwoHand = 300;
             s.TempArmy.Units.Cavalry = 600;
             s.ScienceLevel = 6;
             s.Morale = 55.0F;
         }},
        {9, 4,
         [](GameState& s) {
             s.Rival1.RivalAlive = {};
             s.ArmyStrengthSum = 1000;
             s.ScienceLevel = 10;
             s.Morale = 75.0F;
         }},
        {10, 3,
         [](GameState& s) {
             s.BuiltFlags[8] = T;
             s.TempArmy.Units.HCavalry = 600;
             s.TempArmy.Units.Templar = 300;
             s.TempArmy.Units.Warlord = 1;
             s.Leadership = 65;
         }},
        {11, 1, [](GameState& s) { s.Rival1.RivalAlive = {}; }},
        {12, 3,
         [](GameState& s) {
             s.BuiltFlags[9] = T;
             s.Diplomacy = 80;
             // The third outlaw band stays on the map here and the goal still holds, unlike stage
             // 13, which needs all three gone.
             s.OutlawArmyOn[0] = {};
             s.OutlawArmyOn[1] = {};
         }},
        {13, 1,
         [](GameState& s) {
             s.Rival1.RivalAlive = {};
             s.OutlawArmyOn = {};
         }},
        {14, 3,
         [](GameState& s) {
             s.BuiltFlags[6] = T;
             s.Happiness = 80;
             s.Health = 80;
             s.TempArmy.Units.Archer = 300;
             s.TempArmy.Units.SwordMan = 100;
         }},
        {15, 3,
         [](GameState& s) {
             s.TempArmy.Units.Templar = 200;
             s.TempArmy.Units.Champion = 300;
             s.Morale = 80.0F;
             s.OutlawArmyOn = {};
         }},
        {16, 3,
         [](GameState& s) {
             s.BuiltFlags[9] = T;
             s.Morale = 90.0F;
             s.Leadership = 75;
         }},
        {17, 1,
         [](GameState& s) {
             s.OutlawArmyOn[0] = {};
             s.OutlawArmyOn[1] = {};
         }},
        {18, 1, [](GameState&) {}}, // the tutorial's goal is its step, below
    };
    return rows;
}

TEST(Objectives, EveryStageHoldsExactlyWhenItsGoalsAreMet) {
    // Step 30 meets the goal of stage 18 and step 29 does not, so the pair separates the two
    // outcomes.
    const test::RecordingTutorial step30(30);
    const test::RecordingTutorial step29(29);
    ASSERT_EQ(StageRows().size(), 18U);
    for (const StageRow& row : StageRows()) {
        SCOPED_TRACE(int{row.stage});
        const ObjectiveRules* rules = StageObjectivesOf(row.stage);
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(TestedObjectiveLines(rules), row.tested);
        const test::RecordingTutorial& tutorial = row.stage == 18 ? step30 : step29;

        GameState unmet = Unmet(row.stage);
        EXPECT_EQ(ObjectivesHolding(rules, unmet, step29), (std::array<bool, kTestedLineCount>{}));
        MarkObjectives(rules, unmet, step29);
        EXPECT_FALSE(unmet.AllObjectivesMet.isSet());

        GameState met = Unmet(row.stage);
        row.meetAll(met);
        const std::array<bool, kTestedLineCount> holding = ObjectivesHolding(rules, met, tutorial);
        // The lines past row.tested are compared too, so a rule that tests one line too many fails
        // here.
        for (int line = 0; line < kTestedLineCount; ++line)
            EXPECT_EQ(holding[static_cast<std::size_t>(line)], line < row.tested) << "line " << line + 1;
        MarkObjectives(rules, met, tutorial);
        EXPECT_TRUE(met.AllObjectivesMet.isTrue());
    }
}

TEST(Objectives, EdgesOfTheTests) {
    const StageTutorialHooks none;
    struct Edge {
        const char* name;
        uint8_t stage;
        std::function<void(GameState&)> set;
        // Counted from 1, so one is taken off before it indexes the array returned by
        // ObjectivesHolding.
        int line; // 1..5
        bool holds;
    };
    const std::vector<Edge> edges = {
        {"morale 55.0 meets stage 8", 8, [](GameState& s) { s.Morale = 55.0F; }, 5, true},
        {"morale 54.99 does not", 8, [](GameState& s) { s.Morale = 54.99F; }, 5, false},
        {"stage 10 without a warlord", 10,
         [](GameState& s) {
             s.TempArmy.Units.HCavalry = 900;
             s.TempArmy.Units.Templar = 900;
         },
         2, false},
        {"stage 3 village 2 still at 100", 3, [](GameState& s) { s.OutlawArmyOn[0] = {}; }, 1, false},
        {"stage 1 wood one short", 1,
         [](GameState& s) {
             s.Wood = 5999;
             s.Stone = 4000;
         },
         2, false},
        {"stage 14 the fort instead of the bailey", 14, [](GameState& s) { s.BuiltFlags[7] = T; }, 1, true},
        {"stage 13 rival beaten, an outlaw band left", 13,
         [](GameState& s) {
             s.Rival1.RivalAlive = {};
             // The outer braces open the std::array and the next ones its built-in array. Without
             // that layer the first {} would be taken for the whole inner array and the rest would
             // not fit.
             s.OutlawArmyOn = {{{}, {}, T}};
         },
         1, false},
        {"stage 17 band 3 does not count", 17,
         [](GameState& s) {
             s.OutlawArmyOn[0] = {};
             s.OutlawArmyOn[1] = {};
         },
         1, true},
        {"a flag of 1 is not a built fort", 6, [](GameState& s) { s.BuiltFlags[7] = Bool16{1}; }, 1, false},
    };
    for (const Edge& edge : edges) {
        GameState state = Unmet(edge.stage);
        edge.set(state);
        EXPECT_EQ(ObjectivesHolding(StageObjectivesOf(edge.stage), state,
                                    none)[static_cast<std::size_t>(edge.line - 1)],
                  edge.holds)
            << edge.name;
    }
}

TEST(Objectives, MarksStayUntilClearedAndComeBackWhenTheGoalsHold) {
    const StageTutorialHooks none;
    const ObjectiveRules* rules = StageObjectivesOf(1);
    GameState state = Unmet(1);
    state.Wood = 6000;
    state.Stone = 4000;
    MarkObjectives(rules, state, none);
    EXPECT_EQ(state.ObjectiveMet, (std::array<uint8_t, 5>{0, 1, 0, 0, 0}));

    state.Wood = 5999; // spent: the line stays marked in the same game
    MarkObjectives(rules, state, none);
    EXPECT_EQ(state.ObjectiveMet[1], 1);

    state.MonumentOwner[0] = 1;
    state.RuinsCleared = T;
    state.OutlawArmyOn = {};
    MarkObjectives(rules, state, none);
    EXPECT_TRUE(state.AllObjectivesMet.isTrue());

    // Another state put in place (a load, a replay): nothing is marked until the screen tests again.
    ClearObjectiveMarks(state);
    EXPECT_EQ(state.ObjectiveMet, (std::array<uint8_t, 5>{}));
    EXPECT_FALSE(state.AllObjectivesMet.isSet());
    MarkObjectives(rules, state, none);
    EXPECT_EQ(state.ObjectiveMet, (std::array<uint8_t, 5>{1, 0, 1, 0, 0}));
    EXPECT_FALSE(state.AllObjectivesMet.isSet());
}

TEST(Objectives, LinesAndIntroTextsByStage) {
    // For stages 1, 13, 16 and 17 the first of the six entries is 36 + 6 * (stage - 1), so stage
    // 13 starts at 36 + 72 = 108. Stage 17 ends with 136 twice, and stage 18 has 137 followed by
    // that same 136.
    const std::vector<std::pair<int, std::array<int16_t, 6>>> lines = {{1, {36, 37, 38, 39, 40, 41}},
                                                                       {13, {108, 109, 110, 111, 112, 113}},
                                                                       {16, {126, 127, 128, 129, 130, 131}},
                                                                       {17, {132, 133, 134, 135, 136, 136}},
                                                                       {18, {137, 136, 136, 136, 136, 136}}};
    for (const auto& [stage, entries] : lines) {
        const ObjectiveRules* rules = StageObjectivesOf(static_cast<uint8_t>(stage));
        ASSERT_NE(rules, nullptr) << stage;
        EXPECT_EQ(rules->LineEntries, entries) << stage;
    }
    // Just below, just above and far above the range. Callers get a null pointer and must be ready
    // for it.
    for (const int stage : {0, 19, 255}) {
        EXPECT_EQ(StageObjectivesOf(static_cast<uint8_t>(stage)), nullptr);
    }
    // Without rules nothing is tested and the stage is never won by its objectives.
    EXPECT_EQ(TestedObjectiveLines(nullptr), 0);
    GameState state = Unmet(19);
    MarkObjectives(nullptr, state, StageTutorialHooks{});
    EXPECT_FALSE(state.AllObjectivesMet.isSet());
    EXPECT_EQ(state.ObjectiveMet, (std::array<uint8_t, 5>{}));

    // The intro entry is the stage number plus 19, so stage 8 gives 27. The stages include both
    // sides of each chapter change: 7 to 8 and 13 to 14.
    const std::vector<std::tuple<int, int, int>> intros = {{1, 17, 20},  {7, 17, 26},  {8, 18, 27},
                                                           {13, 18, 32}, {14, 19, 33}, {17, 19, 36}};
    for (const auto& [stage, chapter, intro] : intros) {
        const auto& texts = StageObjectivesOf(static_cast<uint8_t>(stage))->Intro;
        // Stops here if the texts are absent, since the next lines dereference them.
        ASSERT_TRUE(texts) << stage;
        EXPECT_EQ(texts->Chapter, chapter) << stage;
        EXPECT_EQ(texts->Intro, intro) << stage;
    }
    EXPECT_FALSE(StageObjectivesOf(18)->Intro);
}

// Every stage, the tutorial too, has its objectives.
TEST(Objectives, EveryStageHasItsObjectives) {
    for (int stage = 1; stage <= 18; ++stage)
        EXPECT_NE(StageObjectivesOf(static_cast<uint8_t>(stage)), nullptr) << stage;
}

} // namespace
} // namespace thornmere
