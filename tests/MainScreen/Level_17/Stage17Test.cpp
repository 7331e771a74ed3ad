// Stage 17, the last campaign stage: the first save against the start values by difficulty, the map centred
// in the window, the road of ten (the markers shown, the walks), the bands' road blocks at 7 and 10, the map
// after a load, the battles, the goal and the stage's rows in its bundle.

#include "support/ExpectedStart.h"
#include "support/FakeScenarioView.h"
#include "support/MarkerClicks.h"
#include "support/NoRivalLords.h"
#include "support/ShownMarkers.h"
#include "support/StageRestore.h"
#include "support/StageStart.h"
#include "support/StageWalks.h"

#include "Level_17/Stage17Data.h"
#include "Level_17/Stage17Scenario.h"
#include "battle/BattleModule.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "dialogs/EventEffects.h"
#include "scenario/ScenarioShared.h"
#include "stages/StageBattles.h"
#include "stages/StageCounty.h"
#include "stages/StageObjectives.h"
#include "stages/StageRegistry.h"
#include "stages/StageScout.h"
#include "stages/StageWithheld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();
constexpr std::size_t kKeep = 5; // in BuiltFlags

// ---- The set-up

// The record the stage's tables give, written out value by value.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = test::ExpectStageStart(17, difficulty, random);
    test::ExpectLaterStagesArmoury(s, difficulty);
    s.Morale = 90.0F;
    s.Leadership = 90;
    s.OutpostState = {0, 0};
    s.ChestState = {0, 0, 0};
    s.ArmyUnits1 = {.Monk = 5,
                    .Archer = 700,
                    .ClubMan = 500,
                    .SwordMan = 350,
                    .Helebarder = 300,
                    .TwoHand = 250,
                    .Cavalry = 350,
                    .HCavalry = 650,
                    .Champion = 200,
                    .Templar = 250,
                    .Paladin = 150,
                    .LongBow = 300,
                    .Warlord = 1,
                    .Enginer = 20};
    s.ArmySize1 = 4026;
    test::ExpectIdleRivalLords(s);
    auto& forces = s.NeutralUnits.Force;
    forces[1] = {
        .Archer = 900, .ClubMan = 740, .SwordMan = 400, .Helebarder = 700, .TwoHand = 250, .Cavalry = 1};
    forces[2] = {.Archer = 700,
                 .ClubMan = 800,
                 .SwordMan = 600,
                 .Helebarder = 1350,
                 .TwoHand = 550,
                 .Cavalry = 1,
                 .Champion = 1,
                 .Enginer = 4};
    forces[3] = {.Archer = 600,
                 .ClubMan = 430,
                 .SwordMan = 200,
                 .Helebarder = 660,
                 .TwoHand = 140,
                 .Champion = 1,
                 .Enginer = 5};
    test::ExpectGuardians(s, random, test::kStrongRuins); // the ruins' from 300 to 1099
    s.OutlawArmyOn = {T, T, F};
    return s;
}

struct StageStart : test::StageStart<Stage17Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage17Scenario>(Stage17Data(), difficulty, seed) {}
};

TEST(Stage17SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s17", {17U, 0xBADCAFEU}, ExpectedStart, [](const auto& save) {
            const GameState& s = save.start.state;
            EXPECT_EQ(s.ArmySize1, 4026);
            EXPECT_EQ(s.Morale, 90.0F);
            EXPECT_EQ(s.Leadership, 90);
            EXPECT_EQ(s.BuiltFlags, (std::array<Bool16, 10>{}));
            EXPECT_EQ(s.OutlawArmyOn, (std::array<Bool16, 3>{T, T, F}));
            EXPECT_EQ(s.VillageWaypoint1, 4);
        });
}

// The hardest difficulty quarters the ore to the even neighbour (102 and 106 to 26) and keeps the crops.
TEST(Stage17SetUp, TheHardestDifficultyQuartersTheOreAndKeepsTheCrops) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const StageStart start(3, seed);
        EXPECT_GE(start.state.Ore, 25);
        EXPECT_LE(start.state.Ore, 150);
        EXPECT_GE(start.state.Crops, 4000);
        EXPECT_LE(start.state.Crops, 8999);
    }
    EXPECT_EQ(test::DivideHalfToEven(102, 4), 26);
    EXPECT_EQ(test::DivideHalfToEven(106, 4), 26);
}

