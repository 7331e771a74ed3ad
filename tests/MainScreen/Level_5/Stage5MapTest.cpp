// Stage 5's map: the walks along every link (28 to 27 standing on the marker), and the map after a load
// (camps, the garrison, the statue's flag, the skull). The markers each waypoint shows (with the castle rule
// at the gate), their order and the walking directions stand in the stages' tables.

#include "support/StageWalks.h"

#include "Level_5/Stage5Data.h"
#include "Level_5/Stage5Scenario.h"
#include "scenario/ScenarioShared.h"
#include "support/NoRivalLords.h"
#include "support/RestoredFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr std::size_t kBailey = 6; // in BuiltFlags

// ---- The walks

// Stage 5's walks without its waypoint events.
class WalkOnlyScenario final : public Stage5Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage5Scenario(Stage5Data(), rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class Stage5Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage5Walks() : StageWalks(Stage5Data()) { state_.BuiltFlags[kBailey] = T; }
};

// Every link, both ways, from a camp standing on its marker, ends near the marker.
TEST_F(Stage5Walks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 5, .ticks = 100});
}

// From 28 the camp walks down-left to 27 and stands exactly on it after 30 ticks; the road on to the statue
// ends on each marker in turn.
TEST_F(Stage5Walks, FromTheCaveRoadBackToTheStatue) {
    Stand(28);
    EXPECT_EQ(WalkTo(27), 30);
    EXPECT_EQ(state_.WalkDirection, 1);
    EXPECT_EQ(CampAt(), StandingOn(27));
    for (const uint8_t next : {26, 16, 17, 18, 19}) {
        SCOPED_TRACE(int{next});
        EXPECT_LE(WalkTo(next), 100);
        EXPECT_LE(Miss(next), 5);
    }
}

// ---- After a load

class Stage5Restore : public ::testing::Test {
  protected:
    Stage5Restore() : scenario_(Stage5Data(), rivals_), view_(Stage5Data()) {}
    void Restore() {
        scenario_.RestoreArmyPositions(state_, view_, 1);
        scenario_.RestoreArmyPositions(state_, view_, 2);
    }

    GameState state_;
    NoRivalLords rivals_;
    Stage5Scenario scenario_;
    FakeScenarioView view_;
};

// The statue (element 1) shows its owner's flag 35 pixels above it; an owner the game does not know changes
// no flag.
TEST_F(Stage5Restore, TheStatueShowsItsOwnersFlag) {
    const test::FlagSite sites[] = {{1, 7, Map(MapControl::StatueImg1)}};
    test::ExpectEachFlagSiteShowsItsOwnersFlag(scenario_, state_, view_, sites);
}

TEST_F(Stage5Restore, TwoLoadsLeaveOneFlagOverTheStatue) {
    state_.MonumentOwner[7] = 1;
    Restore();
    Restore();
    const MapRect statue = view_.ObjectRect(Map(MapControl::StatueImg1));
    const MapRect flag = view_.ObjectRect(Map(MapControl::FlagImg, 1));
    EXPECT_TRUE(view_.IsShown(Map(MapControl::FlagImg, 1)));
    EXPECT_EQ((MapPoint{flag.left, flag.top}),
              (MapPoint{statue.left, static_cast<int16_t>(statue.top - 35)}));
    for (uint8_t element = 2; element <= 20; ++element)
        EXPECT_FALSE(view_.IsShown(Map(MapControl::FlagImg, element))) << int{element};
}

TEST_F(Stage5Restore, TheSkullStandsOverVillage1AtHealth30AndGoesAt31) {
    for (const int16_t health : {int16_t{30}, int16_t{31}}) {
        state_.Health = health;
        Restore();
        const MapObject skull = Map(MapControl::ScullImg, 1);
        EXPECT_EQ(view_.IsShown(skull), health == 30) << health;
        if (health == 30) {
            const MapRect village = view_.ObjectRect(Map(MapControl::VillageImg, 1));
            EXPECT_EQ(view_.ObjectRect(skull).left, village.left + village.width / 2);
            EXPECT_EQ(view_.ObjectRect(skull).top, village.top);
        }
    }
}

// Camp 2 saved in the castle is its garrison, with the facing-down picture and the garrison mark over the
// castle; camp 1 stands on its waypoint again; camp 3, which does not exist, is parked on WalkToEmpty1 and
// hidden; a number the map's markers lack (62) keeps the camp's marker.
TEST_F(Stage5Restore, CampsStandOnTheirWaypointsAndCamp2GarrisonsTheCastle) {
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 25;
    state_.ArmyExists2 = T;
    state_.ArmyWaypoint2 = 1;
    state_.ArmyWaypoint3 = 0;
    Restore();
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(25));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 1)).top,
              view_.ObjectRect(Map(MapControl::WalkTo, 25)).top - 25);
    EXPECT_EQ(state_.ArmyMarker2, MapMarker::Waypoint(1));
    EXPECT_EQ(state_.GarrisonArmy, 2);
    EXPECT_EQ(view_.Object(Map(MapControl::ArmyCampImg, 2)).picture,
              static_cast<int>(MapPicture::SoldierRes3));
    EXPECT_TRUE(view_.IsShown(Map(MapControl::GarisonImg)));
    const MapRect castle = view_.ObjectRect(Map(MapControl::WarBuilding));
    const MapRect mark = view_.ObjectRect(Map(MapControl::GarisonImg));
    EXPECT_EQ(mark.top + mark.height, castle.top);
    EXPECT_EQ(state_.ArmyMarker3, MapMarker::EmptyOf(1)) << "WalkToEmpty1, whichever camp";
    EXPECT_FALSE(view_.IsShown(Map(MapControl::ArmyCampImg, 3)));

    state_.ArmyWaypoint1 = 62;
    Restore();
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(25)) << "62 is no marker of this map";
}

} // namespace
} // namespace thornmere
