// Stage 8's map: the walks along every link (7 to 13 and back straight up and down, put on the marker), and
// the map after a load (camps, the two flag sites, the skull). The markers each waypoint shows (with the
// castle rule at the gate) and the walking directions stand in the stages' tables.

#include "support/StageRestore.h"
#include "support/StageWalks.h"

#include "Level_8/Stage8Data.h"
#include "Level_8/Stage8Scenario.h"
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

// ---- The walks

// Stage 8's walks without its waypoint events.
class WalkOnlyScenario final : public Stage8Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage8Scenario(Stage8Data(), rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override {
        WaypointEventTable table;
        table.placedOnMarker = Stage8PlacedOnMarker();
        return table;
    }
};

class Stage8Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage8Walks() : StageWalks(Stage8Data()) { state_.BuiltFlags[kKeep] = T; }
};

// Every link, both ways, from a camp standing on its marker, ends near the marker.
TEST_F(Stage8Walks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 8, .ticks = 230});
}

// 13 lies 145 px right of 7 and 225 px up: the camp walks straight up (down on the way back) for 225 ticks
// and is put on the marker when it arrives. From 18 to 17 the camp walks up-right and stands exactly on it.
TEST_F(Stage8Walks, TheBranchToTheCaveAndTheRoadBackToTheGate) {
    struct Row {
        uint8_t from, to, direction;
        int ticks;
        MapPoint at;
    };
    for (const Row& r :
         {Row{7, 13, 4, 225, {1175, 305}}, Row{13, 7, 3, 225, {1030, 530}}, Row{18, 17, 6, 25, {825, 685}}}) {
        SCOPED_TRACE(std::to_string(r.from) + " -> " + std::to_string(r.to));
        Stand(r.from);
        EXPECT_EQ(WalkTo(r.to), r.ticks);
        EXPECT_EQ(state_.WalkDirection, r.direction);
        EXPECT_EQ(CampAt(), r.at);
    }
}

// ---- After a load

class Stage8Restore : public test::StageRestore<Stage8Scenario> {
  protected:
    Stage8Restore() : StageRestore(Stage8Data()) {}
};

// The tavern (element 1) and the great chapel (element 2) show their owner's flag 35 pixels above them; an
// owner the game does not know changes no flag.
TEST_F(Stage8Restore, EachFlagSiteShowsItsOwnersFlag) {
    const test::FlagSite sites[] = {{1, 8, StageObject("TavernImg1")}, {2, 4, Map(MapControl::GChapelImg1)}};
    test::ExpectEachFlagSiteShowsItsOwnersFlag(scenario_, state_, view_, sites);
}

TEST_F(Stage8Restore, TheSkullStandsAtHealth30AndGoesAt31) {
    for (const int16_t health : {int16_t{30}, int16_t{31}, int16_t{30}, int16_t{30}}) {
        state_.Health = health;
        Restore(2);
        const MapObject skull = Map(MapControl::ScullImg, 1);
        EXPECT_EQ(view_.IsShown(skull), health <= 30) << health;
        EXPECT_FALSE(view_.IsShown(Map(MapControl::ScullImg, 2)));
        if (health <= 30) {
            const MapRect site = view_.ObjectRect(Map(MapControl::VillageImg, 1));
            EXPECT_EQ(view_.ObjectRect(skull).top, site.top);
            EXPECT_EQ(view_.ObjectRect(skull).left, site.left + site.width / 2);
        }
    }
}

// Camps stand on their saved waypoints again; a number the map lacks (45 to 49) keeps the camp's marker; a
// camp saved in the castle is its garrison with the facing-down picture.
TEST_F(Stage8Restore, CampsStandOnTheirWaypointsAgain) {
    state_.ArmyMarker1 = MapMarker::Waypoint(7);
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 47;
    state_.ArmyExists2 = T;
    state_.ArmyWaypoint2 = 55;
    state_.ArmyExists3 = T;
    state_.ArmyWaypoint3 = 1;
    Restore(1);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(7));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 1)).top,
              view_.ObjectRect(Map(MapControl::WalkTo, 7)).top - 25);
    EXPECT_EQ(state_.ArmyMarker2, MapMarker::Waypoint(55));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 2)).left,
              view_.ObjectRect(Map(MapControl::WalkTo, 55)).left);
    EXPECT_EQ(state_.ArmyMarker3, MapMarker::Waypoint(1));
    EXPECT_EQ(state_.GarrisonArmy, 3);
    EXPECT_EQ(view_.Object(Map(MapControl::ArmyCampImg, 3)).picture,
              static_cast<int>(MapPicture::SoldierRes3));
    for (uint8_t camp = 1; camp <= 3; ++camp) EXPECT_TRUE(view_.IsShown(Map(MapControl::ArmyCampImg, camp)));
}

// A camp saved without a waypoint parks on camp 1's parking marker, whichever camp it is, and stays hidden.
TEST_F(Stage8Restore, EveryAbsentCampParksOnTheFirstParkingMarker) {
    state_.ArmyMarker2 = MapMarker::Waypoint(7);
    state_.ArmyMarker3 = MapMarker::EmptyOf(3);
    Restore(1);
    const MapRect parking = view_.ObjectRect(Map(MapControl::WalkToEmpty, 1));
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        EXPECT_EQ(Camp(state_, camp).Marker, MapMarker::EmptyOf(1)) << int{camp};
        const MapRect image = view_.ObjectRect(Map(MapControl::ArmyCampImg, camp));
        EXPECT_EQ(image.left, parking.left) << int{camp};
        EXPECT_EQ(image.top, parking.top - 25) << int{camp};
        EXPECT_FALSE(view_.IsShown(Map(MapControl::ArmyCampImg, camp))) << int{camp};
    }
}

} // namespace
} // namespace thornmere
