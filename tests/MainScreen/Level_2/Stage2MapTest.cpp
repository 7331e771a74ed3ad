// Stage 2's map: its waypoint graph, the walks along it, the restore of a loaded game's camps, flags and
// skulls, its animations and where an army raised at the outpost stands.

#include "support/FakeScenarioView.h"

#include "Level_2/Stage2Scenario.h"
#include "map/ArmyWalk.h"
#include "scenario/ScenarioShared.h"
#include "support/ArmyWalkFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace thornmere {
namespace {

using test::FakeObject;
using test::FakeScenarioView;
using test::RecordingWalkView;

// Checks the stage's waypoint table and the code that places camps, flags and skulls by it. The
// graph tests read links, marker places and directions straight from the scenario, and one test
// drives an ArmyWalk over each link with its timer ticked by hand. The restore tests fill a saved
// state, run the two restore modes in order and read back what the fake view shows. Each test
// builds its own state and scenario, so none depends on another having run.
constexpr Bool16 T = Bool16::True();

// ---- The graph

TEST(Stage2Graph, EachWaypointOffersTheNeighboursOfItsChains) {
    const Stage2Scenario scenario;
    const WaypointGraph& graph = scenario.Graph();
    // The waypoints are numbered 1 to 81, so row counts and the limit tested after a load both
    // rest on this size.
    ASSERT_EQ(graph.Rows().size(), 81U);
    GameState state;
    struct Row {
        uint8_t waypoint;
        std::vector<uint8_t> shown;
    };
    // The rows cover the junctions with three neighbours, such as 15 and 44, the dead ends with
    // one, such as 22 and 81, and plain links on either side of a junction.
    const Row rows[] = {
        {1, {2}},           {2, {3}}, // the castle offers the gate; the gate never the castle
        {15, {14, 16, 23}}, {28, {27, 29, 37}}, {38, {37, 39, 57}}, {44, {43, 45, 50}}, {61, {60, 62, 71}},
        {22, {21}},         {36, {35}},         {49, {48}},         {56, {55}},         {70, {69}},
        {81, {80}},         {10, {9, 11}},      {37, {28, 38}},     {57, {38, 58}},     {71, {61, 72}},
    };
    for (const Row& row : rows) {
        std::vector<uint8_t> shown = graph.Reachable(row.waypoint, state);
        // Only the set of neighbours matters here, not the order in which the table lists them.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, row.shown) << int{row.waypoint};
    }
    // No castle level or garrison opens the castle from the gate.
    state.BuiltFlags.fill(T);
    // Even with all the building flags set the gate leads only to 3, so the way from the castle is
    // one-way on this map.
    EXPECT_EQ(graph.Reachable(2, state), (std::vector<uint8_t>{3}));
    // Every waypoint but the castle and the gate links both ways: 80 edges of a tree.
    int links = 0;
    // Linked counts a link once from each end at which it is listed.
    for (const WaypointRow& row : graph.Rows()) links += static_cast<int>(graph.Linked(row.waypoint).size());
    // A tree of 81 waypoints has 80 edges, which makes 160 entries when listed from both ends. The
    // gate does not list the castle, which leaves 159. A link entered at one end only changes this
    // sum.
    EXPECT_EQ(links, 2 * 80 - 1);
}

TEST(Stage2Graph, MarkersStandAtTheirDesignPlacesInPixels) {
    const Stage2Scenario scenario;
    const WaypointGraph& graph = scenario.Graph();
    struct Row {
        uint8_t waypoint;
        MapPoint pixels;
    };
    for (const Row& row : {Row{1, {105, 1430}}, Row{12, {606, 1100}}, Row{37, {1001, 800}},
                           Row{57, {1150, 751}}, Row{70, {2075, 835}}}) {
        EXPECT_EQ(graph.Find(row.waypoint)->marker, row.pixels) << int{row.waypoint};
    }
    // Every marker lies on the map picture, and the castle view shows map down to the bottom bar of the
    // tallest screen (1024 pixels less the bar's 15).
    const MapRect surface = scenario.MapData().Surface;
    // The castle view's y is the map's place in the window, negative when the map is scrolled up,
    // so the sum is the map's lower edge on the screen. It has to reach at least 1009.
    EXPECT_GE(surface.height + scenario.MapData().CastleView.y, 1024 - 15);
    for (const WaypointRow& row : graph.Rows()) {
        const MapRect marker = graph.MarkerRect(row.waypoint);
        EXPECT_LE(marker.left + marker.width, surface.width) << int{row.waypoint};
        EXPECT_LE(marker.top + marker.height, surface.height) << int{row.waypoint};
    }
}

TEST(Stage2Graph, ClicksSetTheTablesDirections) {
    const Stage2Scenario scenario;
    const WaypointGraph& graph = scenario.Graph();
    struct Row {
        uint8_t from;
        uint8_t to;
        // The direction the camp had before the click, which shows whether the table sets a new
        // one or leaves it.
        uint8_t before;
        uint8_t code;
    };
    // The code depends on where the camp comes from as well as where it goes: 28 is entered with 4
    // from 27, 1 from 37 and 8 from 29. The row 35 to 36 starts with 4 and must end with 3, while
    // 50 to 49 finds no match and keeps its 4.
    const Row rows[] = {
        {62, 61, 0, 5}, // untested neighbour: the otherwise code, up-left
        {23, 15, 0, 1}, // down-left
        {14, 15, 0, 6},
        {16, 15, 0, 5},
        {27, 28, 0, 4},
        {37, 28, 0, 1},
        {29, 28, 0, 8},
        {35, 36, 4, 3},
        {48, 49, 0, 7},
        {55, 56, 0, 5},
        {50, 49, 4, 4}, // from no tested marker, a dead end's
                        // click keeps the direction
        {1, 2, 0, 6},
    };
    for (const Row& row : rows) {
        // The target comes first and the starting marker second, the reverse of the row's order.
        EXPECT_EQ(graph.WalkDirectionTo(row.to, MapMarker::Waypoint(row.from), row.before), row.code)
            << int{row.from} << " -> " << int{row.to};
    }
}

// Every walk along a link ends with the camp standing within 16 pixels of the place over its new marker.
TEST(Stage2Graph, EveryWalkEndsAtItsMarker) {
    GameState state;
    Stage2Scenario scenario;
    StageTutorialHooks tutorial;
    RecordingWalkView view(state, scenario.Data());
    ArmyWalk walk(state, scenario, tutorial, view);
    state.ArmyExists1 = T;
    state.ArmySize1 = 10;
    // With the bands off and the ruins cleared, no guard stops the camp at markers such as 14 or
    // 56, where an arrival would ask for an attack instead of walking.
    state.OutlawArmyOn = {};
    state.RuinsCleared = T;
    const WaypointGraph& graph = scenario.Graph();
    for (const WaypointRow& from : graph.Rows()) {
        for (const uint8_t to : graph.Linked(from.waypoint)) {
            SCOPED_TRACE(std::to_string(from.waypoint) + " -> " + std::to_string(to));
            // Set again for each link, so that no walk depends on the moves the one before has
            // left.
            state.MovesLeft1 = 2;
            // Marker, waypoint and picture are moved together. The walk would otherwise start from
            // the place where the last link ended.
            Camp(state, 1).Marker = MapMarker::Waypoint(from.waypoint);
            Camp(state, 1).Waypoint = from.waypoint;
            StandOnMarker(view.map, 1, Camp(state, 1).Marker);
            // The camp is pressed first and the target marker clicked after it. The saved waypoint
            // changes with the click, while the picture only moves there as the timer ticks.
            walk.ArmyCampImg_MouseDown(1, 2);
            walk.WalkTo_Click(to);
            ASSERT_EQ(state.ArmyWaypoint1, to);
            // The walk ends by switching its own timer off. The limit of 500 ticks turns a walk
            // that never arrives into a failure at the next check instead of an endless loop.
            for (int tick = 0; view.armyTimer && tick < 500; ++tick) walk.ArmyTimer_Timer();
            ASSERT_FALSE(view.armyTimer);
            const MapRect camp = view.map.ObjectRect(Map(MapControl::ArmyCampImg, 1));
            const MapRect marker = graph.MarkerRect(to);
            EXPECT_LE(std::abs(camp.left - marker.left), 16);
            // A camp stands 25 pixels above its marker's top, give or take the last step. For a
            // marker at 800 the camp may end between 759 and 791.
            EXPECT_LE(std::abs(camp.top - (marker.top - 25)), 16);
        }
    }
}

// ---- After a load

struct Load {
    GameState state;
    FakeScenarioView view{Stage2Data()};
    Stage2Scenario scenario;

