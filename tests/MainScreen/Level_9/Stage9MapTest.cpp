// Stage 9's map: the walks along every link, and the map after a load (camps on the castle's road and beside
// rival lord 1's castle, the three flag sites, the two skulls). The markers each waypoint shows (with the
// castle rule at the gate) and the walking directions stand in the stages' tables.

#include "support/StageRestore.h"
#include "support/StageWalks.h"

#include "Level_9/Stage9Data.h"
#include "Level_9/Stage9Scenario.h"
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
constexpr std::size_t kFort = 7; // in BuiltFlags

// ---- The walks

// Stage 9's walks without its waypoint events.
class WalkOnlyScenario final : public Stage9Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage9Scenario(rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class Stage9Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage9Walks() : StageWalks(Stage9Data()) { state_.BuiltFlags[kFort] = T; }
};

// Every link, both ways, from a camp standing on its marker, ends near the marker; none leads onto 51, where
// the siege is offered instead.
TEST_F(Stage9Walks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 9, .ticks = 230, .siegeAt = 51});
}

// ---- After a load

class Stage9Restore : public test::StageRestore<Stage9Scenario> {
  protected:
    Stage9Restore() : StageRestore(Stage9Data()) {}
};

// The ancient dolmen (element 1), the statue (2) and the chapel (3) show their owner's flag 35 pixels above
// them; an owner the game does not know changes no flag.
TEST_F(Stage9Restore, EachFlagSiteShowsItsOwnersFlag) {
    const test::FlagSite sites[] = {{1, 1, StageObject("ADolmenImg1")},
                                    {2, 7, Map(MapControl::StatueImg1)},
                                    {3, 3, StageObject("ChapelImg1")}};
    test::ExpectEachFlagSiteShowsItsOwnersFlag(scenario_, state_, view_, sites);
}

TEST_F(Stage9Restore, TheSkullsStandAtHealth30AndGoAt31) {
    for (const int16_t health : {int16_t{30}, int16_t{31}, int16_t{30}, int16_t{30}}) {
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
        EXPECT_FALSE(view_.IsShown(Map(MapControl::ScullImg, 3)));
    }
}

// Camps saved on 50 and 51 stand there again; a number the map lacks (45 to 49) keeps the camp's marker.
TEST_F(Stage9Restore, CampsStandOnTheirWaypointsAgain) {
    state_.ArmyMarker1 = MapMarker::Waypoint(7);
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 47;
    state_.ArmyExists2 = T;
    state_.ArmyWaypoint2 = 50;
    state_.ArmyExists3 = T;
    state_.ArmyWaypoint3 = 51;
    Restore(1);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(7));
    for (const auto& [camp, waypoint] : {std::pair<uint8_t, uint8_t>{2, 50}, {3, 51}}) {
        EXPECT_EQ(Camp(state_, camp).Marker, MapMarker::Waypoint(waypoint));
        const MapRect marker = view_.ObjectRect(Map(MapControl::WalkTo, waypoint));
        const MapRect image = view_.ObjectRect(Map(MapControl::ArmyCampImg, camp));
        EXPECT_EQ(image.left, marker.left);
        EXPECT_EQ(image.top, marker.top - 25);
    }
}

} // namespace
} // namespace thornmere
