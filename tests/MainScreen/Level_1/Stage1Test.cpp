// Stage 1: its first save against its start values at each difficulty, its map (stage 4's graph and events
// with its own sites), its goal with the debug button, and the scout on its targets.

#include "support/FakeScenarioView.h"
#include "support/MarkerClicks.h"
#include "support/ScoutRolls.h"
#include "support/Stage4ExpectedStart.h"
#include "support/StageStart.h"

#include "Level_1/Stage1Data.h"
#include "Level_1/Stage1Scenario.h"
#include "Level_4/Stage4Data.h"
#include "common/CodecTestSupport.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "dialogs/Objectives.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::ToBytes;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

// ---- The first save

// Stage 4's start with stage 1's own armoury by difficulty (none outside 1..3), army, buildings and bands:
// the dolmen nobody's, the three outlaw bands on the map, band 1 without its cavalry, the chest closed.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    SavedState s = test::ExpectStage4Start(difficulty, seed);
    if (difficulty >= 1 && difficulty <= 3) {
        const int16_t stock = std::array<int16_t, 3>{50, 30, 10}[difficulty - 1];
        s.ArmouryStock = {.BowStock = stock,
                          .ClubStock = stock,
                          .SwordStock = stock,
                          .CrossStock = std::array<int16_t, 3>{5, 2, 1}[difficulty - 1],
                          .PlateStock = stock,
                          .ShieldStock = std::array<int16_t, 3>{60, 30, 10}[difficulty - 1]};
    }
    s.StageNumber = 1;
    s.ChestState = {1, 0, 0};
    s.MonumentOwner[monument::Dolmen] = 0;
    s.BuiltFlags = {T, T, F, T, F, F, F, F, F, T}; // blacksmith, barracks, market, castle
    s.OutlawArmyOn = {T, T, T};
    s.ArmySize1 = 484;
    s.ArmyUnits1 = {.Monk = 1, .Archer = 133, .ClubMan = 243, .SwordMan = 102, .Enginer = 5};
    s.NeutralUnits.Force[1].HCavalry = 0;
    return s;
}

struct StageStart : test::StageStart<Stage1Scenario> {
    StageStart(int difficulty, uint32_t seed, std::string_view loadFlag = "0\r\n")
        : test::StageStart<Stage1Scenario>(Stage1Data(), difficulty, seed, {.loadFlag = loadFlag}) {}
};

class Stage1FirstSave : public ::testing::TestWithParam<int> {};

TEST_P(Stage1FirstSave, HoldsTheStartValuesByteForByte) {
    const int difficulty = GetParam();
    const StageStart start(difficulty, 4711U);
    const std::vector<uint8_t> bytes = start.folder.Get("Save Game/FirstSave.s1_");
    ASSERT_EQ(bytes.size(), kSaveRecordSize);
    const auto saved = DecodeSaveRecord(bytes);
    ASSERT_TRUE(saved.has_value());
    const SavedState expected = ExpectedStart(difficulty, 4711U);

    // The values a player sees first, by name, then every byte.
    EXPECT_EQ(saved->ArmySize1, 484);
    EXPECT_EQ(saved->ArmyWaypoint1, 2);
    EXPECT_EQ(saved->MonumentOwner[0], 0) << "the dolmen is nobody's";
    EXPECT_EQ(saved->BuiltFlags, expected.BuiltFlags);
    EXPECT_EQ(saved->OutlawArmyOn, (std::array<Bool16, 3>{T, T, T}));
    EXPECT_EQ(saved->Rival1.RivalAlive, F);
    EXPECT_EQ(saved->Rival2.RivalAlive, F);
    EXPECT_EQ(saved->Gold, expected.Gold);
    EXPECT_EQ(saved->Ore, expected.Ore);
    EXPECT_EQ(saved->Crops, expected.Crops);
    EXPECT_EQ(saved->NeutralUnits, expected.NeutralUnits);
    const SaveRecord expectedBytes = CopyStateToSaveRecord(expected);
    const auto [mine, theirs] = std::mismatch(bytes.begin(), bytes.end(), expectedBytes.begin());
    EXPECT_EQ(mine, bytes.end()) << "first differing byte at offset " << (mine - bytes.begin());
    EXPECT_EQ(static_cast<const SavedState&>(start.state), expected);
    EXPECT_EQ(start.folder.Get("LGame.vx"), ToBytes("0\r\n"));
    EXPECT_EQ(start.state.SaveExtension, ".s1_");
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Stage1FirstSave, ::testing::Values(1, 2, 3, 0));

