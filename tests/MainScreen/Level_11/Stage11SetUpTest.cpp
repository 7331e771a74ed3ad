// Stage 11's new start: the first save against the start values by difficulty (an unknown difficulty too),
// rival lord 1's block included; what the map shows at the start (the keep, the rival's castle with its
// garrison sign and camp on 21, the camp at the gate); the goal and the dialogs' withheld items (the debug
// "Victory" button is in the registry's table).

#include "support/FakeScenarioView.h"

#include "Level_11/Stage11Data.h"
#include "Level_11/Stage11Scenario.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "stages/StageRegistry.h"
#include "stages/StageWithheld.h"
#include "support/ExpectedStart.h"
#include "support/NoRivalLords.h"
#include "support/StageStart.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::ExpectGuardians;
using test::ExpectStageStart;
using test::FakeScenarioView;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();
constexpr std::size_t kKeep = 5; // in BuiltFlags

// The record the stage's tables give, written out value by value: the random values drawn from the seed in
// their order (only for a known difficulty), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(11, difficulty, random);
    s.ArmyWaypoint1 = 2;
    s.ArmyUnits1 = {.Monk = 1,
                    .Archer = 300,
                    .ClubMan = 300,
                    .SwordMan = 100,
                    .Helebarder = 100,
                    .Cavalry = 100,
                    .HCavalry = 300,
                    .Templar = 100,
                    .Enginer = 10};
    s.ArmySize1 = 1311;
    s.BuiltFlags = {};
    s.BuiltFlags[kKeep] = T;

    // Rival lord 1 plays from his castle with a garrison of 773; rival lord 2 keeps the campaign's realm.
    test::ExpectIdleRivalLords(s);
    RivalState<3>& r = s.Rival1;
    r.RivalAlive = T;
    r.RivalLeadership = 30, r.RivalNobility = 20, r.RivalDiplomacy = 10, r.RivalReligion = 30;
    r.RivalAssassins = 1, r.RivalGuards = 1, r.RivalGuardTraining = 200;
    r.RivalCastleLevel = {F, F, F, F, T};
    r.RivalArmyOn = {T, F, F};
    r.RivalArmyState = {1, 0, 0};
    r.RivalArmyUnits[0] = {.Archer = 220,
                           .ClubMan = 200,
                           .SwordMan = 100,
                           .Helebarder = 90,
                           .TwoHand = 150,
                           .Cavalry = 1,
                           .HCavalry = 10,
                           .Enginer = 2};

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Monk = 1,
                 .Archer = 200,
                 .ClubMan = 100,
                 .SwordMan = 50,
                 .Helebarder = 200,
                 .TwoHand = 300,
                 .Cavalry = 1,
                 .Enginer = 1};
    forces[2] = {.Monk = 1,
                 .Archer = 600,
                 .ClubMan = 214,
                 .SwordMan = 32,
                 .Helebarder = 40,
                 .TwoHand = 10,
                 .Cavalry = 544,
                 .Paladin = 200};
    forces[3] = {.Archer = 87, .ClubMan = 275, .Helebarder = 30, .Enginer = 2};
    ExpectGuardians(s, random);
    s.OutlawArmyOn = {T, F, F};
    s.AlliesWaiting1 = T;
    return s;
}

struct StageStart : test::StageStart<Stage11Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage11Scenario>(Stage11Data(), difficulty, seed) {}
};

TEST(Stage11SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s11", {11U, 0xBADCAFEU}, ExpectedStart,
        [](const auto& save) { EXPECT_EQ(save.bytes[360], 200) << "the byte after the counties' stocks"; });
}

// The keep shown on the castle site, no camp in the castle, no siege waypoint for rival lord 2; rival lord
// 1's castle with the garrison sign on top of it (its left edge 15 left of the picture's middle) and his
// garrison's camp 25 above marker 21 (what every staged start places is in the registry's table).
TEST(Stage11SetUp, PlacesTheRivalsGarrisonSignAndCamp) {
    StageStart start(2, 11);
    const GameState& s = start.state;
    FakeScenarioView& view = start.view;
    EXPECT_EQ(s.Rival2SiegeWaypoint, 0);
    EXPECT_EQ(s.GarrisonArmy, 0);
    EXPECT_TRUE(view.IsShown(Map(MapControl::WarBuilding)));

    const MapRect rival = view.ObjectRect(Map(MapControl::WarBuilding2));
    const MapRect sign = view.ObjectRect(Map(MapControl::EnemyGarisonImg));
    EXPECT_TRUE(view.IsShown(Map(MapControl::EnemyGarisonImg)));
    EXPECT_EQ(sign.top + sign.height, rival.top);
    EXPECT_EQ(sign.left, rival.left + rival.width / 2 - 15);
    const MapRect siege = view.ObjectRect(Map(MapControl::WalkTo, 21));
    const MapRect garrison = view.ObjectRect(Map(MapControl::EnemyCampImg, 1));
    EXPECT_TRUE(view.IsShown(Map(MapControl::EnemyCampImg, 1)));
    EXPECT_EQ((MapPoint{garrison.left, garrison.top}),
              (MapPoint{siege.left, static_cast<int16_t>(siege.top - 25)}));
}

// ---- The goal

// Only rival lord 1's death wins, whatever else the player owns; the other five lines are never tested.
TEST(Stage11Victory, OnlyRivalLord1sDeathOpensTheObjectives) {
    struct Row {
        int16_t alive;
        bool everythingElse;
        bool won;
    };
    for (const Row r : {Row{-1, true, false}, Row{-1, false, false}, Row{0, false, true}}) {
        GameState state;
        state.Rival1.RivalAlive.raw = r.alive;
        if (r.everythingElse) {
            state.BuiltFlags.fill(T);
            state.Diplomacy = 100;
            state.OutlawArmyOn = {F, F, F};
        }
        FakeScenarioView view(Stage11Data());
        test::NoRivalLords rivals;
        Stage11Scenario scenario(Stage11Data(), rivals);
        scenario.CheckStageVictory(state, view);
        EXPECT_EQ(view.Called("ShowObjectives"), r.won) << r.alive;
        EXPECT_EQ(AllObjectivesHold(Stage11Data().Objectives, state, StageTutorialHooks{}), r.won);
    }
    EXPECT_EQ(Stage11Data().Objectives->LineEntries[0], 96);
    EXPECT_EQ(Stage11Data().Objectives->LineEntries[5], 101);
}

// ---- The dialogs

// The building catalogue offers nothing above the keep; the top menu's recruiting teaches all but the long
// bow; the stage's rows are its bundle's.
TEST(Stage11Dialogs, NothingAboveTheKeepAndNoLongBow) {
    EXPECT_EQ(StageWithheldIn(11, "BuildFrm"),
              (std::vector<std::string_view>{"BailyBtn", "FortBtn", "BunkerBtn", "CastleBtn"}));
    EXPECT_EQ(StageWithheldIn(11, "ArmyFrm"), (std::vector<std::string_view>{"LongBowBtn"}));
    EXPECT_TRUE(StageWithheldIn(11, "MenuTop").empty());
    ASSERT_EQ(BundledStageData(11), &Stage11Data());
}

} // namespace
} // namespace thornmere