// Half the difference of the window's and the map's sizes, each rounded half to even: an odd difference
// goes to the even neighbour, a larger map stands at negative places.
TEST(Stage17SetUp, TheMapIsCentredInTheWindow) {
    struct Row {
        MapRect window, map;
        MapPoint home;
    };
    const Row rows[] = {
        {{0, 0, 1024, 768}, {0, 0, 720, 525}, {152, 122}}, // 121.5 to 122
        {{0, 0, 800, 600}, {0, 0, 720, 525}, {40, 38}},    // 37.5 to 38
        {{0, 0, 1024, 768}, {0, 0, 719, 523}, {152, 122}}, // 152.5 to 152, 122.5 to 122
        {{0, 0, 720, 525}, {0, 0, 720, 525}, {0, 0}},
        {{0, 0, 800, 600}, {0, 0, 1280, 901}, {-240, -150}}, // -150.5 to -150
        {{0, 0, 640, 480}, {0, 0, 1680, 1720}, {-520, -620}},
    };
    for (const Row& r : rows) EXPECT_EQ(CentredMapPosition(r.window, r.map), r.home) << r.window.width;

    StageStart start(2, 3);
    EXPECT_EQ(start.view.scrolledTo, (MapPoint{112, 122}));
    EXPECT_EQ(start.state.CastleView, (std::array<int16_t, 2>{112, 122}));
    EXPECT_EQ(start.state.CastlePosition, (std::array<int16_t, 2>{682, 108}));
    EXPECT_EQ(start.state.ArmyMarker1, MapMarker::Waypoint(2));
    const MapRect gate = start.view.ObjectRect(Map(MapControl::WalkTo, 2));
    const MapRect camp = start.view.ObjectRect(Map(MapControl::ArmyCampImg, 1));
    EXPECT_EQ((MapPoint{camp.left, camp.top}), (MapPoint{gate.left, static_cast<int16_t>(gate.top - 25)}));
    EXPECT_EQ(start.view.Object(Map(MapControl::WarBuilding)).picture, -1) << "no castle picture";
    EXPECT_TRUE(start.view.Called("ShowObjectives"));
}

// ---- The road of ten

class Stage17Graph : public ::testing::Test {
  protected:
    Stage17Graph() : scenario_(Stage17Data(), rivals_) {}

    std::vector<uint8_t> Shown(const GameState& state, MapMarker on) {
        return test::ShownMarkers(scenario_, state, on, {3, 8});
    }

    NoRivalLords rivals_;
    Stage17Scenario scenario_;
};

TEST_F(Stage17Graph, EachWaypointShowsItsNeighboursAndTheGateTheOpenCastle) {
    struct Row {
        uint8_t on;
        std::size_t built; // 0: none
        uint8_t garrison;
        std::vector<uint8_t> shown;
    };
    const Row rows[] = {
        {1, 0, 0, {2}},    {2, 0, 0, {3}},     {2, kKeep, 0, {1, 3}}, {2, kKeep, 2, {3}}, {3, 0, 0, {2, 4}},
        {7, 0, 0, {6, 8}}, {9, 0, 0, {8, 10}}, {10, 0, 0, {9}},       {62, 0, 0, {}},
    };
    for (const Row& r : rows) {
        GameState state;
        if (r.built != 0) state.BuiltFlags[r.built] = T;
        state.GarrisonArmy = r.garrison;
        EXPECT_EQ(Shown(state, MapMarker::Waypoint(r.on)), r.shown) << int{r.on} << " " << r.built;
    }
    for (uint8_t camp = 1; camp <= 3; ++camp)
        EXPECT_TRUE(Shown(GameState{}, MapMarker::EmptyOf(camp)).empty()) << "parking " << int{camp};
    EXPECT_FALSE(scenario_.Graph().HasWaypoint(11)) << "no marker 11 on this map";
}

class WalkOnlyScenario final : public Stage17Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage17Scenario(Stage17Data(), rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class Stage17Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage17Walks() : StageWalks(Stage17Data()) { state_.BuiltFlags[kKeep] = T; }
};

TEST_F(Stage17Walks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 17, .ticks = 110});
}

// ---- The bands' road blocks

class Stage17Events : public test::MarkerClicks<Stage17Scenario> {
  protected:
    Stage17Events() : MarkerClicks(Stage17Data(), 818.25) {
        state_.ArmySize1 = 4026;
        state_.Rival1.RivalAlive = F;
        state_.OutpostState = {0, 0};
    }
};

// Band 2 at 10 and band 1 at 7 ask for the attack while they are on the map, the camp staying, also while a
// split waits (the split dialog does not open); once beaten the camp walks, facing as the handler says.
TEST_F(Stage17Events, TheBandsAskUntilBeatenThenTheCampWalks) {
    const RoadBlock rows[] = {
        {9, 10, 2, OutlawBand(1), 1},
        {6, 7, 1, OutlawBand(0), 3},
        {8, 7, 1, OutlawBand(0), 6},
    };
    ExpectRoadBlocks(rows);
}

