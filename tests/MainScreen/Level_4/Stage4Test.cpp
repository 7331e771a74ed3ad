// Stage 4: its first save against its start values at each difficulty, its waypoint graph and marker list,
// the castle's entry, the map after a load, the goal with the debug button, and the scout on its targets.

#include "support/ArmyWalkFakes.h"
#include "support/FakeScenarioView.h"
#include "support/MarkerClicks.h"
#include "support/RecordingMap.h"
#include "support/RecordingSitesView.h"
#include "support/ScoutRolls.h"
#include "support/Stage4ExpectedStart.h"
#include "support/StageStart.h"

#include "Level_4/Stage4Data.h"
#include "Level_4/Stage4Scenario.h"
#include "common/CodecTestSupport.h"
#include "core/SaveRecord.h"
#include "map/MapSites.h"
#include "scenario/ScenarioShared.h"
#include "stages/StageMarkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::RecordingWalkView;

// Drives the stage 4 scenario against recording fakes and compares the game state and the fake map
// with values written out here. The setups differ in how much they share. StageStart plays a whole
// stage start and keeps its save folder, state and view. Stage4Walks keeps one state and one view
// for all rows of a test, so its loops reset what the last row left before they click. The
// restore, goal and scout tests build a fresh state and view for each case, so nothing carries
// over between them.
constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

// ---- The first save

struct StageStart : test::StageStart<Stage4Scenario> {
    // Binds the shared start to stage 4's data, so a test picks only difficulty and seed. The
    // start runs in the constructor, and tests read its results from folder, state and view
    // afterwards.
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage4Scenario>(Stage4Data(), difficulty, seed) {}
};

// The parameter is the difficulty the stage is started with.
class Stage4FirstSave : public ::testing::TestWithParam<int> {};

// Checks the same start three ways: the decoded save field by field, the raw bytes against an
// encoded expectation, and the live state. The seed passed to ExpectStage4Start must be the one
// given to StageStart, as the expected state is worked out for that seed.
TEST_P(Stage4FirstSave, HoldsTheStartValuesByteForByte) {
    const int difficulty = GetParam();
    const StageStart start(difficulty, 4711U);
    const std::vector<uint8_t> bytes = start.folder.Get("Save Game/FirstSave.s4_");
    // The size has to be right before anything else. The mismatch call below takes no end for the
    // second range, so it reads as many expected bytes as the save holds.
    ASSERT_EQ(bytes.size(), kSaveRecordSize);
    const auto saved = DecodeSaveRecord(bytes);
    // Stops the test here on a failed decode, since reading through an empty optional is
    // undefined.
    ASSERT_TRUE(saved.has_value());
    const SavedState expected = test::ExpectStage4Start(difficulty, 4711U);

    // The values a player sees first, by name, then every byte.
    EXPECT_EQ(saved->ArmySize1, 108);
    EXPECT_EQ(saved->MonumentOwner, expected.MonumentOwner);
    EXPECT_EQ(saved->BuiltFlags, expected.BuiltFlags);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its own arguments.
    EXPECT_EQ(saved->OutlawArmyOn, (std::array<Bool16, 3>{F, F, F}));
    EXPECT_EQ(saved->Rival1.RivalAlive, F);
    EXPECT_EQ(saved->Rival2.RivalAlive, F);
    EXPECT_EQ(saved->Gold, expected.Gold);
    EXPECT_EQ(saved->NeutralUnits, expected.NeutralUnits);
    const SaveRecord expectedBytes = CopyStateToSaveRecord(expected);
    // For equal records mine is the end of the save. Otherwise its distance from the beginning is
    // the offset printed on failure, which leads to the field that differs.
    const auto [mine, theirs] = std::mismatch(bytes.begin(), bytes.end(), expectedBytes.begin());
    EXPECT_EQ(mine, bytes.end()) << "first differing byte at offset " << (mine - bytes.begin());
    // The cast compares only the SavedState part of the live state. Values outside that part, if
    // they matter, need a check of their own.
    EXPECT_EQ(static_cast<const SavedState&>(start.state), expected);
    // Difficulties 1, 2 and 3 pick 60, 80 and 95 through the index difficulty - 1. The range test
    // comes first because difficulty 0 would otherwise index the array at -1; it expects 0.
    const uint8_t threshold =
        difficulty >= 1 && difficulty <= 3 ? std::array<uint8_t, 3>{60, 80, 95}[difficulty - 1] : 0;
    EXPECT_EQ(start.state.TradeDiplomacyThreshold, threshold);
}

