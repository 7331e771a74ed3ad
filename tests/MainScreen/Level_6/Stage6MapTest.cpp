// Stage 6's map: the markers each waypoint shows (stage 7's graph with the castle and siege rules), the walks
// along every link ending at their markers, and the marker clicks of its own: the outlaw bands at 10 and 33,
// the windmill's flash at 6, and the plain walks where stage 7 has its allies and chests.

#include "support/MarkerClicks.h"
#include "support/ShownMarkers.h"
#include "support/StageWalks.h"

#include "Level_6/Stage6Data.h"
#include "Level_6/Stage6Scenario.h"
#include "Level_7/Stage7Data.h"
#include "scenario/ScenarioShared.h"
#include "support/NoRivalLords.h"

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

// ---- The graph

std::vector<uint8_t> Shown(Stage6Scenario& scenario, const GameState& state, uint8_t on) {
    return test::ShownMarkers(scenario, state, MapMarker::Waypoint(on));
}

// Stage 7's graph, link for link, on markers of which three stand a pixel off stage 7's.
TEST(Stage6Graph, IsStage7sGraphOnItsOwnMarkers) {
    const std::span<const WaypointRow> mine = Stage6Data().Waypoints;
    const std::span<const WaypointRow> stage7 = Stage7Waypoints();
    ASSERT_EQ(mine.size(), 58U);
    ASSERT_EQ(mine.size(), stage7.size());
    std::vector<uint8_t> moved;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        SCOPED_TRACE(int{mine[i].waypoint});
        EXPECT_EQ(mine[i].waypoint, stage7[i].waypoint);
        for (std::size_t k = 0; k < mine[i].links.size(); ++k) {
            EXPECT_EQ(mine[i].links[k].to, stage7[i].links[k].to);
            EXPECT_EQ(mine[i].links[k].condition, stage7[i].links[k].condition);
        }
        EXPECT_EQ(mine[i].walk.tested, stage7[i].walk.tested);
        EXPECT_EQ(mine[i].walk.code, stage7[i].walk.code);
        EXPECT_EQ(mine[i].walk.otherwise, stage7[i].walk.otherwise);
        if (!(mine[i].marker == stage7[i].marker)) moved.push_back(mine[i].waypoint);
    }
    EXPECT_EQ(moved, (std::vector<uint8_t>{23, 52, 63}));
}

// The markers shown on the junctions, the dead ends and the two rules: the castle (1, from the gate) while a
// fortification level stands and no camp is in it; rival lord 1's castle (63, from 62) only while he lives.
TEST(Stage6Graph, JunctionsDeadEndsAndTheCastleAndSiegeRules) {
    struct Row {
        uint8_t on;
        int16_t keep;
        uint8_t garrison;
        int16_t rivalAlive;
        std::vector<uint8_t> shown;
    };
    const Row rows[] = {
        {2, -1, 0, -1, {1, 3}},
        {2, -1, 2, -1, {3}},
        {2, 0, 0, -1, {3}},
        {62, -1, 0, -1, {61, 63}},
        {62, -1, 0, 0, {61}},
        {63, -1, 0, 0, {62}},
        {20, -1, 0, -1, {19, 21, 29, 42}},
        {7, -1, 0, -1, {6, 8, 13}},
        {53, -1, 0, -1, {52, 54, 56}},
        {1, -1, 0, -1, {2}},
        {12, -1, 0, -1, {11}},
        {28, -1, 0, -1, {27}},
        {41, -1, 0, -1, {40}},
        {55, -1, 0, -1, {54}},
        {33, -1, 0, -1, {32, 34}},
    };
    NoRivalLords rivals;
    Stage6Scenario scenario(rivals);
    for (const Row& r : rows) {
        GameState state;
        state.BuiltFlags[kKeep].raw = r.keep;
        state.GarrisonArmy = r.garrison;
        state.Rival1.RivalAlive.raw = r.rivalAlive;
        EXPECT_EQ(Shown(scenario, state, r.on), r.shown)
            << "on " << int{r.on} << " keep " << r.keep << " garrison " << int{r.garrison} << " rival "
            << r.rivalAlive;
    }
}

// ---- The walks

// Stage 6's walks without its waypoint events.
class WalkOnlyScenario final : public Stage6Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage6Scenario(rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class Stage6Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage6Walks() : StageWalks(Stage6Data()) {
        state_.Rival1.RivalAlive = T;
        state_.BuiltFlags[kKeep] = T;
        state_.OutlawArmyOn.fill(F);
    }
};

// Every link, both ways, from a camp standing on its marker: the direction is the markers' geometry and the
// walk ends near the marker, the three moved markers too.
TEST_F(Stage6Walks, EveryLinkBothWaysEndsAtItsMarker) {
    const int walks = ExpectEveryLinkWalks({.stage = 6, .ticks = 120, .siegeAt = 63, .directions = true});
    EXPECT_EQ(walks, 2 * 58 - 2 - 1);
    Stand(60);
    EXPECT_EQ(WalkTo(59), 60);
    EXPECT_EQ(state_.WalkDirection, 7);
}

// ---- The new army at the outpost

