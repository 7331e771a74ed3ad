// Stage 7's new start: the first save against the start values by difficulty (an unknown difficulty too),
// and the goal's three conditions (what the map shows at the start and the debug "Victory" button are in
// the registry's tables).

#include "support/FakeScenarioView.h"
#include "support/StageStart.h"

#include "Level_7/Stage7Data.h"
#include "Level_7/Stage7Scenario.h"
#include "common/CodecTestSupport.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "support/ExpectedStart.h"
#include "support/NoRivalLords.h"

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

// The record the stage's tables give, written out value by value: the random values drawn from the seed in
// their order (gold, wood, stone, ore, crops, cattle, people, happiness, health, only for a known
// difficulty), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(7, difficulty, random);
    s.ChestState = {1, 1, 0};
    s.MonumentOwner[2] = 1; // the cross
    s.MonumentOwner[9] = 1; // the old battlefield
    s.ArmyUnits1 = {.Archer = 20, .ClubMan = 20, .Helebarder = 53, .Paladin = 40, .Enginer = 8};
    s.ArmySize1 = 141;
    // Blacksmith, barracks, stables, market and the fort.
    s.BuiltFlags = {T, T, T, T, F, F, F, T, F, F};

    // The campaign's rival lords' realms; rival lord 1 plays, with his leader and his fort.
    test::ExpectIdleRivalLords(s);
    s.Rival1.RivalAlive = T;
    s.Rival1.RivalLeadership = 80, s.Rival1.RivalDiplomacy = 53;
    s.Rival1.RivalReligion = 5, s.Rival1.RivalAssassins = 1, s.Rival1.RivalGuards = 1;
    s.Rival1.RivalGuardTraining = 200;
    s.Rival1.RivalCastleLevel = {F, F, T, F, F};

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Monk = 3,
                 .Archer = 320,
                 .ClubMan = 452,
                 .SwordMan = 36,
                 .Helebarder = 278,
                 .TwoHand = 42,
                 .Cavalry = 130,
                 .HCavalry = 250,
                 .Enginer = 1};
    forces[2] = {.Monk = 3,
                 .Archer = 123,
                 .ClubMan = 87,
                 .SwordMan = 56,
                 .Helebarder = 53,
                 .TwoHand = 45,
                 .Cavalry = 86,
                 .HCavalry = 68,
                 .Enginer = 2};
    forces[3] = {.Archer = 87, .ClubMan = 275, .Helebarder = 30, .Enginer = 2};
    ExpectGuardians(s, random);
    s.OutlawArmyOn = {T, F, F};
    s.AlliesWaiting1 = T;
    s.AlliesWaiting2 = T;
    return s;
}

struct StageStart : test::StageStart<Stage7Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage7Scenario>(Stage7Data(), difficulty, seed) {}
};

TEST(Stage7SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(".s7_", {7U, 0xC0FFEEU}, ExpectedStart);
}

// All three conditions must hold; each one missing fails the goal. The whole 16-bit value is compared with 0.
TEST(Stage7Victory, EveryConditionMustHold) {
    struct Row {
        int16_t allies1, allies2, rival1Alive;
        bool won;
    };
    const Row rows[] = {
        {0, 0, 0, true},   {-1, 0, 0, false}, {0, -1, 0, false},
        {0, 0, -1, false}, {1, 0, 0, false},  {-1, -1, -1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.allies1) + " " + std::to_string(r.allies2) + " " +
                     std::to_string(r.rival1Alive));
        GameState state;
        state.AlliesWaiting1.raw = r.allies1;
        state.AlliesWaiting2.raw = r.allies2;
        state.Rival1.RivalAlive.raw = r.rival1Alive;
        FakeScenarioView view(Stage7Data());
        NoRivalLords rivals;
        Stage7Scenario scenario(Stage7Data(), rivals);
        scenario.CheckStageVictory(state, view);
        EXPECT_EQ(view.Called("ShowObjectives"), r.won);
        // The objectives screen's own lines agree.
        const auto holding = ObjectivesHolding(Stage7Data().Objectives, state, StageTutorialHooks{});
        EXPECT_EQ(holding[0] && holding[1], r.won);
    }
}

} // namespace
} // namespace thornmere