// 0 lies outside the range 1 to 3 and covers a start without a regular difficulty, where the
// expected threshold is 0.
INSTANTIATE_TEST_SUITE_P(Difficulties, Stage4FirstSave, ::testing::Values(1, 2, 3, 0));

// The stronghold and, over the castle's marker, the castle site that the start flashes once.
TEST(Stage4SetUp, TheMapOpensOnTheStrongholdWithCamp1AtTheGate) {
    StageStart start(2, 99U);
    FakeScenarioView& view = start.view;
    EXPECT_EQ(view.scrolledTo, (MapPoint{-250, -450}));
    EXPECT_EQ(view.Object(Map(MapControl::WarBuilding)).picture, static_cast<int>(MapPicture::BunkerRes));
    const MapObject castleSite = StageObject("WarBuilding1_2");
    EXPECT_EQ(view.ObjectRect(castleSite), (MapRect{818, 1001, 35, 38}));
    EXPECT_TRUE(view.Called("Flash WarBuilding1_2"));
    // The stronghold itself must not flash. This check also relies on Called matching the whole
    // entry, because the recorded flash of WarBuilding1_2 begins with the same text.
    EXPECT_FALSE(view.Called("Flash WarBuilding"));
    EXPECT_EQ(start.state.ArmyMarker1, MapMarker::Waypoint(2));
    // The camp is placed relative to the gate's marker, with the same left edge and 25 higher, so
    // the test reads both rectangles instead of fixing coordinates.
    const MapRect gate = view.ObjectRect(Map(MapControl::WalkTo, 2));
    const MapRect camp = view.ObjectRect(Map(MapControl::ArmyCampImg, 1));
    EXPECT_EQ(camp.left, gate.left);
    EXPECT_EQ(camp.top, gate.top - 25);
    EXPECT_TRUE(view.IsShown(Map(MapControl::ArmyCampImg, 1)));
}

