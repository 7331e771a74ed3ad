// Stage 13's waypoint graph: every waypoint's neighbours, the two conditional links, the markers shown to a
// camp, and the walking directions against the markers' places.

#include "support/FakeScenarioView.h"

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "scenario/ScenarioShared.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace thornmere {
namespace {

using test::FakeObject;
using test::FakeScenarioView;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

using test::NoRivalLords;

// The neighbours as the map's description gives them: two, the waypoints before and after, unless listed.
std::map<int, std::set<int>> DescribedNeighbours() {
    // Starts every waypoint as a link in one chain, so 5 gets {4, 6}, then overwrites the
    // exceptions. Rows 1 and 84 must be overwritten because the chain would give them 0 and 85.
    // Where a branch leaves the chain, both sides change: 66 hangs on 61 instead of 65, so 65
    // loses 66 and 61 gains it. Rows 2 and 64 repeat the chain's values; they hold the two
    // conditional links, 2 to 1 and 64 to 65.
    std::map<int, std::set<int>> neighbours;
    for (int n = 1; n <= 84; ++n) neighbours[n] = {n - 1, n + 1};
    neighbours[1] = {2};
    neighbours[2] = {1, 3};
    neighbours[10] = {9, 11, 76};
    neighbours[25] = {24, 26, 35};
    neighbours[34] = {33};
    neighbours[35] = {25, 36};
    neighbours[53] = {52, 54, 83};
    neighbours[58] = {57, 59, 77};
    neighbours[61] = {60, 62, 66};
    neighbours[64] = {63, 65};
    neighbours[65] = {64};
    neighbours[66] = {61, 67};
    neighbours[76] = {75, 10};
    neighbours[77] = {58, 78};
    neighbours[82] = {81};
    neighbours[83] = {53, 84};
    neighbours[84] = {83};
    return neighbours;
}

// Meets both conditions at once: a built castle level opens 2 to 1, and a living rival lord opens
// 64 to 65. GarrisonArmy stays at its default, because a garrison can close the castle even when
// the level is built.
GameState EveryLinkOpen() {
    GameState state;
    state.BuiltFlags[6] = T; // the bailey
    state.Rival1.RivalAlive = T;
    return state;
}

TEST(WaypointGraph, EveryWaypointHasTheDescribedNeighbours) {
    NoRivalLords rivals;
    const Stage13Scenario scenario(Stage13Data(), rivals);
    const WaypointGraph& graph = scenario.Graph();
    // The neighbour loop asks only about the described waypoints, so this count is what catches a
    // surplus row.
    ASSERT_EQ(graph.Rows().size(), 84U);
    const GameState open = EveryLinkOpen();
    for (const auto& [waypoint, expected] : DescribedNeighbours()) {
        const auto w = static_cast<uint8_t>(waypoint);
        // Linked ignores the conditions, while Reachable applies them to a state. With every link
        // open the two must agree. Both are compared as sets, so order and duplicates don't matter
        // here.
        const std::vector<uint8_t> linked = graph.Linked(w);
        EXPECT_EQ(std::set<int>(linked.begin(), linked.end()), expected) << "waypoint " << waypoint;
        const std::vector<uint8_t> reachable = graph.Reachable(w, open);
        EXPECT_EQ(std::set<int>(reachable.begin(), reachable.end()), expected) << "waypoint " << waypoint;
    }
    EXPECT_FALSE(graph.HasWaypoint(0));
    EXPECT_FALSE(graph.HasWaypoint(85));
}

TEST(WaypointGraph, MarkersStandWhereTheMapPutsThem) {
    const WaypointGraph graph(Stage13Waypoints());
    EXPECT_EQ(graph.MarkerRect(1), (MapRect{575, 1280, 52, 25}));
    EXPECT_EQ(graph.MarkerRect(2), (MapRect{625, 1280, 52, 25}));
    EXPECT_EQ(graph.MarkerRect(65), (MapRect{1065, 620, 52, 25}));
    EXPECT_EQ(graph.MarkerRect(84), (MapRect{1615, 495, 52, 25}));
    // The exact places above touch three of these limits: waypoint 84 has the largest x, 1615, and
    // waypoints 1 and 2 have the largest y, 1280. A mistyped coordinate in another row shows up
    // here only if it leaves the box.
    for (const WaypointRow& row : graph.Rows()) {
        EXPECT_GE(row.marker.x, 140) << int{row.waypoint};
        EXPECT_LE(row.marker.x, 1615) << int{row.waypoint};
        EXPECT_GE(row.marker.y, 155) << int{row.waypoint};
        EXPECT_LE(row.marker.y, 1280) << int{row.waypoint};
    }
}

// ---- The markers a right-clicked camp sees

struct Reach {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores, or GoogleTest rejects the suite.
    const char* name;
    uint8_t waypoint;
    // Changes the state before the click; nullptr leaves it as the test body prepared it.
    std::function<void(GameState&)> setUp;
    // Compared as a vector, so the order counts: list the waypoints in ascending number.
    std::vector<uint8_t> visible;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Reach's namespace.
// Without it a failure would print the parameter's raw bytes.
void PrintTo(const Reach& c, std::ostream* os) {
    *os << c.name;
}

class ShowReachable : public ::testing::TestWithParam<Reach> {};

TEST_P(ShowReachable, ShowsExactlyTheOpenNeighbours) {
    const Reach& c = GetParam();
    GameState state;
    // The rival lord lives unless a case says otherwise, so this must come before setUp; the case
    // after his death then sets the flag back to false.
    state.Rival1.RivalAlive = T;
    // A nullptr in the table gives an empty std::function, and calling that would throw.
    if (c.setUp) c.setUp(state);
    FakeScenarioView view(Stage13Data());
    NoRivalLords rivals;
    Stage13Scenario scenario(Stage13Data(), rivals);
    scenario.ShowReachableWaypoints(state, view, MapMarker::Waypoint(c.waypoint));
    EXPECT_EQ(view.VisibleMarkers(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Stage13, ShowReachable,
    ::testing::Values(
        Reach{"GateWithoutFortification", 2, nullptr, {3}},
        Reach{"GateWithKeepAndNoGarrison", 2, [](GameState& s) { s.BuiltFlags[5] = T; }, {1, 3}},
        Reach{"GateWithCastleLevel", 2, [](GameState& s) { s.BuiltFlags[9] = T; }, {1, 3}},
        Reach{"GateWithLevelAndCampTwoInside",
              2,
              [](GameState& s) {
                  // The same level opens the castle in EveryLinkOpen; here garrison 2 closes it
                  // again, so the gate offers only 3.
                  s.BuiltFlags[6] = T;
                  s.GarrisonArmy = 2;
              },
              {3}},
        Reach{"CastleAlwaysOffersTheGate", 1, [](GameState& s) { s.GarrisonArmy = 1; }, {2}},
        Reach{"BeforeTheRivalCastleWhileHeLives", 64, nullptr, {63, 65}},
        Reach{"BeforeTheRivalCastleAfterHisDeath", 64, [](GameState& s) { s.Rival1.RivalAlive = F; }, {63}},
        Reach{"RivalCastleAlwaysOffersTheWayBack", 65, [](GameState& s) { s.Rival1.RivalAlive = F; }, {64}},
        Reach{"Waypoint70", 70, nullptr, {69, 71}}, Reach{"Waypoint71", 71, nullptr, {70, 72}},
        Reach{"DeadEndCross", 34, nullptr, {33}}, Reach{"DeadEndStatue", 82, nullptr, {81}},
        Reach{"DeadEndDolmen", 84, nullptr, {83}}, Reach{"Junction10", 10, nullptr, {9, 11, 76}},
        Reach{"Junction25", 25, nullptr, {24, 26, 35}}, Reach{"Junction53", 53, nullptr, {52, 54, 83}},
        Reach{"Junction58", 58, nullptr, {57, 59, 77}}, Reach{"Junction61", 61, nullptr, {60, 62, 66}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ShowReachableWaypoints, ACampOnItsEmptyMarkerSeesNone) {
    GameState state;
    FakeScenarioView view(Stage13Data());
    NoRivalLords rivals;
    Stage13Scenario scenario(Stage13Data(), rivals);
    // Waypoint 40 puts markers on the map first, so the empty result below shows that the second
    // call cleared them and didn't just find nothing to show.
    scenario.ShowReachableWaypoints(state, view, MapMarker::Waypoint(40));
    scenario.ShowReachableWaypoints(state, view, MapMarker::EmptyOf(2));
    EXPECT_TRUE(view.VisibleMarkers().empty());
}

TEST(ShowReachableWaypoints, OnlyTheLastRightClickedCampsNeighboursStayVisible) {
    GameState state;
    state.ArmyMarker1 = MapMarker::Waypoint(20);
    state.ArmyMarker2 = MapMarker::Waypoint(47);
    FakeScenarioView view(Stage13Data());
    NoRivalLords rivals;
    Stage13Scenario scenario(Stage13Data(), rivals);
    // Camp 1's neighbours, 19 and 21, must be gone after the second call, which leaves only 46 and
    // 48.
    scenario.ShowReachableWaypoints(state, view, state.ArmyMarker1);
    scenario.ShowReachableWaypoints(state, view, state.ArmyMarker2);
    EXPECT_EQ(view.VisibleMarkers(), (std::vector<uint8_t>{46, 48}));
    scenario.HideMarkers(view);
    EXPECT_TRUE(view.VisibleMarkers().empty());
}

TEST(ShowReachableWaypoints, MarkersComeToTheFrontInAscendingNumber) {
    GameState state;
    FakeScenarioView view(Stage13Data());
    // Raises the camp's image first, so the markers have to be lifted above it by the call and
    // can't pass on their initial stacking.
    view.BringToFront(Map(MapControl::ArmyCampImg, 1));
    NoRivalLords rivals;
    Stage13Scenario scenario(Stage13Data(), rivals);
    scenario.ShowReachableWaypoints(state, view, MapMarker::Waypoint(5));
    int below = view.Object(Map(MapControl::ArmyCampImg, 1)).stacking;
    for (uint8_t waypoint = 1; waypoint <= 84; ++waypoint) {
        const int stacking = view.Object(Map(MapControl::WalkTo, waypoint)).stacking;
        EXPECT_GT(stacking, below) << "marker " << int{waypoint};
        // Each marker becomes the floor for the next, which makes the order strictly ascending
        // over all 84, including those that waypoint 5 doesn't show.
        below = stacking;
    }
    // Nothing else changes.
    EXPECT_EQ(state.ArmyMarker1, MapMarker{});
}

// ---- Walking directions

TEST(WalkDirections, EveryLinkWalksTheWayTheMarkersLie) {
    const WaypointGraph graph(Stage13Waypoints());
    int links = 0;
    for (const WaypointRow& from : graph.Rows()) {
        for (const uint8_t to : graph.Linked(from.waypoint)) {
            // The direction before the walk is 0, so a link that its target's row fails to handle
            // comes back as 0 and can't pass for a real direction.
            const uint8_t code = graph.WalkDirectionTo(to, MapMarker::Waypoint(from.waypoint), 0);
            if (to == 65) {
                EXPECT_EQ(code, 0) << "the siege takes the place of the walk";
                continue;
            }
            ++links;
            const uint8_t geometric = DirectionBetween(from.marker, graph.Find(to)->marker);
            // Needed beside the comparison below: if both codes were 0 they would agree, though
            // the camp would have no direction to walk in.
            EXPECT_NE(geometric, 0) << int{from.waypoint} << " -> " << int{to};
            EXPECT_EQ(code, geometric) << int{from.waypoint} << " -> " << int{to};
        }
    }
    std::size_t described = 0;
    for (const auto& [waypoint, neighbours] : DescribedNeighbours()) described += neighbours.size();
    // The described lists hold 168 entries: 74 waypoints with two neighbours, five with three and
    // five with one. Only 64 leads into 65, so 167 links are counted.
    EXPECT_EQ(static_cast<std::size_t>(links), described - 1); // every link walked, but none into 65
}

TEST(WalkDirections, EveryTestedMarkerIsALinkedWaypoint) {
    const WaypointGraph graph(Stage13Waypoints());
    for (const WaypointRow& row : graph.Rows()) {
        for (const uint8_t tested : row.walk.tested) {
            // 0 fills the unused places of the list and is no waypoint.
            if (tested == 0) continue;
            // The link is looked up from the tested waypoint towards this row, since the row tests
            // where an arriving camp comes from.
            const std::vector<uint8_t> linked = graph.Linked(tested);
            EXPECT_NE(std::find(linked.begin(), linked.end(), row.waypoint), linked.end())
                << int{row.waypoint} << " tests " << int{tested};
        }
    }
}

TEST(WalkDirections, TheMapsOwnExamples) {
    const WaypointGraph graph(Stage13Waypoints());
    const auto walk = [&](uint8_t from, uint8_t to, uint8_t before = 0) {
        return graph.WalkDirectionTo(to, MapMarker::Waypoint(from), before);
    };
    EXPECT_EQ(walk(25, 35), 8);
    EXPECT_EQ(walk(35, 25), 7);
    EXPECT_EQ(walk(26, 25), 3);
    // Marker 1 lies at x 575 and marker 2 at x 625, both at y 1280. Going in is 50 pixels to the
    // left, code 7, and coming out is 50 to the right, code 8.
    EXPECT_EQ(walk(2, 1), 7) << "into the castle";
    EXPECT_EQ(walk(1, 2), 8) << "out of the castle";
    EXPECT_EQ(walk(70, 71), 7);
    // A single-neighbour handler leaves the direction of a camp elsewhere as it was.
    for (const uint8_t deadEnd : {1, 34, 82, 84}) {
        // Waypoint 50 neighbours none of these, so the 6 passed in comes back. The empty marker
        // below matches no waypoint either and keeps its 4.
        EXPECT_EQ(graph.WalkDirectionTo(deadEnd, MapMarker::Waypoint(50), 6), 6) << int{deadEnd};
        EXPECT_EQ(graph.WalkDirectionTo(deadEnd, MapMarker::EmptyOf(1), 4), 4) << int{deadEnd};
    }
}

TEST(WalkDirections, ComponentsOfFivePixelsOrLessCountAsNone) {
    struct Case {
        int dx, dy;
        uint8_t code;
    };
    // A difference of 5 is dropped and one of 6 counts: (-5, -20) is plain up, 4, while (-6, -6)
    // is up and left, 5. With both dropped, as in (5, -5), the code is 0. y grows downwards.
    for (const Case c : {Case{-20, 20, 1}, Case{20, 20, 2}, Case{5, 20, 3}, Case{-5, -20, 4}, Case{-6, -6, 5},
                         Case{60, -25, 6}, Case{-60, 5, 7}, Case{60, -5, 8}, Case{5, -5, 0}}) {
        const MapPoint from{500, 500};
        // The sums are ints, and braces don't allow narrowing them to int16_t without a cast.
        const MapPoint to{static_cast<int16_t>(500 + c.dx), static_cast<int16_t>(500 + c.dy)};
        EXPECT_EQ(DirectionBetween(from, to), c.code) << c.dx << "," << c.dy;
    }
}

} // namespace
} // namespace thornmere