// An army raised at outpost 1 stands on waypoint 62 (stage 7's stands on 19), offered 61 and, while rival
// lord 1 lives, 63; a raising anywhere else places nothing.
TEST(Stage6NewArmy, ACampRaisedAtTheOutpostStandsOn62) {
    NoRivalLords rivals;
    Stage6Scenario scenario(rivals);
    FakeScenarioView view(Stage6Data());
    GameState state;
    state.Rival1.RivalAlive = T;
    state.ArmyMarker2 = MapMarker::EmptyOf(2);
    scenario.PlaceArmyCamp(state, view, 2, 1);
    EXPECT_EQ(state.ArmyMarker2, MapMarker::Waypoint(62));
    EXPECT_EQ(state.ArmyWaypoint2, 62);
    const MapRect marker = view.ObjectRect(Map(MapControl::WalkTo, 62));
    const MapObject camp = Map(MapControl::ArmyCampImg, 2);
    EXPECT_EQ(view.ObjectRect(camp).left, marker.left);
    EXPECT_EQ(view.ObjectRect(camp).top, marker.top - 25);
    EXPECT_TRUE(view.IsShown(camp));
    EXPECT_EQ(Shown(scenario, state, 62), (std::vector<uint8_t>{61, 63}));

    scenario.PlaceArmyCamp(state, view, 3, 2);
    EXPECT_EQ(state.ArmyWaypoint3, 0) << "no second outpost";
    EXPECT_FALSE(view.IsShown(Map(MapControl::ArmyCampImg, 3)));
}

// ---- The marker clicks

class Stage6Clicks : public test::MarkerClicks<Stage6Scenario> {
  protected:
    Stage6Clicks() : MarkerClicks(Stage6Data(), 4321.5) {
        state_.ArmySize1 = 264;
        state_.ChestState = {1, 0, 0};
        state_.OutlawArmyOn = {T, T, F};
    }
    // Band `band` (0 or 1) holds its road or not, the other of the two standing on the map or not.
    static std::function<void(GameState&, bool)> Band(std::size_t band, bool otherOn) {
        return [band, otherOn](GameState& s, bool on) {
            s.OutlawArmyOn = {F, F, F};
            s.OutlawArmyOn[band] = Bool16::From(on);
            s.OutlawArmyOn[1 - band] = Bool16::From(otherOn);
        };
    }
};

// Band 1 blocks the walk to 10 and band 2 alone the walk to 33 (from either side), with the battle question
// instead of the split dialog; once the band is beaten the click walks.
TEST_F(Stage6Clicks, TheOutlawBandsBlockTheirWaypoints) {
    const RoadBlock rows[] = {
        {9, 10, 1, Band(0, false), 6},  {9, 10, 1, Band(0, true), 6},   {11, 10, 1, Band(0, false), 1},
        {11, 10, 1, Band(0, true), 1},  {32, 33, 2, Band(1, false), 1}, {32, 33, 2, Band(1, true), 1},
        {34, 33, 2, Band(1, false), 6}, {34, 33, 2, Band(1, true), 6},
    };
    ExpectRoadBlocks(rows);
}

// Marker 6 flashes the windmill after the walk; a split cancelled there neither walks nor flashes.
TEST_F(Stage6Clicks, SixFlashesTheWindmillUnlessTheSplitIsCancelled) {
    for (const uint8_t answer : {uint8_t{0}, uint8_t{2}}) {
        SCOPED_TRACE(int{answer});
        view_.map.calls.clear();
        state_.SplitMode = answer == 0 ? 0 : 1;
        view_.splitAnswer = answer;
        view_.armyTimer = false;
        Click(5, 6);
        EXPECT_EQ(view_.armyTimer, answer == 0);
        EXPECT_EQ(Flashed(Map(MapControl::WindmillImg, 1)), answer == 0);
        EXPECT_EQ(state_.ArmyWaypoint1, answer == 0 ? 6 : 5);
        EXPECT_EQ(state_.SplitMode, 0);
    }
}

// Where stage 7 has its allies (6 and 35) and chests (9 and 23) and outlaw band 1 (18), stage 6 only walks:
// no question, no find, nothing joins.
TEST_F(Stage6Clicks, StageSevensEventMarkersOnlyWalk) {
    state_.AlliesWaiting1 = T;
    state_.AlliesWaiting2 = T;
    for (const auto& [from, to] : {std::pair<uint8_t, uint8_t>{8, 9}, {17, 18}, {22, 23}, {34, 35}, {5, 6}}) {
        SCOPED_TRACE(int{to});
        const ArmyUnits units = state_.ArmyUnits1;
        const int32_t gold = state_.Gold;
        view_.events.clear();
        view_.armyTimer = false;
        Click(from, to);
        EXPECT_TRUE(view_.events.empty());
        EXPECT_TRUE(view_.armyTimer);
        EXPECT_EQ(state_.ArmyWaypoint1, to);
        EXPECT_EQ(state_.ArmyUnits1, units);
        EXPECT_EQ(state_.Gold, gold);
        EXPECT_EQ(state_.ChestState[0], 1);
    }
}

} // namespace
} // namespace thornmere