// Nothing else of the map lies over the castle site, so the pointer and a click reach it.
TEST(Stage4Map, NoSiteCoversTheCastleSite) {
    const MapObject castleSite = StageObject("WarBuilding1_2");
    // Stays all zero if the layout has no entry for the castle site. The width check after the
    // loop then stops the test, which would otherwise compare every place with an empty rectangle.
    MapRect site{};
    for (const MapPlacement& place : Stage4Data().Layout)
        if (place.object == castleSite) site = place.rect;
    ASSERT_GT(site.width, 0);
    // The comparisons are strict, so rectangles that only share an edge do not overlap. With a at
    // left 10 and width 5 and b at left 15, the test 15 < 15 fails and the answer is false.
    const auto overlaps = [](MapRect a, MapRect b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    for (const MapPlacement& place : Stage4Data().Layout) {
        // The site would overlap itself, and the map surface is the ground that the places lie on.
        // Every other entry of the layout has to stay clear of the site.
        if (place.object == castleSite || place.object.control == MapControl::MapSurface) continue;
        EXPECT_FALSE(overlaps(place.rect, site)) << MapObjectName(place.object);
    }
}

// ---- The waypoint graph

TEST(Stage4Graph, EachMarkerOffersExactlyItsNeighbours) {
    // The markers shown for an army on each waypoint.
    const std::map<uint8_t, std::vector<uint8_t>> shown = {
        {1, {2}},       {2, {3, 7}},    {3, {2, 4}},    {4, {3, 5}},
        {5, {4, 6}},    {6, {5}},       {7, {2, 8}},    {8, {7, 9}},
        {9, {8, 10}},   {10, {9, 11}},  {11, {10, 12}}, {12, {11, 13}},
        {13, {12, 14}}, {14, {13, 15}}, {15, {14, 16}}, {16, {15, 17}},
        {17, {16, 18}}, {18, {17, 19}}, {19, {18, 20}}, {20, {19, 21}},
        {21, {20, 22}}, {22, {21, 23}}, {23, {22, 24}}, {24, {23, 25, 28, 29}},
        {25, {24, 26}}, {26, {25, 27}}, {27, {26}},     {28, {24}},
        {29, {24, 30}}, {30, {29, 31}}, {31, {30, 32}}, {32, {31, 33, 43}},
        {33, {32, 34}}, {34, {33, 35}}, {35, {34, 36}}, {36, {35, 37, 39}},
        {37, {36, 38}}, {38, {37}},     {39, {36, 40}}, {40, {39, 41}},
        {41, {40, 42}}, {42, {41}},     {43, {32, 44}}, {44, {43, 45}},
        {45, {44, 46}}, {46, {45, 47}}, {47, {46}},     {62, {}},
    };
    GameState state;
    Stage4Scenario scenario;
    FakeScenarioView view(Stage4Data());
    // The table above has 48 entries, waypoints 1 to 47 and 62. The count must agree, or a row
    // added to the graph would go untested by the loop. Links run both ways except at the castle:
    // 1 offers 2, but 2 offers only 3 and 7.
    ASSERT_EQ(scenario.Graph().Rows().size(), 48U);
    for (const auto& [waypoint, expected] : shown) {
        SCOPED_TRACE("army on " + std::to_string(waypoint));
        // A second army's markers replace the first's.
        scenario.ShowReachableWaypoints(state, view, MapMarker::Waypoint(24));
        scenario.ShowReachableWaypoints(state, view, MapMarker::Waypoint(waypoint));
        std::vector<uint8_t> visible = view.VisibleMarkers();
        // The view's order does not matter here, but the comparison of vectors does depend on
        // order, so the expected lists are written in ascending order too.
        std::sort(visible.begin(), visible.end());
        EXPECT_EQ(visible, expected);
    }
    // A parking marker offers nothing.
    scenario.ShowReachableWaypoints(state, view, MapMarker::EmptyOf(2));
    EXPECT_TRUE(view.VisibleMarkers().empty());
}

// The stages that play stage 4's marker procedures each give their list; the procedures go over it alone.
TEST(Stage4Graph, EachStageHidesTheMarkersOfItsOwnList) {
    // A stage number and the waypoints its list must hide, ascending, as they are collected in
    // that order below.
    struct Row {
        uint8_t stage;
        std::vector<uint8_t> hidden;
    };
    std::vector<uint8_t> oneTo47(47);
    std::iota(oneTo47.begin(), oneTo47.end(), uint8_t{1});
    // Takes the first 42 entries, waypoints 1 to 42, and the loop then adds 50 to 54. Stages 14
    // and 15 thus leave 43 to 49 alone.
    std::vector<uint8_t> without43To49(oneTo47.begin(), oneTo47.begin() + 42);
    for (uint8_t waypoint = 50; waypoint <= 54; ++waypoint) without43To49.push_back(waypoint);
    const Row rows[] = {{1, oneTo47}, {4, oneTo47}, {14, without43To49}, {15, without43To49}};
    for (const Row& r : rows) {
        SCOPED_TRACE("stage " + std::to_string(r.stage));
        StageData data = Stage4Data();
        // Only the marker list is exchanged; the rest stays stage 4's data. It has to happen
        // before the scenario and the view are built from this data.
        data.Markers = StageMarkersOf(r.stage);
        Stage4Scenario scenario(data);
        FakeScenarioView view(data);
        // Shows all 62 markers first. A marker missing from the stage's list stays visible and one
        // too many disappears, so the collected list catches both errors.
        for (uint8_t waypoint = 1; waypoint <= 62; ++waypoint)
            view.SetObjectVisible(Map(MapControl::WalkTo, waypoint), true);
        scenario.HideMarkers(view);
        std::vector<uint8_t> hidden;
        for (uint8_t waypoint = 1; waypoint <= 62; ++waypoint) {
            if (!view.IsObjectVisible(Map(MapControl::WalkTo, waypoint))) hidden.push_back(waypoint);
        }
        EXPECT_EQ(hidden, r.hidden);
    }
    EXPECT_TRUE(StageMarkersOf(13).empty()) << "every waypoint of its graph";
}

// Each row gives the waypoint walked to, the one the army comes from and the direction code
// expected. The same target has several codes: 24 gives 5 from 23, but 1 from 29.
TEST(Stage4Graph, DirectionsByTheWaypointTheArmyComesFrom) {
    struct Row {
        uint8_t to, from, code;
    };
    // The rule's neighbour, its "then" overrides, and a marker the rule does not name.
    const Row rows[] = {
        {2, 1, 2},   {2, 3, 1},   {2, 7, 6},   {24, 23, 5}, {24, 29, 1}, {24, 28, 6}, {24, 25, 2},
        {32, 31, 6}, {32, 43, 7}, {32, 33, 3}, {36, 35, 6}, {36, 39, 7}, {36, 37, 1}, {1, 2, 5},
    };
    Stage4Scenario scenario;
    for (const Row& r : rows) {
        // The last argument is the direction the army has now. It is 0 here, a value no row
        // expects, so a match can only come from the graph's rule.
        EXPECT_EQ(scenario.Graph().WalkDirectionTo(r.to, MapMarker::Waypoint(r.from), 0), r.code)
            << int{r.from} << " -> " << int{r.to};
    }
    // Where no other neighbour leads, an unknown start leaves the direction as it was.
    for (const uint8_t end : {1, 6, 28, 38, 42, 47})
        EXPECT_EQ(scenario.Graph().WalkDirectionTo(end, MapMarker::EmptyOf(1), 4), 4) << int{end};
}

// ---- The castle's entry

class Stage4Walks : public test::MarkerClicks<Stage4Scenario> {
  protected:
    // The base class supplies state_, view_ and Click(from, to), which sets camp 1 on the first
    // waypoint and clicks the marker of the second.
    Stage4Walks() : MarkerClicks(Stage4Data(), 1234.5) {}
};

// With a built level that has room, camp 1 walks in and becomes the garrison. 1200 soldiers fit
// the stronghold and 1600 fit no level. Each built level that refuses adds its own hint 26, so
// five levels give five hints, while a castle with nothing built refuses without a hint. A siege
// countdown of 3 refuses even 10 soldiers, with hint 27.
TEST_F(Stage4Walks, TheCastleAdmitsByItsLevelsAndTheArmysSize) {
    enum Level { Keep, Bailey, Fort, Stronghold, Castle };
    struct Row {
        std::vector<int> levels;
        int16_t soldiers;
        uint8_t siege;
        bool admitted;
        std::vector<int16_t> hints; // table 4
    };
    const Row rows[] = {
        {{Stronghold}, 1200, 200, true, {}},
        {{Stronghold, Castle}, 1200, 200, true, {}},
        {{Stronghold}, 1600, 200, false, {26}},
        {{Stronghold, Castle}, 1600, 200, false, {26, 26}},
        {{Keep, Bailey, Fort, Stronghold, Castle}, 1600, 200, false, {26, 26, 26, 26, 26}},
        {{}, 10, 200, false, {}},
        {{Stronghold}, 10, 3, false, {27}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.soldiers) + " soldiers, " + std::to_string(r.levels.size()) +
                     " levels");
        // All levels are cleared because the state is shared between rows; a level left over from
        // the row before would add a hint or admit the army.
        state_.BuiltFlags.fill(F);
        // The five levels lie in a row in BuiltFlags from index 5, so Keep is 5, Stronghold 8 and
        // Castle 9. The order of the enum must follow that layout.
        for (const int level : r.levels) state_.BuiltFlags[5U + level] = T;
        state_.ArmySize1 = r.soldiers;
        state_.Rival1SiegeCountdown = r.siege;
        // Set to none, so that a 1 after the click comes from this row.
        state_.GarrisonArmy = 0;
        view_.hints.clear();
        view_.armyTimer = false;
        Click(2, 1);
        EXPECT_EQ(view_.armyTimer, r.admitted);
        EXPECT_EQ(state_.GarrisonArmy, r.admitted ? 1 : 0);
        if (r.admitted) {
            EXPECT_EQ(state_.WalkDirection, 5);
        }
        std::vector<int16_t> hints;
        // Only the entry is compared; the table number of the hint is dropped.
        for (const TableText text : view_.hints) hints.push_back(text.Entry);
        EXPECT_EQ(hints, r.hints);
    }
}

