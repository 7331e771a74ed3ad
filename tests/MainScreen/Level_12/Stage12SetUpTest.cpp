// Stage 12's new start: the first save against the start values by difficulty (an unknown difficulty too),
// what the map shows at the start, the goal's three lines and the dialogs' withheld items (the debug
// "Victory" button is in the registry's table).

#include "support/FakeScenarioView.h"

#include "Level_12/Stage12Data.h"
#include "Level_12/Stage12Scenario.h"
#include "core/Monument.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "stages/StageRegistry.h"
#include "stages/StageWithheld.h"
#include "support/ExpectedStart.h"
#include "support/NoRivalLords.h"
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
constexpr std::size_t kStronghold = 8; // in BuiltFlags
constexpr std::size_t kCastle = 9;

// The record the stage's tables give, written out value by value: the random values drawn from the seed in
// their order (only for a known difficulty), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(12, difficulty, random);
    s.ArmyWaypoint1 = 20;
    s.ArmyUnits1 = {.Monk = 1,
                    .Archer = 56,
                    .ClubMan = 23,
                    .SwordMan = 122,
                    .Helebarder = 32,
                    .Cavalry = 12,
                    .HCavalry = 235,
                    .Templar = 12,
                    .Paladin = 20,
                    .Enginer = 5};
    s.ArmySize1 = 518;
    // Blacksmith, barracks, stables, market and the stronghold.
    for (const std::size_t built : {0, 1, 2, 3, 8}) s.BuiltFlags[built] = T;
    s.MonumentOwner[monument::Hut] = 1;

    test::ExpectIdleRivalLords(s);

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Monk = 1,
                 .Archer = 530,
                 .ClubMan = 240,
                 .SwordMan = 141,
                 .Helebarder = 123,
                 .TwoHand = 325,
                 .Cavalry = 1,
                 .HCavalry = 20,
                 .Enginer = 2};
    forces[2] = {.Archer = 420,
                 .ClubMan = 320,
                 .SwordMan = 150,
                 .Helebarder = 150,
                 .TwoHand = 400,
                 .Cavalry = 1,
                 .Enginer = 5};
    forces[3] = {.Archer = 87, .ClubMan = 275, .Helebarder = 30, .Enginer = 2};
    ExpectGuardians(s, random);
    s.OutlawArmyOn = {T, T, F};
    return s;
}

// The stage's set-up in a scratch folder.
struct StageStart : test::StageStart<Stage12Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage12Scenario>(Stage12Data(), difficulty, seed) {}
};

TEST(Stage12SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s12", {12U, 0xBADCAFEU}, ExpectedStart, [](const auto& save) {
            EXPECT_EQ(save.bytes[360], 200) << "the byte after the counties' stocks";
            EXPECT_EQ(save.start.state.ArmySize1, 518);
            EXPECT_EQ(save.start.state.ArmyWaypoint1, 20);
        });
}

// The stronghold shown on the castle site and no rival castle drawn; camp 1 before the castle, not in it; no
// siege waypoint for rival lord 2; the hut's flag drawn from the state as a load draws it, before the
// objectives open (the program run shows it; what every staged start places is in the registry's table).
TEST(Stage12SetUp, ShowsTheStrongholdAloneAndTheCampOutsideTheCastle) {
    StageStart start(2, 11);
    const GameState& s = start.state;
    FakeScenarioView& view = start.view;
    EXPECT_EQ(s.Rival2SiegeWaypoint, 0);
    EXPECT_EQ(s.GarrisonArmy, 0) << "camp 1 stands before the castle, not in it";
    EXPECT_TRUE(view.IsShown(Map(MapControl::WarBuilding)));
    EXPECT_FALSE(view.IsShown(Map(MapControl::WarBuilding2)));
    EXPECT_EQ(s.MonumentOwner[monument::Hut], 1);
    EXPECT_LT(view.CallIndex("ShowStateOnMap"), view.CallIndex("ShowObjectives"));
}

// ---- The goal

struct Goal {
    int16_t castle = -1; // BuiltFlags castle
    int16_t diplomacy = 80;
    std::array<Bool16, 3> bands{};
};

// The castle, diplomacy 80 and outlaw bands 1 and 2 gone win; diplomacy 79, a band left or the stronghold
// alone do not; band 3 is never asked about. The objectives screen reads the same lines.
TEST(Stage12Victory, TheCastleDiplomacy80AndBands1And2) {
    struct Row {
        const char* name;
        Goal goal;
        bool stronghold;
        bool won;
    };
    const Row rows[] = {
        {"all on the bound", Goal{}, false, true},
        {"diplomacy 79", Goal{-1, 79, {}}, false, false},
        {"band 1 on the map", Goal{-1, 80, {T, F, F}}, false, false},
        {"band 2 on the map", Goal{-1, 80, {F, T, F}}, false, false},
        {"band 3 on the map", Goal{-1, 100, {F, F, T}}, false, true},
        {"the stronghold alone", Goal{0, 100, {}}, true, false},
        {"a castle flag of 1", Goal{1, 80, {}}, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameState state;
        state.BuiltFlags[kCastle].raw = r.goal.castle;
        state.BuiltFlags[kStronghold] = Bool16::From(r.stronghold);
        state.Diplomacy = r.goal.diplomacy;
        state.OutlawArmyOn = r.goal.bands;
        FakeScenarioView view(Stage12Data());
        NoRivalLords rivals;
        Stage12Scenario scenario(Stage12Data(), rivals);
        scenario.CheckStageVictory(state, view);
        EXPECT_EQ(view.Called("ShowObjectives"), r.won);
        EXPECT_EQ(AllObjectivesHold(Stage12Data().Objectives, state, StageTutorialHooks{}), r.won);
    }
}

// ---- The dialogs

// The top menu's recruiting teaches everything but the long bow; the smith, the catalogue and the top bar
// withhold nothing; the stage's rows are its bundle's.
TEST(Stage12Dialogs, OnlyTheLongBowIsWithheld) {
    EXPECT_EQ(StageWithheldIn(12, "ArmyFrm"), (std::vector<std::string_view>{"LongBowBtn"}));
    for (const std::string_view dialog : {"BlacksmithFrm", "BuildFrm", "MenuTop"})
        EXPECT_TRUE(StageWithheldIn(12, dialog).empty()) << dialog;
    ASSERT_EQ(BundledStageData(12), &Stage12Data());
}

} // namespace
} // namespace thornmere
