// Stage 11's map: stage 12's graph with the castle rule on the step from the gate (2) into the keep (1) and
// the step from 20 to the rival's castle (21) always open; the sites of its layout; after a load a camp on 1
// garrisons the keep.

#include "support/FakeScenarioView.h"

#include "Level_11/Stage11Data.h"
#include "Level_11/Stage11Scenario.h"
#include "Level_12/Stage12Data.h"
#include "stages/StageGateWalk.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();

// Stage 12's markers and walking directions with the gate's own walk; what the castle rule offers where it
// moved stands in the stages' table of the markers each waypoint shows.
TEST(Stage11Graph, TheMarkersAndWalksAreStage12sWithTheGatesOwnRule) {
    const std::span<const WaypointRow> own = Stage11Data().Waypoints;
    const std::span<const WaypointRow> stage12 = Stage12Data().Waypoints;
    ASSERT_EQ(own.size(), stage12.size());
    for (std::size_t row = 0; row < own.size(); ++row) {
        EXPECT_EQ(own[row].marker, stage12[row].marker) << int{own[row].waypoint};
        EXPECT_EQ(own[row].walk.otherwise, stage12[row].walk.otherwise) << int{own[row].waypoint};
    }
    // The gate's rule is the walk of marker 2: from the keep up-right, from the spur up, else down-left.
    const std::optional<WalkDirectionRule> gate = StageGateWalkOf(11);
    ASSERT_TRUE(gate.has_value());
    EXPECT_EQ(gate->tested[0], 1);
    EXPECT_EQ(gate->code[0], 6);
    EXPECT_EQ(gate->otherwise, 1);
}

// Every site the stage's events and rival lord name stands on the map beside its waypoint; stage 12's outpost
// and outlaw band 2 are not on it.
TEST(Stage11Layout, TheSitesOfTheWarStandBesideTheirWaypoints) {
    struct Row {
        MapObject site;
        uint8_t waypoint;
    };
    const Row rows[] = {
        {Map(MapControl::WarBuilding), 1},         {Map(MapControl::SiegeImg), 1},
        {Map(MapControl::WarBuilding2), 21},       {Map(MapControl::EnemyGarisonImg), 21},
        {Map(MapControl::SiegeImg2), 21},          {Map(MapControl::WindmillImg, 1), 3},
        {Map(MapControl::WindmillImg, 2), 11},     {Map(MapControl::VillageImg, 2), 20},
        {Map(MapControl::RebelionArmyImg, 2), 20}, {Map(MapControl::VillageImg, 1), 27},
        {Map(MapControl::RebelionArmyImg, 1), 27}, {Map(MapControl::OutLawArmyImg, 1), 14},
        {Map(MapControl::AlliesArmyImg, 1), 22},   {StageObject("HutImg1"), 15},
        {Map(MapControl::HBattlefieldImg1), 25},   {Map(MapControl::BattleFieldImg), 0},
    };
    const std::span<const MapPlacement> layout = Stage11Data().Layout;
    for (const Row& r : rows) {
        const auto found = std::find_if(layout.begin(), layout.end(),
                                        [&r](const MapPlacement& p) { return p.object == r.site; });
        ASSERT_NE(found, layout.end()) << int{r.waypoint};
        EXPECT_EQ(found->waypoint, r.waypoint);
        EXPECT_EQ(std::count_if(layout.begin(), layout.end(),
                                [&r](const MapPlacement& p) { return p.object == r.site; }),
                  1);
    }
    for (const MapObject gone : {Map(MapControl::OutpostImg, 1), Map(MapControl::OutLawArmyImg, 2)}) {
        EXPECT_TRUE(std::none_of(layout.begin(), layout.end(),
                                 [&gone](const MapPlacement& p) { return p.object == gone; }));
    }
}

// After a load a camp saved on 1 is the keep's garrison with its mark over the keep; one on 21 is not.
TEST(Stage11Restore, ACampOn1GarrisonsTheKeep) {
    NoRivalLords rivals;
    Stage11Scenario scenario(Stage11Data(), rivals);
    FakeScenarioView view(Stage11Data());
    GameState state;
    state.ArmyExists1 = T;
    state.ArmyWaypoint1 = 21;
    state.ArmyExists2 = T;
    state.ArmyWaypoint2 = 1;
    scenario.RestoreArmyPositions(state, view, 1);
    scenario.RestoreArmyPositions(state, view, 2);
    EXPECT_EQ(state.ArmyMarker1, MapMarker::Waypoint(21));
    EXPECT_EQ(state.ArmyMarker2, MapMarker::Waypoint(1));
    EXPECT_EQ(state.GarrisonArmy, 2);
    EXPECT_TRUE(view.IsShown(Map(MapControl::GarisonImg)));
    const MapRect keep = view.ObjectRect(Map(MapControl::WarBuilding));
    const MapRect mark = view.ObjectRect(Map(MapControl::GarisonImg));
    EXPECT_EQ(mark.top + mark.height, keep.top);
}

} // namespace
} // namespace thornmere