// The dolmen is monument 0 and is claimed by walking to waypoint 27. The scout's target 1 stands
// for monument 1, so the claim must leave both the mission's state and its target as they were.
TEST_F(Stage4Walks, TheDolmenIsTakenOnceAndLeavesTheScoutsMissionRunning) {
    state_.MonumentOwner[0] = 0;
    state_.ScoutState = 3;
    state_.ScoutTarget = 1; // the ancient dolmen, not this one
    Click(26, 27);
    EXPECT_EQ(state_.MonumentOwner[0], 1);
    EXPECT_TRUE(view_.map.IsShown(Map(MapControl::FlagImg, 1)));
    EXPECT_TRUE(view_.map.Called("Flash DolmenImg1"));
    EXPECT_EQ(state_.ScoutState, 3);
    EXPECT_EQ(state_.ScoutTarget, 1);
}

TEST_F(Stage4Walks, EnemiesHoldTheirWaypointsUntilTheyAreGone) {
    struct Row {
        uint8_t from, to, enemyKind;
        // Puts the enemy on its waypoint or takes it away. For the ruins the flag is inverted:
        // they are held while RuinsCleared is false.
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
        for (const bool held : {true, false}) {
            SCOPED_TRACE(std::to_string(r.to) + (held ? " held" : " free"));
            // Frees every waypoint first, so only the enemy of this row can stop the walk.
            state_.OutlawArmyOn.fill(F);
            state_.RebelArmyOn.fill(F);
            state_.RuinsCleared = T;
            r.hold(state_, held);
            // With 0 beforehand, the kind found after the click shows whether an enemy was met:
            // its own number when held, still 0 when free.
            state_.EnemyKind = 0;
            view_.events.clear();
            view_.armyTimer = false;
            // Declines the attack, so a held waypoint leaves the camp where it started and no
            // battle begins.
            view_.answers.push_back(EventAnswer::No);
            Click(r.from, r.to);
            EXPECT_EQ(view_.armyTimer, !held);
            EXPECT_EQ(state_.EnemyKind, held ? r.enemyKind : 0);
            EXPECT_EQ(state_.ArmyWaypoint1, held ? r.from : r.to);
            // A free walk asks nothing and leaves its answer in the queue; it is dropped here so
            // that it cannot answer a later row.
            view_.answers.clear();
        }
    }
}