// Band 1 on field 2, band 2 on field 3, with the short roster, in the stage's folder.
TEST_F(Stage17Events, TheConfirmedAttacksBattles) {
    state_.NeutralUnits = Stage17Data().Start.Neutral;
    state_.StageNumber = 17;
    state_.DisplaySettings.FullDetail = T;
    state_.Season = 1;
    state_.SelectedArmy = 1;
    for (const auto& [kind, field] : {std::pair{uint8_t{1}, "field2"}, std::pair{uint8_t{2}, "field3"}}) {
        SCOPED_TRACE(int{kind});
        view_.map.battles.clear();
        state_.EnemyKind = kind;
        scenario_.LaunchConfirmedBattle(state_, view_.map, 1);
        ASSERT_EQ(view_.map.battles.size(), 1U);
        const BattleLaunch& launch = view_.map.battles[0];
        EXPECT_EQ(launch.Battlefield, field);
        EXPECT_EQ(launch.RosterMode, 1);
        EXPECT_EQ(state_.NeutralUnits.Force[0], state_.NeutralUnits.Force[kind]);
        EXPECT_EQ(BattlefieldPath(state_, launch.Battlefield), "\\level17\\" + std::string(field) + ".cbf");
    }
}

// ---- After a load

class Stage17Restore : public test::StageRestore<Stage17Scenario> {
  protected:
    Stage17Restore() : StageRestore(Stage17Data()) {}
};

// Waypoint 10 puts the camp on its marker, 11 and more keep the camp's marker, 0 parks it on camp 1's parking
// marker; a camp saved in the castle is the garrison. No flag or skull comes or goes.
TEST_F(Stage17Restore, CampsStandOnTheirWaypointsAndNoMarkChanges) {
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 10;
    state_.ArmyWaypoint2 = 0;
    state_.Health = 10;
    Restore(1);
    Restore(2);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(10));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 1)).top,
              view_.ObjectRect(Map(MapControl::WalkTo, 10)).top - 25);
    EXPECT_TRUE(view_.IsShown(Map(MapControl::ArmyCampImg, 1)));
    EXPECT_EQ(state_.ArmyMarker2, MapMarker::EmptyOf(1));
    for (const uint8_t beyond : {11, 12, 62, 255}) {
        state_.ArmyWaypoint1 = beyond;
        Restore(1);
        EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(10)) << int{beyond};
    }
    state_.ArmyWaypoint1 = 1;
    Restore(1);
    Restore(2);
    EXPECT_EQ(state_.GarrisonArmy, 1);
    EXPECT_TRUE(view_.IsShown(Map(MapControl::GarisonImg)));
    EXPECT_EQ(view_.Object(Map(MapControl::ArmyCampImg, 1)).picture,
              static_cast<int>(MapPicture::SoldierRes3));
    for (const MapControl array :
         {MapControl::FlagImg, MapControl::EFlagImg1, MapControl::EFlagImg2, MapControl::ScullImg})
        for (uint8_t element = 1; element <= 3; ++element)
            EXPECT_FALSE(view_.IsShown(Map(array, element))) << int{element};
}

// ---- The goal

// Bands 1 and 2 both beaten (their flags 0) win, either alone does not; a flag of another value than -1 (a
// file may hold one) is no beaten band; band 3 plays no part.
TEST(Stage17Victory, BothBandsMustBeBeaten) {
    struct Row {
        std::array<Bool16, 3> on;
        bool won;
    };
    constexpr Bool16 kOne{1};
    for (const Row& r :
         {Row{{T, T, F}, false}, Row{{F, T, F}, false}, Row{{T, F, F}, false}, Row{{F, F, F}, true},
          Row{{F, F, T}, true}, Row{{kOne, F, F}, false}, Row{{F, kOne, F}, false}}) {
        GameState state;
        state.OutlawArmyOn = r.on;
        FakeScenarioView view(Stage17Data());
        NoRivalLords rivals;
        Stage17Scenario scenario(Stage17Data(), rivals);
        scenario.CheckStageVictory(state, view);
        EXPECT_EQ(view.Called("ShowObjectives"), r.won) << r.on[0].raw << r.on[1].raw << r.on[2].raw;
        EXPECT_EQ(AllObjectivesHold(Stage17Data().Objectives, state, StageTutorialHooks{}), r.won);
    }
}

// ---- The stage's rows

TEST(Stage17Rows, TheStagesRowsAreItsBundles) {
    ASSERT_EQ(BundledStageData(17), &Stage17Data());
    const StageData& d = Stage17Data();
    EXPECT_EQ(StageObjectivesOf(17), d.Objectives);
    EXPECT_EQ(d.Objectives->LineEntries.front(), 132);
    EXPECT_EQ(StageWithheldIn(17, "MenuTop"), std::vector<std::string_view>{"SpecialBtn"});
    EXPECT_EQ(StageScoutOf(17).targets[2].flag.site, StageObject("HutImg1"));
    EXPECT_EQ(StageCountyNameOf(17), 154);
    EXPECT_EQ(d.Rivals, nullptr);
    EXPECT_FALSE(d.OreMineShutWhileRival2Lives);
}

} // namespace
} // namespace thornmere
