// Stage 16's map: the handlers' own rules, the walks along every link, and the map after a load (camps, the
// three monuments' flags, the skull). The markers each waypoint shows (with the castle rule at the gate),
// their order and the walking directions stand in the stages' tables.

#include "support/StageRestore.h"
#include "support/StageWalks.h"

#include "Level_14/Stage14Data.h"
#include "Level_16/Stage16Data.h"
#include "Level_16/Stage16Scenario.h"
#include "core/Monument.h"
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

class Stage16Graph : public ::testing::Test {
  protected:
    Stage16Graph() : scenario_(Stage16Data(), rivals_) {}

    NoRivalLords rivals_;
    Stage16Scenario scenario_;
};

// The handlers' rules by where the camp comes from, "else" included (a parked camp stands for any other
// marker); band 1's road block at 7 is stage 14's table's copy for this stage.
TEST_F(Stage16Graph, TheHandlersRulesByWhereTheCampComesFrom) {
    struct Row {
        uint8_t to;
        MapMarker from;
        uint8_t direction;
    };
    const MapMarker parked = MapMarker::EmptyOf(1);
    const auto at = [](uint8_t waypoint) { return MapMarker::Waypoint(waypoint); };
    const Row rows[] = {
        {1, at(2), 4},   {1, parked, 9},  {2, at(1), 3},   {2, at(3), 4},   {2, parked, 4},  {7, at(6), 7},
        {7, parked, 2},  {11, at(10), 5}, {11, at(33), 2}, {11, at(12), 1}, {11, parked, 1}, {19, at(18), 6},
        {19, at(27), 1}, {19, parked, 5}, {26, parked, 2}, {32, parked, 6}, {35, parked, 5}, {30, at(29), 6},
        {30, at(31), 1}, {12, at(11), 6}, {12, parked, 3}, {5, at(4), 1},   {5, parked, 8},
    };
    for (const Row& r : rows) {
        // 9 stands for "the direction before the click".
        EXPECT_EQ(scenario_.Graph().WalkDirectionTo(r.to, r.from, 9), r.direction) << int{r.to};
    }
    const WalkDirectionRule band1 = *Band1RoadBlockWalkOf(16);
    EXPECT_EQ(scenario_.Graph().Find(7)->walk.code, band1.code);
    EXPECT_EQ(scenario_.Graph().Find(7)->walk.otherwise, band1.otherwise);
}

// ---- The walks

// Stage 16's walks without its waypoint events.
class WalkOnlyScenario final : public Stage16Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage16Scenario(Stage16Data(), rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class Stage16Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage16Walks() : StageWalks(Stage16Data()) { state_.BuiltFlags[kKeep] = T; }
};

// Every link, both ways, from a camp standing on its marker, ends within 16 pixels of the marker.
TEST_F(Stage16Walks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 16, .ticks = 110});
}

// ---- After a load

class Stage16Restore : public test::StageRestore<Stage16Scenario> {
  protected:
    Stage16Restore() : StageRestore(Stage16Data()) {}
};

// The tavern (element 1), the chapel (2) and the hut (3) show their owner's flag 35 pixels above them: owner
// 0 none, 1 the player's, 2 rival lord 1's, 3 rival lord 2's.
TEST_F(Stage16Restore, EachMonumentShowsItsOwnersFlag) {
    const test::FlagSite sites[] = {{1, monument::Tavern, StageObject("TavernImg1")},
                                    {2, monument::Chapel, StageObject("ChapelImg1")},
                                    {3, monument::Hut, StageObject("HutImg1")}};
    test::ExpectEachFlagSiteShowsItsOwnersFlag(scenario_, state_, view_, sites);
}

TEST_F(Stage16Restore, TheSkullStandsAtHealth30AndGoesAt31) {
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

// Camps stand on their saved waypoints again; waypoint 0 parks on camp 1's parking marker, 62 and 36 keep
// the camp's marker; two camps saved in the castle leave the higher one its garrison.
TEST_F(Stage16Restore, CampsStandOnTheirWaypointsAgain) {
    state_.ArmyMarker1 = MapMarker::Waypoint(7);
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 62;
    state_.ArmyWaypoint2 = 0;
    state_.ArmyExists3 = T;
    state_.ArmyWaypoint3 = 35;
    Restore(1);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(7));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 1)).top,
              view_.ObjectRect(Map(MapControl::WalkTo, 7)).top - 25);
    EXPECT_EQ(state_.ArmyMarker2, MapMarker::EmptyOf(1));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 2)).left,
              view_.ObjectRect(Map(MapControl::WalkToEmpty, 1)).left);
    EXPECT_FALSE(view_.IsShown(Map(MapControl::ArmyCampImg, 2)));
    EXPECT_EQ(state_.ArmyMarker3, MapMarker::Waypoint(35));
    EXPECT_TRUE(view_.IsShown(Map(MapControl::ArmyCampImg, 3)));

    state_.ArmyWaypoint1 = 36;
    Restore(1);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(7)) << "no waypoint 36";

    state_.ArmyWaypoint1 = 1;
    state_.ArmyExists2 = T;
    state_.ArmyWaypoint2 = 1;
    state_.GarrisonArmy = 0;
    Restore(1);
    Restore(2);
    EXPECT_EQ(state_.GarrisonArmy, 2);
    EXPECT_TRUE(view_.IsShown(Map(MapControl::GarisonImg))) << "one mark over the castle";
    for (const uint8_t camp : {1, 2})
        EXPECT_EQ(view_.Object(Map(MapControl::ArmyCampImg, camp)).picture,
                  static_cast<int>(MapPicture::SoldierRes3))
            << int{camp};
}

} // namespace
} // namespace thornmere