// Windmill 2 offers its menu to an army on waypoint 32; windmill 3, off this map, to none; windmill 1 keeps
// the shared menu.
TEST(Stage4Sites, WindmillMenusOpenFromTheirWaypoints) {
    // The results mean different things. No entry at all leaves a windmill to the shared menu,
    // while an entry with waypoint 0 replaces that menu and matches no waypoint an army can stand
    // on.
    const WaypointEventTable table = Stage4Scenario().MarkerEvents();
    EXPECT_EQ(FindWindmillMenu(table, 1), nullptr);
    ASSERT_NE(FindWindmillMenu(table, 2), nullptr);
    EXPECT_EQ(FindWindmillMenu(table, 2)->waypoint, 32);
    ASSERT_NE(FindWindmillMenu(table, 3), nullptr);
    EXPECT_EQ(FindWindmillMenu(table, 3)->waypoint, 0);
}

// Villages 2 and 3 offer their menus to an army on waypoints 37 and 53, the first of camps 1 to 3 there
// becoming the attacker; an army on the other village's waypoint opens neither button.
TEST(Stage4Sites, Villages2And3OfferTheirMenusToAnArmyOn37And53) {
    struct Row {
        uint8_t village;
        // The waypoints of camps 1 to 3, with 0 for a camp that is on none. In the first row camps
        // 2 and 3 both stand on 37, and the lower number, 2, becomes the attacker.
        std::array<uint8_t, 3> campWaypoints;
        uint8_t attacker; // 0: no menu
    };
    const Row rows[] = {
        {2, {0, 37, 37}, 2},
        {3, {53, 0, 53}, 1},
        {2, {53, 0, 0}, 0},
        {3, {0, 37, 0}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "village " << int{r.village} << " attacker " << int{r.attacker});
        StageStart start(2, 99U);
        GameState& s = start.state;
        s.VillageState = {200, 200, 200};
        // No army is selected beforehand, so the value after the click is the attacker the menu
        // chose, or still 0.
        s.SelectedArmy = 0;
        s.ArmyWaypoint1 = r.campWaypoints[0];
        s.ArmyWaypoint2 = r.campWaypoints[1];
        s.ArmyWaypoint3 = r.campWaypoints[2];
        test::RecordingSitesView view;
        test::RecordingTutorial tutorial;
        // Gives the village a known place to put the buttons by. From left 400 and top 300 they
        // are expected at 370 and 420, both at top 270.
        view.places[MapObjectName(Map(MapControl::VillageImg, r.village))] = MapRect{400, 300, 50, 40};
        VillageImg_MouseDown(s, view, tutorial, r.village, 2);
        EXPECT_EQ(s.SelectedArmy, r.attacker);
        // The numbers in these names do not mean villages 1 and 2: the same two buttons serve
        // whichever village was clicked.
        const auto& attack = view.Button(SmallButton::Village1Pic);
        const auto& plunder = view.Button(SmallButton::Village2Pic);
        EXPECT_EQ(attack.visible, r.attacker != 0);
        EXPECT_EQ(plunder.visible, r.attacker != 0);
        if (r.attacker != 0) {
            EXPECT_EQ((std::array{attack.left, attack.top}), (std::array<int16_t, 2>{370, 270}));
            EXPECT_EQ((std::array{plunder.left, plunder.top}), (std::array<int16_t, 2>{420, 270}));
        }
    }
}