// At the hardest difficulty the drawn gold is halved to the even neighbour: 1001 gives 500, 1003 gives 502.
TEST(Stage1SetUp, TheHardestDifficultyHalvesGoldToTheEvenNeighbour) {
    for (const auto& [drawn, halved] : {std::pair{1001, 500}, std::pair{1003, 502}}) {
        uint32_t seed = 0;
        for (;; ++seed) {
            VbRandom random;
            random.Seed(seed);
            if (random.Draw(3000, 1000) == drawn) break;
        }
        const StageStart start(3, seed);
        EXPECT_EQ(start.state.Gold, halved) << drawn;
    }
}

// With the load flag set the first save is written before the load dialog opens, and the flag is cleared.
TEST(Stage1SetUp, TheFirstSaveIsWrittenBeforeTheLoadDialog) {
    const StageStart start(2, 7U, "1\r\n");
    EXPECT_TRUE(start.view.Called("ShowLoadGameDialog"));
    EXPECT_TRUE(start.firstSaveBeforeTheLoad);
    EXPECT_EQ(start.folder.Get("LGame.vx"), ToBytes("0\r\n"));
}

TEST(Stage1SetUp, TheMapOpensOnTheCastleWithCamp1AtTheGate) {
    StageStart start(2, 99U);
    FakeScenarioView& view = start.view;
    EXPECT_EQ(view.scrolledTo, (MapPoint{-250, -450}));
    EXPECT_EQ(start.state.ArmyMarker1, MapMarker::Waypoint(2));
    const MapRect gate = view.ObjectRect(Map(MapControl::WalkTo, 2));
    const MapRect camp = view.ObjectRect(Map(MapControl::ArmyCampImg, 1));
    EXPECT_EQ(camp.left, gate.left);
    EXPECT_EQ(camp.top, gate.top - 25);
    EXPECT_TRUE(view.Called("Flash WarBuilding1_2"));
}

// ---- The map

// Stage 1 walks stage 4's graph (the one table both stages read) and has stage 4's events; its markers are
// 1 to 47.
TEST(Stage1Map, StageFoursGraphEventsAndMarkers) {
    const StageData& data = Stage1Data();
    EXPECT_EQ(data.Waypoints.data(), Stage4Waypoints().data());
    EXPECT_EQ(data.Encounters.data(), Stage4Encounters().data());
    EXPECT_EQ(Stage1Scenario().MarkerEvents().events.data(), Stage4WaypointEvents().data());
    ASSERT_EQ(data.Markers.size(), 1U);
    EXPECT_EQ(data.Markers[0].first, 1);
    EXPECT_EQ(data.Markers[0].last, 47);

    GameState state;
    Stage1Scenario scenario;
    FakeScenarioView view(data);
    const std::pair<uint8_t, std::vector<uint8_t>> rows[] = {
        {2, {3, 7}}, {24, {23, 25, 28, 29}}, {32, {31, 33, 43}}, {36, {35, 37, 39}}, {1, {2}}};
    for (const auto& [waypoint, expected] : rows) {
        scenario.ShowReachableWaypoints(state, view, MapMarker::Waypoint(waypoint));
        std::vector<uint8_t> visible = view.VisibleMarkers();
        std::sort(visible.begin(), visible.end());
        EXPECT_EQ(visible, expected) << int{waypoint};
    }
}

