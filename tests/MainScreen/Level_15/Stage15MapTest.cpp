// Stage 15's map, which stage 14 shares: the walks along every link, the new army at the outpost, and the
// map after a load (camps, the three flag sites, the skull). The markers each waypoint shows (with the castle
// rule at the gate), their order and the walking directions stand in the stages' tables, on both stages.

#include "support/ShownMarkers.h"
#include "support/StageRestore.h"
#include "support/StageWalks.h"

#include "Level_15/Stage15Data.h"
#include "Level_15/Stage15Scenario.h"
#include "scenario/ScenarioShared.h"
#include "support/NoRivalLords.h"
#include "support/RestoredFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr std::size_t kKeep = 5; // in BuiltFlags

// The markers a camp is offered; those an earlier camp was offered never stay.
std::vector<uint8_t> Shown(Stage15Scenario& scenario, const GameState& state, MapMarker on) {
    return test::ShownMarkers(scenario, state, on, {3, 20, 54});
}

// ---- The walks

// Stage 15's walks without its waypoint events.
class WalkOnlyScenario final : public Stage15Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage15Scenario(Stage15Data(), rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class Stage15Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage15Walks() : StageWalks(Stage15Data()) { state_.BuiltFlags[kKeep] = T; }
};

// Every link, both ways, from a camp standing on its marker, ends near the marker.
TEST_F(Stage15Walks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 15, .ticks = 110});
}

// ---- The new army at the outpost

// An army raised at outpost 1 stands on waypoint 50 with the field camp's picture, and is offered 42 and 51
// from there; a raising anywhere else places nothing.
TEST(Stage15NewArmy, ACampRaisedAtTheOutpostStandsOn50) {
    NoRivalLords rivals;
    Stage15Scenario scenario(Stage15Data(), rivals);
    FakeScenarioView view(Stage15Data());
    GameState state;
    state.ArmyMarker2 = MapMarker::EmptyOf(2);
    scenario.PlaceArmyCamp(state, view, 2, 1);
    EXPECT_EQ(state.ArmyMarker2, MapMarker::Waypoint(50));
    EXPECT_EQ(state.ArmyWaypoint2, 50);
    const MapRect marker = view.ObjectRect(Map(MapControl::WalkTo, 50));
    const MapObject camp = Map(MapControl::ArmyCampImg, 2);
    EXPECT_EQ(view.ObjectRect(camp).left, marker.left);
    EXPECT_EQ(view.ObjectRect(camp).top, marker.top - 25);
    EXPECT_EQ(view.Object(camp).picture, static_cast<int>(MapPicture::SoldierRes2));
    EXPECT_TRUE(view.IsShown(camp));
    EXPECT_EQ(Shown(scenario, state, state.ArmyMarker2), (std::vector<uint8_t>{42, 51}));

    scenario.PlaceArmyCamp(state, view, 3, 2);
    EXPECT_EQ(state.ArmyWaypoint3, 0) << "no second outpost";
    EXPECT_FALSE(view.IsShown(Map(MapControl::ArmyCampImg, 3)));
}

// ---- After a load

class Stage15Restore : public test::StageRestore<Stage15Scenario> {
  protected:
    Stage15Restore() : StageRestore(Stage15Data()) {}
};

// The dolmen (element 1) and the obelisk (element 2) show their owner's flag 35 pixels above them; an owner
// the game does not know changes no flag.
TEST_F(Stage15Restore, EachMonumentShowsItsOwnersFlag) {
    const test::FlagSite sites[] = {{1, 0, Map(MapControl::DolmenImg1)},
                                    {2, 6, Map(MapControl::ObeliskImg1)}};
    test::ExpectEachFlagSiteShowsItsOwnersFlag(scenario_, state_, view_, sites);
}

// Outpost 1's flag (element 4) stands while the outpost is the player's; any other state takes only the
// player's flag away and leaves a rival's.
TEST_F(Stage15Restore, TheOutpostsFlagFollowsItsState) {
    const MapObject mine = Map(MapControl::FlagImg, 4);
    const MapObject rivals = Map(MapControl::EFlagImg1, 4);
    for (const uint8_t outpost : {uint8_t{200}, uint8_t{100}, uint8_t{0}, uint8_t{200}}) {
        SCOPED_TRACE(int{outpost});
        view_.CreateElement(rivals);
        view_.SetObjectVisible(rivals, true);
        state_.OutpostState[0] = outpost;
        Restore(2);
        EXPECT_EQ(view_.IsShown(mine), outpost == 200);
        EXPECT_EQ(view_.IsShown(rivals), outpost != 200);
        if (outpost == 200) {
            const MapRect site = view_.ObjectRect(Map(MapControl::OutpostImg, 1));
            EXPECT_EQ(view_.ObjectRect(mine).left, site.left);
            EXPECT_EQ(view_.ObjectRect(mine).top, site.top - 35);
        }
    }
}

TEST_F(Stage15Restore, TheSkullStandsAtHealth30AndGoesAt31) {
    for (const int16_t health : {int16_t{30}, int16_t{31}, int16_t{30}, int16_t{30}, int16_t{0}}) {
        state_.Health = health;
        Restore(2);
        const MapObject skull = Map(MapControl::ScullImg, 1);
        EXPECT_EQ(view_.IsShown(skull), health <= 30) << health;
        if (health <= 30) {
            const MapRect site = view_.ObjectRect(Map(MapControl::VillageImg, 1));
            EXPECT_EQ(view_.ObjectRect(skull).top, site.top);
            EXPECT_EQ(view_.ObjectRect(skull).left, site.left + site.width / 2);
        }
    }
}

// Camps stand on their saved waypoints again; 62, which the map's markers do not offer, and 43 to 49, which
// it lacks, keep the camp's marker; a camp saved in the castle is its garrison with the facing-down picture.
TEST_F(Stage15Restore, CampsStandOnTheirWaypointsAgain) {
    state_.ArmyMarker1 = MapMarker::Waypoint(7);
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 62;
    state_.ArmyExists2 = T;
    state_.ArmyWaypoint2 = 50;
    state_.ArmyMarker3 = MapMarker::Waypoint(9);
    state_.ArmyExists3 = T;
    state_.ArmyWaypoint3 = 1;
    Restore(1);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(7));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 1)).top,
              view_.ObjectRect(Map(MapControl::WalkTo, 7)).top - 25);
    EXPECT_EQ(state_.ArmyMarker2, MapMarker::Waypoint(50));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 2)).left,
              view_.ObjectRect(Map(MapControl::WalkTo, 50)).left);
    EXPECT_EQ(state_.ArmyMarker3, MapMarker::Waypoint(1));
    EXPECT_EQ(state_.GarrisonArmy, 3);
    EXPECT_EQ(view_.Object(Map(MapControl::ArmyCampImg, 3)).picture,
              static_cast<int>(MapPicture::SoldierRes3));
    for (uint8_t camp = 1; camp <= 3; ++camp) EXPECT_TRUE(view_.IsShown(Map(MapControl::ArmyCampImg, camp)));

    state_.ArmyWaypoint1 = 45;
    state_.ArmyExists2 = Bool16::False();
    Restore(1);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(7));
    EXPECT_FALSE(view_.IsShown(Map(MapControl::ArmyCampImg, 2)));
}

} // namespace
} // namespace thornmere