// ---- The map after a load

struct Load {
    // A new Load stands for a game just loaded: the test sets the saved values in state, calls
    // Restore and then looks at the view.
    GameState state;
    FakeScenarioView view{Stage4Data()};
    Stage4Scenario scenario;

    // Runs the two passes in order, 1 and then 2, so a test sees the outcome of the whole restore
    // and does not depend on which pass did the work.
    void Restore() {
        scenario.RestoreArmyPositions(state, view, 1);
        scenario.RestoreArmyPositions(state, view, 2);
    }
    // Looks at element 1 of the given kind of flag and returns 1 or 0, to compare directly with
    // the numbers in a test's rows.
    int Shown(MapControl flags) { return view.IsShown(Map(flags, 1)) ? 1 : 0; }
};

// Owner 0 leaves no flag, 1 the player's, 2 the first rival's and 3 the second rival's. All three
// are raised before the restore, so it must also take down those that do not belong.
TEST(Stage4Restore, TheDolmensFlagFollowsItsOwner) {
    struct Row {
        uint8_t owner;
        int player, rival1, rival2;
    };
    for (const Row r : {Row{0, 0, 0, 0}, Row{1, 1, 0, 0}, Row{2, 0, 1, 0}, Row{3, 0, 0, 1}}) {
        Load load;
        // The game before the load showed a flag of each owner.
        for (const MapControl flags : {MapControl::FlagImg, MapControl::EFlagImg1, MapControl::EFlagImg2})
            RaiseFlag(load.view, flags, 1, Map(MapControl::DolmenImg1));
        load.state.MonumentOwner[0] = r.owner;
        load.Restore();
        EXPECT_EQ(load.Shown(MapControl::FlagImg), r.player) << int{r.owner};
        EXPECT_EQ(load.Shown(MapControl::EFlagImg1), r.rival1) << int{r.owner};
        EXPECT_EQ(load.Shown(MapControl::EFlagImg2), r.rival2) << int{r.owner};
    }
    // An owner the game does not know changes no flag.
    Load load;
    RaiseFlag(load.view, MapControl::EFlagImg1, 1, Map(MapControl::DolmenImg1));
    load.state.MonumentOwner[0] = 4;
    load.Restore();
    EXPECT_EQ(load.Shown(MapControl::EFlagImg1), 1);
    EXPECT_EQ(load.Shown(MapControl::FlagImg), 0);
}