// The sites of the design stand where it puts them (its twips at 12 to the pixel), each beside its waypoint's
// marker; the fortification's image, the sites of other maps and the monuments but the dolmen lie in the
// holder; the map picture holds every marker.
TEST(Stage1Map, TheDesignsSitesStandAtItsPlacesAndTheRestLieInTheHolder) {
    const StageData& data = Stage1Data();
    const MapRect surface = data.Map.Surface;
    for (const WaypointRow& row : data.Waypoints) {
        if (row.waypoint == 62) continue; // the new army's marker, never offered
        EXPECT_LE(row.marker.x + 52, surface.width) << int{row.waypoint};
        EXPECT_LE(row.marker.y + 25, surface.height) << int{row.waypoint};
    }
    struct Row {
        const char* name;
        int left, top, width, height; // twips
    };
    const Row design[] = {
        {"WarBuilding1_2", 9816, 12012, 420, 456}, {"aachen", 9552, 8940, 4152, 2376},
        {"VillageImg1", 2148, 6912, 1752, 1068},   {"WindmillImg1", 5112, 6252, 1320, 1308},
        {"WoodCutterImg1", 7068, 4572, 876, 600},  {"GarryImg", 2568, 7572, 600, 504},
        {"DolmenImg1", 1368, 5112, 468, 396},      {"RuinsImg1", 8472, 1680, 1620, 1056},
        {"ChestImg1", 12180, 4944, 576, 468},      {"OutLawArmyImg1", 13560, 10884, 384, 660},
        {"OutLawArmyImg2", 5208, 9432, 384, 660},  {"OutLawArmyImg3", 11448, 2568, 384, 660},
        {"FishImg1", 4188, 4980, 528, 384},        {"WaterfallImg1", 3984, 3144, 900, 1236},
        {"FieldImg1", 3324, 7872, 1020, 528},      {"FieldImg2", 2712, 8172, 1020, 528},
        {"FieldImg3", 3924, 8172, 1020, 528},      {"FieldImg4", 3348, 8472, 1020, 528},
        {"FieldImg5", 7308, 8976, 1020, 528},      {"FieldImg6", 7704, 10668, 1020, 528},
        {"FieldImg7", 7116, 10968, 1020, 528},     {"FieldImg8", 8328, 10992, 1020, 528},
        {"FieldImg9", 7728, 11280, 1020, 528},     {"FieldImg10", 8940, 11280, 1020, 528},
    };
    // On the map but hidden until the shared code shows them.
    const std::vector<std::string> hidden = {"RebelionArmyImg1", "GarisonImg"};
    const auto rowOf = [&data](const std::string& name) -> const MapPlacement* {
        for (const MapPlacement& site : data.Layout)
            if (MapObjectName(site.object) == name) return &site;
        return nullptr;
    };
    for (const Row& row : design) {
        const MapPlacement* site = rowOf(row.name);
        ASSERT_NE(site, nullptr) << row.name;
        EXPECT_EQ(site->start, DesignStart::AsDesigned) << row.name;
        EXPECT_EQ(site->rect,
                  (MapRect{static_cast<int16_t>(row.left / 12), static_cast<int16_t>(row.top / 12),
                           static_cast<int16_t>(row.width / 12), static_cast<int16_t>(row.height / 12)}))
            << row.name;
    }
    for (const MapPlacement& site : data.Layout) {
        // The parking markers are hidden as every marker is.
        if (site.object.control == MapControl::MapSurface || site.object.control == MapControl::WalkToEmpty)
            continue;
        const std::string name = MapObjectName(site.object);
        const bool designed = std::any_of(std::begin(design), std::end(design),
                                          [&](const Row& row) { return name == row.name; });
        const bool hides = std::find(hidden.begin(), hidden.end(), name) != hidden.end();
        if (!designed) {
            EXPECT_EQ(site.start, hides ? DesignStart::Hidden : DesignStart::Held) << name;
        }
        if (site.waypoint == 0 || site.start == DesignStart::Held) continue;
        const WaypointRow* marker = nullptr;
        for (const WaypointRow& row : data.Waypoints)
            if (row.waypoint == site.waypoint) marker = &row;
        ASSERT_NE(marker, nullptr) << name;
        const int dx = site.rect.left + site.rect.width / 2 - marker->marker.x;
        const int dy = site.rect.top + site.rect.height / 2 - marker->marker.y;
        EXPECT_LT(dx * dx + dy * dy, 150 * 150) << name << " is far from marker " << int{site.waypoint};
    }
    for (const char* held :
         {"WarBuilding",     "OreCutterImg1", "StoneCutterImg1", "CaveImg1",     "OutpostImg1",
          "VillageImg2",     "VillageImg3",   "WindmillImg2",    "WindmillImg3", "ChestImg2",
          "ChestImg3",       "WarBuilding2",  "WarBuilding3",    "SiegeImg",     "SiegeImg2",
          "SiegeImg3",       "ADolmenImg1",   "CrossImg1",       "ChapelImg1",   "GChapelImg1",
          "HutImg1",         "ObeliskImg1",   "StatueImg1",      "TavernImg1",   "HBattlefieldImg1",
          "BattlefieldImg1", "BattleFieldImg"}) {
        const MapPlacement* site = rowOf(held);
        EXPECT_TRUE(site == nullptr || site->start == DesignStart::Held) << held;
    }
}

// ---- The waypoint events, through the marker click

class Stage1Walks : public test::MarkerClicks<Stage1Scenario> {
  protected:
    Stage1Walks() : MarkerClicks(Stage1Data(), 1234.5) {
        state_.ArmySize1 = 484;
        state_.ChestState = {1, 0, 0};
    }
};

