// Stage 6's new start: the first save against the start values by difficulty (an unknown difficulty too),
// and the goal's two conditions (what the map shows at the start and the debug "Victory" button are in the
// registry's tables).

#include "support/FakeScenarioView.h"
#include "support/StageStart.h"

#include "Level_6/Stage6Data.h"
#include "Level_6/Stage6Scenario.h"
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
constexpr std::size_t kKeep = 5;   // in BuiltFlags
constexpr std::size_t kBailey = 6; // in BuiltFlags
constexpr std::size_t kFort = 7;   // in BuiltFlags
constexpr std::size_t kStronghold = 8;

// The record the stage's tables give, written out value by value: the random values drawn from the seed in
// their order (only for a known difficulty), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(6, difficulty, random);
    s.ChestState = {1, 0, 0};
    s.ArmyUnits1 = {.Archer = 160,
                    .ClubMan = 15,
                    .SwordMan = 12,
                    .Helebarder = 35,
                    .Cavalry = 32,
                    .HCavalry = 5,
                    .Enginer = 5};
    s.ArmySize1 = 264;
    // The market and the keep.
    s.BuiltFlags = {F, F, F, T, F, T, F, F, F, F};

    // The campaign's rival lords' realms; rival lord 1 plays, with his leader and his bailey.
    test::ExpectIdleRivalLords(s);
    s.Rival1.RivalAlive = T;
    s.Rival1.RivalLeadership = 65, s.Rival1.RivalNobility = 25, s.Rival1.RivalDiplomacy = 75;
    s.Rival1.RivalReligion = 15, s.Rival1.RivalAssassins = 1, s.Rival1.RivalGuards = 1;
    s.Rival1.RivalGuardTraining = 200;
    s.Rival1.RivalCastleLevel = {F, T, F, F, F};

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Monk = 1,
                 .Archer = 53,
                 .ClubMan = 30,
                 .SwordMan = 56,
                 .Helebarder = 156,
                 .TwoHand = 15,
                 .Cavalry = 66,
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
    s.OutlawArmyOn = {T, T, F};
    return s;
}

struct StageStart : test::StageStart<Stage6Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage6Scenario>(Stage6Data(), difficulty, seed) {}
};

TEST(Stage6SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s6_", {6U, 0xC0FFEEU}, ExpectedStart, [](const auto& save) {
            EXPECT_EQ(save.start.state.ArmySize1, 264);
            EXPECT_TRUE(
                std::ranges::all_of(save.start.state.MonumentOwner, [](auto owner) { return owner == 0; }));
        });
}

// Both conditions must hold: the fort with rival lord 1 alive fails, rival lord 1 dead beside the keep or
// the bailey fails, and so does the stronghold (which clears the fort's flag).
TEST(Stage6Victory, TheFortAndRivalLord1DeadBothHold) {
    struct Row {
        std::size_t level;
        int16_t rival1Alive;
        bool won;
    };
    const Row rows[] = {
        {kFort, 0, true},    {kFort, -1, false},      {kKeep, 0, false},
        {kBailey, 0, false}, {kStronghold, 0, false}, {kFort, 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.level) + " " + std::to_string(r.rival1Alive));
        GameState state;
        state.BuiltFlags[r.level] = T;
        state.Rival1.RivalAlive.raw = r.rival1Alive;
        FakeScenarioView view(Stage6Data());
        NoRivalLords rivals;
        Stage6Scenario scenario(rivals);
        scenario.CheckStageVictory(state, view);
        EXPECT_EQ(view.Called("ShowObjectives"), r.won);
        // The objectives screen's own lines agree.
        const auto holding = ObjectivesHolding(Stage6Data().Objectives, state, StageTutorialHooks{});
        EXPECT_EQ(holding[0] && holding[1], r.won);
    }
}

} // namespace
} // namespace thornmere