// The second restore must place the flag afresh from the dolmen. If it moved the flag from where
// it already stood, the flag would end up more than 35 above.
TEST(Stage4Restore, TwoLoadsLeaveOneFlagOverTheDolmen) {
    Load load;
    load.state.MonumentOwner[0] = 1;
    load.Restore();
    load.Restore();
    const MapRect dolmen = load.view.ObjectRect(Map(MapControl::DolmenImg1));
    const MapRect flag = load.view.ObjectRect(Map(MapControl::FlagImg, 1));
    EXPECT_EQ(flag.left, dolmen.left);
    EXPECT_EQ(flag.top, dolmen.top - 35);
    EXPECT_EQ(load.Shown(MapControl::FlagImg), 1);
}

// 30 is the highest health that still shows the skull. It stands with its left edge at the middle
// of the village's width and its top level with the village's.
TEST(Stage4Restore, TheSkullStandsOverVillage1AtHealth30AndGoesAt31) {
    for (const int16_t health : {30, 31}) {
        Load load;
        load.state.Health = health;
        load.Restore();
        const MapObject skull = Map(MapControl::ScullImg, 1);
        EXPECT_EQ(load.view.IsShown(skull), health == 30) << health;
        if (health == 30) {
            const MapRect village = load.view.ObjectRect(Map(MapControl::VillageImg, 1));
            EXPECT_EQ(load.view.ObjectRect(skull).left, village.left + village.width / 2);
            EXPECT_EQ(load.view.ObjectRect(skull).top, village.top);
        }
    }
}

// The test never sets GarrisonArmy: the restore has to work it out from camp 1 standing on
// waypoint 1, the castle. The garrison image must then be on show.
TEST(Stage4Restore, ACampInTheCastleIsItsGarrison) {
    Load load;
    load.state.ArmyExists1 = T;
    load.state.ArmyWaypoint1 = 1;
    load.state.ArmyWaypoint2 = 0;
    load.Restore();
    EXPECT_EQ(load.state.GarrisonArmy, 1);
    EXPECT_EQ(load.state.ArmyMarker1, MapMarker::Waypoint(1));
    EXPECT_EQ(load.state.ArmyMarker2, MapMarker::EmptyOf(1)) << "every absent camp parks on WalkToEmpty1";
    EXPECT_TRUE(load.view.IsShown(Map(MapControl::GarisonImg)));
    EXPECT_FALSE(load.view.IsShown(Map(MapControl::ArmyCampImg, 2)));
}

// ---- The goal

// The state of the debug "Victory" button: every goal value on its bound.
GameState OnTheGoal() {
    // The values come from the scenario's own goal setter, not from numbers repeated here, so the
    // first check below proves that setter and victory check agree.
    GameState state;
    Stage4Scenario().SetStageGoalValues(state);
    return state;
}

