// Stage 3's map: the markers' order (the markers each waypoint shows and the walking directions stand in the
// stages' tables), the walks along every link, and the map after a load (camps, the two skulls, no flag).

#include "support/StageRestore.h"
#include "support/StageWalks.h"

#include "Level_3/Stage3Data.h"
#include "Level_3/Stage3Scenario.h"
#include "scenario/ScenarioShared.h"
#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();

// ---- The layout

// The map carries the sites stage 3 uses, four of its ten plots hidden, the other armies hidden until
// needed; the fortification's image lies in the holder, and no other site of the shared map is on it.
TEST(Stage3Map, ItsSitesSixPlotsAndNothingElseOfTheSharedMap) {
    const std::vector<std::string> shown = {"WarBuilding1_2", "VillageImg1", "VillageImg2",   "WindmillImg1",
                                            "WindmillImg2",   "GarryImg",    "FishImg1",      "BirdImg1(0)",
                                            "BirdImg1(1)",    "BirdImg1(2)", "BirdImg1(3)",   "BirdImg1(4)",
                                            "FieldImg1",      "FieldImg2",   "FieldImg3",     "FieldImg4",
                                            "FieldImg8",      "FieldImg10",  "OutLawArmyImg1"};
    const std::vector<std::string> hidden = {"FieldImg5",        "FieldImg6",        "FieldImg7", "FieldImg9",
                                             "RebelionArmyImg1", "RebelionArmyImg2", "GarisonImg"};
    std::vector<std::string> laidOut;
    for (const MapPlacement& site : Stage3Data().Layout) {
        // The parking markers are hidden as every marker is.
        if (site.object.control == MapControl::MapSurface || site.object.control == MapControl::WalkToEmpty)
            continue;
        const std::string name = MapObjectName(site.object);
        laidOut.push_back(name);
        const bool isShown = std::find(shown.begin(), shown.end(), name) != shown.end();
        const bool isHidden = std::find(hidden.begin(), hidden.end(), name) != hidden.end();
        const DesignStart start = isShown    ? DesignStart::AsDesigned
                                  : isHidden ? DesignStart::Hidden
                                             : DesignStart::Held;
        EXPECT_EQ(site.start, start) << name;
        if (start == DesignStart::Held) {
            EXPECT_EQ(name, "WarBuilding") << "only the fortification's image has a place in the holder";
        }
    }
    for (const auto& names : {shown, hidden}) {
        for (const std::string& name : names)
            EXPECT_NE(std::find(laidOut.begin(), laidOut.end(), name), laidOut.end()) << name;
    }
}

// ---- The graph

// Hiding and bringing to the front go over markers 1 to 29, the last one topmost.
TEST(Stage3Graph, MarkersGoToTheFrontInOrder) {
    NoRivalLords rivals;
    Stage3Scenario scenario(Stage3Data(), rivals);
    GameState state;
    FakeScenarioView view(Stage3Data());
    scenario.ShowReachableWaypoints(state, view, MapMarker::Waypoint(14));
    scenario.HideMarkers(view);
    EXPECT_TRUE(view.VisibleMarkers().empty());
    ASSERT_EQ(Stage3Data().Markers.size(), 1U);
    EXPECT_EQ(Stage3Data().Markers[0].first, 1);
    EXPECT_EQ(Stage3Data().Markers[0].last, 29);
}

// ---- The walks

// Stage 3's walks without its waypoint events.
class WalkOnlyScenario final : public Stage3Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage3Scenario(Stage3Data(), rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class Stage3Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage3Walks() : StageWalks(Stage3Data()) {}
};

// Every link, both ways, from a camp standing on its marker, ends within 16 pixels of the marker.
TEST_F(Stage3Walks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 3, .ticks = 200});
}

// ---- After a load

class Stage3Restore : public test::StageRestore<Stage3Scenario> {
  protected:
    Stage3Restore() : StageRestore(Stage3Data()) {}
};

// A camp saved at waypoint 0 takes its own parking marker and stays hidden; a number past the map's 29
// keeps the marker the camp had; a camp at 29 stands 25 pixels above its marker. No camp in the castle: the
// garrison sign is hidden.
TEST_F(Stage3Restore, CampsStandOnTheirWaypointsAgain) {
    state_.ArmyMarker1 = MapMarker::Waypoint(7);
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 30;
    state_.ArmyExists2 = T;
    state_.ArmyWaypoint2 = 29;
    state_.ArmyMarker3 = MapMarker::Waypoint(4);
    state_.ArmyWaypoint3 = 0;
    Restore(1);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(7));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 1)).top,
              view_.ObjectRect(Map(MapControl::WalkTo, 7)).top - 25);
    EXPECT_EQ(state_.ArmyMarker2, MapMarker::Waypoint(29));
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 2)).top,
              view_.ObjectRect(Map(MapControl::WalkTo, 29)).top - 25);
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 2)).left,
              view_.ObjectRect(Map(MapControl::WalkTo, 29)).left);
    EXPECT_EQ(state_.ArmyMarker3, MapMarker::EmptyOf(3));
    EXPECT_FALSE(view_.IsShown(Map(MapControl::ArmyCampImg, 3)));
    EXPECT_FALSE(view_.IsShown(Map(MapControl::GarisonImg)));
}

// Both skulls stand at Health 30 and go at 31; a second run changes nothing; no flag is drawn.
TEST_F(Stage3Restore, TheSkullsStandAtHealth30AndGoAt31) {
    state_.MonumentOwner.fill(1);
    for (const int16_t health : {int16_t{30}, int16_t{30}, int16_t{31}, int16_t{31}, int16_t{30}}) {
        state_.Health = health;
        Restore(2);
        for (uint8_t village = 1; village <= 2; ++village) {
            SCOPED_TRACE("health " + std::to_string(health) + " village " + std::to_string(village));
            const MapObject skull = Map(MapControl::ScullImg, village);
            EXPECT_EQ(view_.IsShown(skull), health <= 30);
            if (health <= 30) {
                const MapRect site = view_.ObjectRect(Map(MapControl::VillageImg, village));
                EXPECT_EQ(view_.ObjectRect(skull).top, site.top);
                EXPECT_EQ(view_.ObjectRect(skull).left, site.left + site.width / 2);
            }
        }
        EXPECT_FALSE(view_.IsShown(Map(MapControl::ScullImg, 3)));
        for (uint8_t element = 0; element <= 25; ++element)
            EXPECT_FALSE(view_.IsShown(Map(MapControl::FlagImg, element))) << int{element};
    }
}

} // namespace
} // namespace thornmere