    Load() {
        // Three different markers, so a camp that keeps its marker can be told from one that was
        // moved.
        state.ArmyMarker1 = MapMarker::Waypoint(30);
        state.ArmyMarker2 = MapMarker::Waypoint(40);
        state.ArmyMarker3 = MapMarker::Waypoint(50);
        state.ArmyExists1 = T;
        state.ArmyWaypoint1 = 2;
        // Well above 30, the health at which skulls appear, so only the skull test sees them.
        state.Health = 80;
        // 100 is an outpost the player does not hold; 200 in the first place raises the player's
        // flag.
        state.OutpostState = {100, 100};
    }
    // A load runs mode 1 and then mode 2 on the same state and view.
    void Restore() {
        scenario.RestoreArmyPositions(state, view, 1);
        scenario.RestoreArmyPositions(state, view, 2);
    }
    // The order is the player's flag, rival lord 1's and rival lord 2's, the same as in the
    // expected rows.
    std::array<bool, 3> FlagsAt(uint8_t element) {
        return {view.IsShown(Map(MapControl::FlagImg, element)),
                view.IsShown(Map(MapControl::EFlagImg1, element)),
                view.IsShown(Map(MapControl::EFlagImg2, element))};
    }
};

TEST(Stage2Restore, CampsGoToTheirSavedMarkersOrKeepTheirsBeyondTheMap) {
    struct Row {
        uint8_t saved;
        MapMarker marker;
    };
    // Waypoint 0 parks the camp out of sight on its own parking marker. 81 is the last waypoint of
    // the map, so 82 is the first that leaves the camp on the 40 it had, still shown.
    for (const Row& row : {Row{0, MapMarker::EmptyOf(2)}, Row{62, MapMarker::Waypoint(62)},
                           Row{81, MapMarker::Waypoint(81)}, Row{82, MapMarker::Waypoint(40)}}) {
        Load load;
        load.state.ArmyWaypoint2 = row.saved;
        load.state.ArmyExists2 = row.saved == 0 ? Bool16::False() : T;
        load.Restore();
        EXPECT_EQ(load.state.ArmyMarker2, row.marker) << int{row.saved};
        EXPECT_EQ(load.view.IsShown(Map(MapControl::ArmyCampImg, 2)), row.saved != 0) << int{row.saved};
    }
}

TEST(Stage2Restore, FlagsStandOverTheirOwnSitesAndAnUnknownOwnerChangesNone) {
    struct Site {
        uint8_t monument;
        uint8_t element;
        MapObject image;
    };
    // A monument's place in MonumentOwner is not its flag's element: monument 6 has flag 3. Mixing
    // the two up would raise a flag over another site.
    const Site sites[] = {{0, 1, Map(MapControl::DolmenImg1)},
                          {1, 2, StageObject("ADolmenImg1")},
                          {6, 3, Map(MapControl::ObeliskImg1)}};
    struct Row {
        uint8_t owner;
        std::array<bool, 3> flags; // with rival lord 1's flag standing before the load
    };
    // Owner 0 takes the standing flag away, 1 raises the player's and 3 rival lord 2's. Owner 4 is
    // unknown, and its row is simply the flag that stood there before.
    for (const Row& row : {Row{0, {false, false, false}}, Row{1, {true, false, false}},
                           Row{3, {false, false, true}}, Row{4, {false, true, false}}}) {
        for (const Site& site : sites) {
            SCOPED_TRACE("owner " + std::to_string(row.owner) + ", element " + std::to_string(site.element));
            Load load;
            // Without a flag standing beforehand, owner 0 and the unknown owner would both end
            // with no flags and could not be told apart.
            load.view.CreateElement(Map(MapControl::EFlagImg1, site.element));
            load.view.SetObjectVisible(Map(MapControl::EFlagImg1, site.element), true);
            load.state.MonumentOwner[site.monument] = row.owner;
            load.Restore();
            EXPECT_EQ(load.FlagsAt(site.element), row.flags);
            if (row.owner == 1) {
                const MapRect flag = load.view.Object(Map(MapControl::FlagImg, site.element)).rect;
                const MapRect image = load.view.Object(site.image).rect;
                EXPECT_EQ(flag.left, image.left);
                EXPECT_EQ(flag.top, image.top - 35);
            }
        }
    }
    Load outpost;
    outpost.state.OutpostState = {200, 100};
    outpost.Restore();
    EXPECT_EQ(outpost.FlagsAt(4), (std::array{true, false, false}));
}

TEST(Stage2Restore, SkullsStandOverTheThreeVillagesAtHealthThirtyOrLessAndModeTwoRepeats) {
    // The limit itself counts: 30 shows the skulls and 31 does not.
    for (const int16_t health : {30, 31}) {
        Load load;
        load.state.Health = health;
        // Gives element 1 a flag of the player's, so the repeat below has one to keep.
        load.state.MonumentOwner[0] = 1;
        load.Restore();
        for (uint8_t village = 1; village <= 3; ++village)
            EXPECT_EQ(load.view.IsShown(Map(MapControl::ScullImg, village)), health == 30) << int{village};
        // Mode 2 once more leaves the same flags and skulls.
        const std::array<bool, 3> flags = load.FlagsAt(1);
        std::vector<bool> skulls;
        for (uint8_t village = 1; village <= 3; ++village)
            skulls.push_back(load.view.IsShown(Map(MapControl::ScullImg, village)));
        // Mode 2 alone, on a view that already holds its flags and skulls. A version that toggled
        // them instead of setting them would fail here.
        load.scenario.RestoreArmyPositions(load.state, load.view, 2);
        EXPECT_EQ(load.FlagsAt(1), flags);
        for (uint8_t village = 1; village <= 3; ++village)
            EXPECT_EQ(load.view.IsShown(Map(MapControl::ScullImg, village)), skulls[village - 1U]);
    }
}

// ---- Animations and new armies

TEST(Stage2Animations, AllOnEnablesExactlyTheNineTimersAndOtherNamesSwitchNothing) {
    FakeScenarioView view(Stage2Data());
    Stage2Scenario scenario;
    // These names are tried before anything is switched on, while a timer started by one of them
    // would still show up in the empty list.
    for (const char* name : {"Cave", "chapel", "hut", "wave", "fish2", ""})
        scenario.StartAnimation(view, name);
    EXPECT_TRUE(view.timers.empty());
    scenario.SetMapAnimations(view, Bool16::True());
    const std::vector<AnimationTimer> on = {
        AnimationTimer::CaveTimer,  AnimationTimer::WatterFallTimer, AnimationTimer::WindMillTimer,
        AnimationTimer::GarryTimer, AnimationTimer::GChapelTimer,    AnimationTimer::ChestTimer,
        AnimationTimer::FishTimer,  AnimationTimer::BirdTimer,       AnimationTimer::RingSelectorTimer};
    // The count together with the check of each timer proves that these nine are on and no other.
    EXPECT_EQ(view.timers.size(), on.size());
    for (const AnimationTimer timer : on) EXPECT_TRUE(view.TimerOn(timer)) << static_cast<int>(timer);
    EXPECT_FALSE(view.TimerOn(AnimationTimer::ChapelTimer));
    EXPECT_FALSE(view.TimerOn(AnimationTimer::HutTimer));
    scenario.SetMapAnimations(view, Bool16::False());
    for (const AnimationTimer timer : on) EXPECT_FALSE(view.TimerOn(timer));
}

TEST(Stage2NewArmy, AnArmyRaisedAtTheOutpostStandsOnWaypoint62) {
    GameState state;
    FakeScenarioView view(Stage2Data());
    Stage2Scenario scenario;
    state.ArmyMarker2 = MapMarker::EmptyOf(2);
    // The last argument is the site. Site 2 is tried first, because the check that nothing was
    // called needs a view no placement has touched yet.
    scenario.PlaceArmyCamp(state, view, 2, 2);
    EXPECT_EQ(state.ArmyWaypoint2, 0) << "site 2: nothing";
    EXPECT_TRUE(view.calls.empty());
    // Site 1 is the outpost, at waypoint 62. The waypoint, the marker and the picture must all
    // change together, or a later walk would start from another place than the one shown.
    scenario.PlaceArmyCamp(state, view, 2, 1);
    EXPECT_EQ(state.ArmyWaypoint2, 62);
    EXPECT_EQ(state.ArmyMarker2, MapMarker::Waypoint(62));
    const MapRect marker = scenario.Graph().MarkerRect(62);
    const FakeObject& camp = view.Object(Map(MapControl::ArmyCampImg, 2));
    EXPECT_EQ(camp.rect.left, marker.left);
    EXPECT_EQ(camp.rect.top, marker.top - 25);
    EXPECT_TRUE(camp.visible);
    EXPECT_EQ(camp.picture, static_cast<int>(MapPicture::SoldierRes2));
}

} // namespace
} // namespace thornmere