// Each row spoils one value of a state that otherwise wins, so a missing victory can only be due
// to that value. Crops at 8499 fail because the goal is 8500. A goal that is lowered in the
// scenario breaks its row, and the row then has to follow.
TEST(Stage4Victory, EachConditionHoldsAtItsBoundAndFailsOneBelow) {
    struct Row {
        const char* name;
        std::function<void(GameState&)> oneBelow;
    };
    const Row rows[] = {
        {"Rival1Relation", [](GameState& s) { s.Rival1Relation = 99; }},
        {"Rival2Relation", [](GameState& s) { s.Rival2Relation = 99; }},
        {"Crops", [](GameState& s) { s.Crops = 8499; }},
        {"Cattle", [](GameState& s) { s.Cattle = 2999; }},
        {"BowStock", [](GameState& s) { s.ArmouryStock.BowStock = 499; }},
        {"ClubStock", [](GameState& s) { s.ArmouryStock.ClubStock = 299; }},
        {"SwordStock", [](GameState& s) { s.ArmouryStock.SwordStock = 199; }},
        {"ChainMailStock", [](GameState& s) { s.ArmouryStock.ChainMailStock = 199; }},
        {"ScienceLevel", [](GameState& s) { s.ScienceLevel = 3; }},
        {"one relation only", [](GameState& s) { s.Rival2Relation = 0; }},
    };
    Stage4Scenario scenario;
    {
        // The winning case comes first and gives the rows their meaning: a check that never
        // reported a victory would pass all of them.
        GameState state = OnTheGoal();
        FakeScenarioView view(Stage4Data());
        scenario.CheckStageVictory(state, view);
        EXPECT_TRUE(view.Called("ShowObjectives")) << "on every bound";
    }
    for (const Row& r : rows) {
        GameState state = OnTheGoal();
        r.oneBelow(state);
        // A new view for each row, as a recorded ShowObjectives call would otherwise still be
        // found.
        FakeScenarioView view(Stage4Data());
        scenario.CheckStageVictory(state, view);
        EXPECT_FALSE(view.Called("ShowObjectives")) << r.name;
    }
}

// ---- The scout

// The scout's three targets stand off the stage-4 map: a won target becomes the player's without a flag, and
// the dolmen keeps its owner and its flag where it stands.
TEST(Stage4Scout, AWonTargetChangesItsOwnerAndLeavesTheDolmensFlag) {
    // A seed that makes the scout's roll come out at 130, which wins for each of the three
    // targets.
    const uint32_t winning = test::SeedRolling(130);
    for (const uint8_t target : {1, 2, 3}) {
        SCOPED_TRACE("target " + std::to_string(target));
        GameState state;
        FakeScenarioView view(Stage4Data());
        Stage4Scenario scenario;
        test::QuietLog log;
        state.MonumentOwner[0] = 1;
        RaiseFlag(view, MapControl::FlagImg, 1, Map(MapControl::DolmenImg1));
        const MapRect dolmenFlag = view.ObjectRect(Map(MapControl::FlagImg, 1));
        // The clock is fixed and the generator seeded before the mission is resolved, so the roll
        // can be repeated on every run.
        state.Random.SetClock([] { return test::kScoutClock; });
        state.Random.Seed(winning);
        state.ScoutTarget = target;
        state.ScoutState = 0;
        scenario.ResolveScoutMission(state, view, log);
        // Turns a target into its index in MonumentOwner: target 1 is monument 1, target 2 is 7
        // and target 3 is 3. Index 0, the dolmen, is not among them.
        const std::array<uint8_t, 3> places = {1, 7, 3}; // ancient dolmen, statue, chapel
        EXPECT_EQ(state.MonumentOwner[places[target - 1U]], 1);
        EXPECT_EQ(state.MonumentOwner[0], 1);
        EXPECT_EQ(view.ObjectRect(Map(MapControl::FlagImg, 1)), dolmenFlag);
        EXPECT_TRUE(view.IsShown(Map(MapControl::FlagImg, 1)));
        // Flag 1 is the dolmen's, so the flags checked for targets 1 to 3 are 2 to 4, and none of
        // them may appear.
        EXPECT_FALSE(view.IsShown(Map(MapControl::FlagImg, static_cast<uint8_t>(target + 1))));
        EXPECT_EQ(state.ScoutState, 200);
    }
}

} // namespace
} // namespace thornmere