// The bands, the village's rebels and the ruins' guards hold their waypoints, also while a split-off army's
// waypoint is picked: the attack is offered, no army moves and no split dialog opens.
TEST_F(Stage1Walks, GuardsHoldTheirWaypointsInSplitModeToo) {
    struct Row {
        uint8_t from, to, enemyKind;
        std::function<void(GameState&, bool)> hold;
    };
    const Row rows[] = {
        {5, 6, 1, [](GameState& s, bool on) { s.OutlawArmyOn[0] = Bool16::From(on); }},
        {16, 17, 2, [](GameState& s, bool on) { s.OutlawArmyOn[1] = Bool16::From(on); }},
        {41, 42, 3, [](GameState& s, bool on) { s.OutlawArmyOn[2] = Bool16::From(on); }},
        {24, 28, 4, [](GameState& s, bool on) { s.RebelArmyOn[0] = Bool16::From(on); }},
        {37, 38, 13, [](GameState& s, bool on) { s.RuinsCleared = Bool16::From(!on); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.to));
        state_.OutlawArmyOn.fill(F);
        state_.RebelArmyOn.fill(F);
        state_.RuinsCleared = T;
        r.hold(state_, true);
        state_.SplitMode = 1;
        view_.events.clear();
        view_.armyTimer = false;
        view_.answers.push_back(EventAnswer::No);
        Click(r.from, r.to);
        EXPECT_FALSE(view_.armyTimer);
        EXPECT_EQ(state_.EnemyKind, r.enemyKind);
        EXPECT_EQ(state_.ArmyWaypoint1, r.from);
        EXPECT_EQ(view_.splitDialogs, 0);
        view_.answers.clear();
        state_.SplitMode = 0;
    }
}

// The dolmen becomes the player's once, with its flag and a flash; a second arrival changes nothing.
TEST_F(Stage1Walks, TheDolmenIsClaimedOnce) {
    Click(26, 27);
    EXPECT_EQ(state_.MonumentOwner[0], 1);
    EXPECT_TRUE(view_.map.IsShown(Map(MapControl::FlagImg, 1)));
    const MapRect dolmen = view_.map.ObjectRect(Map(MapControl::DolmenImg1));
    EXPECT_EQ(view_.map.ObjectRect(Map(MapControl::FlagImg, 1)).top, dolmen.top - 35);
    EXPECT_TRUE(view_.map.Called("Flash DolmenImg1"));
    view_.map.calls.clear();
    Click(26, 27);
    EXPECT_EQ(state_.MonumentOwner[0], 1);
    EXPECT_FALSE(view_.map.Called("Flash DolmenImg1"));
}

// Chest 1 on waypoint 47 gives the find its draw names, once.
TEST_F(Stage1Walks, TheChestGivesTheFindOfItsDrawOnce) {
    for (const auto& [draw, code] :
         {std::pair{99, 16}, std::pair{100, 17}, std::pair{149, 17}, std::pair{150, 18}}) {
        SCOPED_TRACE(draw);
        state_.Random.Seed(SeedDrawingAfterReseed(200, 50, draw));
        state_.ChestState[0] = 1;
        view_.events.clear();
        Click(46, 47);
        ASSERT_EQ(view_.events.size(), 1U);
        EXPECT_EQ(view_.events[0].Code, code);
        EXPECT_EQ(state_.ChestState[0], 2);
        EXPECT_FALSE(view_.map.IsShown(Map(MapControl::ChestImg, 1)));
    }
    view_.events.clear();
    Click(46, 47);
    EXPECT_TRUE(view_.events.empty()) << "taken";
}

// ---- The map after a load

// The camps' markers from their saved waypoints: 0 parks the camp (every camp on camp 1's parking marker), a
// waypoint of the map gives its marker,
// any other number keeps the marker the camp had; of two camps in the castle the higher is its garrison.
TEST(Stage1Restore, CampsStandOnTheirSavedWaypoints) {
    struct Row {
        uint8_t waypoint1, waypoint2;
        MapMarker marker1, marker2;
        uint8_t garrison;
    };
    const MapMarker before = MapMarker::Waypoint(9);
    const Row rows[] = {
        {0, 0, MapMarker::EmptyOf(1), MapMarker::EmptyOf(1), 0},
        {47, 2, MapMarker::Waypoint(47), MapMarker::Waypoint(2), 0},
        {48, 62, before, before, 0},
        {1, 1, MapMarker::Waypoint(1), MapMarker::Waypoint(1), 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.waypoint1) + ", " + std::to_string(r.waypoint2));
        GameState state;
        FakeScenarioView view(Stage1Data());
        Stage1Scenario scenario;
        state.ArmyExists1 = state.ArmyExists2 = T;
        state.ArmyMarker1 = state.ArmyMarker2 = before;
        state.ArmyWaypoint1 = r.waypoint1;
        state.ArmyWaypoint2 = r.waypoint2;
        scenario.RestoreArmyPositions(state, view, 1);
        EXPECT_EQ(state.ArmyMarker1, r.marker1);
        EXPECT_EQ(state.ArmyMarker2, r.marker2);
        EXPECT_EQ(state.GarrisonArmy, r.garrison);
    }
}

