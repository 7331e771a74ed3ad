// Stage 7's map: the markers shown by the castle and siege rules, the walks along every link and back and
// forth on the road to rival lord 1's castle, and the map after a load (camps, the four flag sites, the
// skulls). The markers each waypoint shows stand in the stages' table.

#include "support/ShownMarkers.h"
#include "support/StageRestore.h"
#include "support/StageWalks.h"

#include "Level_7/Stage7Data.h"
#include "Level_7/Stage7Scenario.h"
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
constexpr Bool16 F = Bool16::False();
constexpr std::size_t kFort = 7; // in BuiltFlags

// ---- The graph

std::vector<uint8_t> Shown(Stage7Scenario& scenario, const GameState& state, uint8_t on) {
    return test::ShownMarkers(scenario, state, MapMarker::Waypoint(on));
}

// The castle (marker 1, from the gate) opens while a fortification level stands (its flag holds anything but
// 0, as a loaded save may) and no camp is in it; rival lord 1's castle (63, from 62) only while he lives
// (-1).
TEST(Stage7Graph, TheCastleAndSiegeRules) {
    struct Row {
        uint8_t on;
        int16_t fort;
        uint8_t garrison;
        int16_t rivalAlive;
        std::vector<uint8_t> shown;
    };
    const Row rows[] = {
        {2, -1, 0, -1, {1, 3}}, {2, 1, 0, -1, {1, 3}}, {2, 7, 0, -1, {1, 3}},
        {2, -1, 2, -1, {3}},    {2, 0, 0, -1, {3}},    {62, -1, 0, -1, {61, 63}},
        {62, -1, 0, 0, {61}},   {62, -1, 0, 1, {61}},  {63, -1, 0, 0, {62}},
    };
    NoRivalLords rivals;
    Stage7Scenario scenario(Stage7Data(), rivals);
    for (const Row& r : rows) {
        GameState state;
        state.BuiltFlags[kFort].raw = r.fort;
        state.GarrisonArmy = r.garrison;
        state.Rival1.RivalAlive.raw = r.rivalAlive;
        EXPECT_EQ(Shown(scenario, state, r.on), r.shown)
            << "on " << int{r.on} << " fort " << r.fort << " garrison " << int{r.garrison} << " rival "
            << r.rivalAlive;
    }
}

// ---- The walks

// Stage 7's walks without its waypoint events.
class WalkOnlyScenario final : public Stage7Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage7Scenario(Stage7Data(), rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class Stage7Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage7Walks() : StageWalks(Stage7Data()) {
        state_.Rival1.RivalAlive = T;
        state_.BuiltFlags[kFort] = T;
    }
};

// Every link, both ways, from a camp standing on its marker: the direction is the markers' geometry and the
// walk ends near the marker.
TEST_F(Stage7Walks, EveryLinkBothWaysEndsAtItsMarker) {
    const int walks = ExpectEveryLinkWalks({.stage = 7, .ticks = 120, .siegeAt = 63, .directions = true});
    EXPECT_EQ(walks, 2 * 58 - 2 - 1); // a tree of 58 waypoints, less the siege's link
}

// Walks follow each other from wherever the last one stopped. On the road to the castle the camp used to
// stop above 59 coming from 60 and carry the offset on; now every walk there ends near its marker, and
// 60 to 59 ends on it.
TEST_F(Stage7Walks, BackAndForthOnTheRoadToTheRivalCastleAlwaysEnds) {
    const uint8_t road[] = {53, 56, 57, 58, 59, 60, 61, 62};
    Stand(53);
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 1; i < std::size(road); ++i) {
            ASSERT_LE(WalkTo(road[i]), 120) << "to " << int{road[i]} << " round " << round;
            EXPECT_LE(Miss(road[i]), 16) << "to " << int{road[i]};
        }
        for (std::size_t i = std::size(road) - 1; i-- > 0;) {
            ASSERT_LE(WalkTo(road[i]), 120) << "to " << int{road[i]} << " round " << round;
            EXPECT_LE(Miss(road[i]), 16) << "to " << int{road[i]};
        }
    }
    Stand(60);
    EXPECT_EQ(WalkTo(59), 60);
    EXPECT_EQ(state_.WalkDirection, 7);
    EXPECT_EQ(CampAt(), StandingOn(59));
}

// ---- After a load

class Stage7Restore : public test::StageRestore<Stage7Scenario> {
  protected:
    Stage7Restore() : StageRestore(Stage7Data()) {}
};

// The three monuments show their owner's flag, element k over their site, 35 pixels above it; an owner
// the game does not know changes no flag. Outpost 1 shows the player's flag while it is his.
TEST_F(Stage7Restore, EachFlagSiteShowsItsOwnersFlag) {
    const test::FlagSite sites[] = {{1, 9, Map(MapControl::HBattlefieldImg1)},
                                    {2, 2, Map(MapControl::CrossImg1)},
                                    {3, 4, Map(MapControl::GChapelImg1)}};
    test::ExpectEachFlagSiteShowsItsOwnersFlag(scenario_, state_, view_, sites);
    for (const uint8_t outpost : {uint8_t{200}, uint8_t{100}}) {
        state_.OutpostState[0] = outpost;
        Restore(2);
        EXPECT_EQ(view_.IsShown(Map(MapControl::FlagImg, 4)), outpost == 200) << int{outpost};
    }
}

TEST_F(Stage7Restore, TheSkullsStandAtHealth30AndGoAt31) {
    for (const int16_t health : {int16_t{30}, int16_t{31}, int16_t{0}}) {
        state_.Health = health;
        Restore(2);
        for (uint8_t village = 1; village <= 2; ++village) {
            const MapObject skull = Map(MapControl::ScullImg, village);
            EXPECT_EQ(view_.IsShown(skull), health <= 30) << health;
            if (health <= 30) {
                const MapRect site = view_.ObjectRect(Map(MapControl::VillageImg, village));
                EXPECT_EQ(view_.ObjectRect(skull).top, site.top);
                EXPECT_EQ(view_.ObjectRect(skull).left, site.left + site.width / 2);
            }
        }
    }
}

// A camp besieging rival lord 1's castle stands on 63 again; a missing camp parks on camp 1's parking
// marker, whichever camp it is; a camp in the castle is its garrison.
TEST_F(Stage7Restore, CampsStandOnTheirWaypointsAgain) {
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 63;
    state_.ArmyExists2 = F;
    state_.ArmyWaypoint2 = 0;
    state_.ArmyExists3 = T;
    state_.ArmyWaypoint3 = 1;
    Restore(1);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(63));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 1)).top,
              view_.ObjectRect(Map(MapControl::WalkTo, 63)).top - 25);
    EXPECT_TRUE(view_.IsShown(Map(MapControl::ArmyCampImg, 1)));
    EXPECT_EQ(state_.ArmyMarker2, MapMarker::EmptyOf(1));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 2)).left,
              view_.ObjectRect(Map(MapControl::WalkToEmpty, 1)).left);
    EXPECT_FALSE(view_.IsShown(Map(MapControl::ArmyCampImg, 2)));
    EXPECT_EQ(state_.ArmyMarker3, MapMarker::Waypoint(1));
    EXPECT_EQ(state_.GarrisonArmy, 3);
}

} // namespace
} // namespace thornmere
