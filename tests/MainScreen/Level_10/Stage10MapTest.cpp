// Stage 10's map, stage 8's with `WalkTo27` a pixel further right: the same links from every waypoint, the
// walking directions against the markers' places, the walks along every link (7 to 13 and back put on the
// marker), where the bands and the chest stand, and the map after a load (the flag sites, the parking).

#include "support/StageRestore.h"
#include "support/StageWalks.h"

#include "Level_10/Stage10Data.h"
#include "Level_10/Stage10Scenario.h"
#include "Level_8/Stage8Data.h"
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

// ---- The graph

// Every waypoint links where stage 8's does, and every marker stands where stage 8's does but 27.
TEST(Stage10Graph, Stage8sGraphWithWalkTo27MovedRight) {
    NoRivalLords rivals;
    Stage10Scenario scenario(Stage10Data(), rivals);
    const WaypointGraph stage8(Stage8Waypoints());
    const WaypointGraph& graph = scenario.Graph();
    ASSERT_EQ(graph.Rows().size(), stage8.Rows().size());
    for (const WaypointRow& row : stage8.Rows()) {
        SCOPED_TRACE(std::to_string(row.waypoint));
        const WaypointRow* own = graph.Find(row.waypoint);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(graph.Linked(row.waypoint), stage8.Linked(row.waypoint));
        const MapPoint expected =
            row.waypoint == 27 ? MapPoint{static_cast<int16_t>(row.marker.x + 1), row.marker.y} : row.marker;
        EXPECT_EQ(own->marker, expected);
    }
    EXPECT_EQ(graph.Find(27)->marker, (MapPoint{366, 575}));
}

// ---- The walks

// Stage 10's walks without its waypoint events.
class WalkOnlyScenario final : public Stage10Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage10Scenario(Stage10Data(), rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override {
        WaypointEventTable table;
        table.placedOnMarker = Stage10Scenario::MarkerEvents().placedOnMarker;
        return table;
    }
};

class Stage10Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage10Walks() : StageWalks(Stage10Data()) { state_.BuiltFlags[kFort] = T; }
};

// Every link, both ways, from a camp standing on its marker, ends near the marker; 7 to 13 and back walk
// straight and are put on the marker.
TEST_F(Stage10Walks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 10, .ticks = 230});
    for (const auto& [from, to] : {std::pair<uint8_t, uint8_t>{7, 13}, {13, 7}}) {
        Stand(from);
        WalkTo(to);
        EXPECT_EQ(Miss(to), 0) << int{from} << " -> " << int{to};
    }
}

// ---- The layout

// The bands stand by the roads they block, the chest (which no waypoint opens here) is in the holder; the
// rest is stage 8's.
TEST(Stage10Layout, TheBandsByTheirRoadBlocksAndNoChest) {
    const auto find = [](MapObject object) -> const MapPlacement* {
        for (const MapPlacement& row : Stage10Layout())
            if (row.object == object) return &row;
        return nullptr;
    };
    for (const auto& [band, waypoint] : {std::pair<uint8_t, uint8_t>{1, 23}, {2, 54}, {3, 16}}) {
        const MapPlacement* row = find(Map(MapControl::OutLawArmyImg, band));
        ASSERT_NE(row, nullptr) << int{band};
        EXPECT_EQ(row->waypoint, waypoint);
        EXPECT_EQ(row->start, DesignStart::AsDesigned);
    }
    const MapPlacement* chest = find(Map(MapControl::ChestImg, 1));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->start, DesignStart::Held);
    EXPECT_LT(chest->rect.left + chest->rect.width, 0) << "the holder lies off the map picture";
    EXPECT_EQ(Stage10Layout().size(), Stage8Layout().size() + 1);
    for (const MapPlacement& row : Stage8Layout()) {
        if (row.object.control == MapControl::OutLawArmyImg || row.object.control == MapControl::ChestImg)
            continue;
        const MapPlacement* own = find(row.object);
        ASSERT_NE(own, nullptr) << MapObjectName(row.object);
        EXPECT_EQ(own->rect, row.rect) << MapObjectName(row.object);
    }
}

// ---- After a load

class Stage10Restore : public test::StageRestore<Stage10Scenario> {
  protected:
    Stage10Restore() : StageRestore(Stage10Data()) {}
};

// The tavern (element 1) and the great chapel (element 2) show their owner's flag 35 pixels above them.
TEST_F(Stage10Restore, EachFlagSiteShowsItsOwnersFlag) {
    const test::FlagSite sites[] = {{1, 8, StageObject("TavernImg1")}, {2, 4, Map(MapControl::GChapelImg1)}};
    test::ExpectEachFlagSiteShowsItsOwnersFlag(scenario_, state_, view_, sites);
}

// A camp saved without a waypoint parks on camp 1's parking marker, whichever camp it is, and stays hidden.
TEST_F(Stage10Restore, EveryAbsentCampParksOnTheFirstParkingMarker) {
    state_.ArmyMarker2 = MapMarker::Waypoint(7);
    state_.ArmyMarker3 = MapMarker::EmptyOf(3);
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 27;
    Restore(1);
    EXPECT_EQ(view_.ObjectRect(Map(MapControl::ArmyCampImg, 1)).left, 366);
    const MapRect parking = view_.ObjectRect(Map(MapControl::WalkToEmpty, 1));
    for (uint8_t camp = 2; camp <= 3; ++camp) {
        EXPECT_EQ(Camp(state_, camp).Marker, MapMarker::EmptyOf(1)) << int{camp};
        const MapRect image = view_.ObjectRect(Map(MapControl::ArmyCampImg, camp));
        EXPECT_EQ(image.left, parking.left) << int{camp};
        EXPECT_EQ(image.top, parking.top - 25) << int{camp};
        EXPECT_FALSE(view_.IsShown(Map(MapControl::ArmyCampImg, camp))) << int{camp};
    }
}

} // namespace
} // namespace thornmere