// ---- The goal

GameState OnTheGoal() {
    GameState state;
    Stage1Scenario().SetStageGoalValues(state);
    return state;
}

TEST(Stage1Victory, EachConditionHoldsAtItsBoundAndFailsOneBelow) {
    struct Row {
        const char* name;
        std::function<void(GameState&)> change;
    };
    const Row rows[] = {
        {"Wood 5999", [](GameState& s) { s.Wood = 5999; }},
        {"Stone 3999", [](GameState& s) { s.Stone = 3999; }},
        {"dolmen nobody's", [](GameState& s) { s.MonumentOwner[0] = 0; }},
        {"dolmen rival lord 1's", [](GameState& s) { s.MonumentOwner[0] = 2; }},
        {"ruins guarded", [](GameState& s) { s.RuinsCleared = F; }},
        {"ruins cleared as 1", [](GameState& s) { s.RuinsCleared = Bool16{1}; }},
        {"outlaw band 2 left", [](GameState& s) { s.OutlawArmyOn[1] = T; }},
        {"outlaw band 3 as 1", [](GameState& s) { s.OutlawArmyOn[2] = Bool16{1}; }},
    };
    Stage1Scenario scenario;
    {
        GameState state = OnTheGoal();
        FakeScenarioView view(Stage1Data());
        scenario.CheckStageVictory(state, view);
        EXPECT_TRUE(view.Called("ShowObjectives")) << "on every bound";
        EXPECT_EQ(state.Wood, 6000);
        EXPECT_EQ(state.Stone, 4000);
    }
    for (const Row& r : rows) {
        GameState state = OnTheGoal();
        r.change(state);
        FakeScenarioView view(Stage1Data());
        scenario.CheckStageVictory(state, view);
        EXPECT_FALSE(view.Called("ShowObjectives")) << r.name;
    }
    // The objectives screen judges its three lines by the same tests.
    const ObjectiveRules* rules = Stage1Data().Objectives;
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->LineEntries, (std::array<int16_t, kObjectiveLineCount>{36, 37, 38, 39, 40, 41}));
    const auto holding = ObjectivesHolding(rules, OnTheGoal(), StageTutorialHooks{});
    EXPECT_TRUE(
        std::all_of(holding.begin(), holding.begin() + rules->Tested, [](bool line) { return line; }));
}

// ---- The scout

// The scout's targets lie in the holder: with rival lord 1 holding the dolmen, a won target 1 makes the
// ancient dolmen the player's without a flag and leaves the dolmen, its owner and his flag as they were.
TEST(Stage1Scout, AWonTargetLeavesTheDolmenAndItsRivalFlag) {
    GameState state;
    FakeScenarioView view(Stage1Data());
    Stage1Scenario scenario;
    test::QuietLog log;
    state.MonumentOwner[0] = 2;
    RaiseFlag(view, MapControl::EFlagImg1, 1, Map(MapControl::DolmenImg1));
    const MapRect rivalFlag = view.ObjectRect(Map(MapControl::EFlagImg1, 1));
    state.Random.SetClock([] { return test::kScoutClock; });
    state.Random.Seed(test::SeedRolling(130));
    state.ScoutTarget = 1;
    state.ScoutState = 0;
    scenario.ResolveScoutMission(state, view, log);
    EXPECT_EQ(state.MonumentOwner[1], 1) << "the ancient dolmen";
    EXPECT_EQ(state.MonumentOwner[0], 2);
    EXPECT_TRUE(view.IsShown(Map(MapControl::EFlagImg1, 1)));
    EXPECT_EQ(view.ObjectRect(Map(MapControl::EFlagImg1, 1)), rivalFlag);
    EXPECT_FALSE(view.IsShown(Map(MapControl::FlagImg, 1)));
    EXPECT_EQ(state.ScoutState, 200);
}

} // namespace
} // namespace thornmere
