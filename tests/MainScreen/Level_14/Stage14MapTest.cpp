// Stage 14's map on stage 15's form: the same markers and links (the markers each waypoint shows, their order
// and the walking directions are rows of the stages' tables for both stages), stage 14's own walks at its
// road blocks with the copies other stages take of band 1's, and its sites: the bands beside the main road
// they block, the chest at 30, no allies.

#include "Level_14/Stage14Data.h"
#include "Level_14/Stage14Scenario.h"
#include "Level_15/Stage15Data.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace thornmere {
namespace {

using test::NoRivalLords;

// Stage 15's markers stand where they stood, with the same links.
TEST(Stage14Map, TheMarkersAndLinksAreStage15s) {
    const std::span<const WaypointRow> mine = Stage14Waypoints(), theirs = Stage15Waypoints();
    ASSERT_EQ(mine.size(), theirs.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        EXPECT_EQ(mine[i].waypoint, theirs[i].waypoint);
        EXPECT_EQ(mine[i].marker, theirs[i].marker) << int{mine[i].waypoint};
        for (std::size_t link = 0; link < mine[i].links.size(); ++link)
            EXPECT_EQ(mine[i].links[link].to, theirs[i].links[link].to) << int{mine[i].waypoint};
    }
}

// The road blocks' walks by where the camp comes from: band 1's at 7 faces down-left from 6 and up-right
// otherwise, band 3's at 21 up-left from 20 and down-right otherwise; band 2's at 9 and the chest's at 30
// face as on stage 15. Where stage 15's allies and road blocks stood (25, 40, 51, 53) the places give the
// direction, whatever the camp faced before.
TEST(Stage14Map, TheRoadBlocksWalkAsTheStageWritesThem) {
    struct Row {
        uint8_t to;
        MapMarker from;
        uint8_t direction;
    };
    const MapMarker parked = MapMarker::EmptyOf(1);
    const auto at = [](uint8_t waypoint) { return MapMarker::Waypoint(waypoint); };
    const Row rows[] = {
        {7, at(6), 1},   {7, at(8), 6},   {7, parked, 6},  {21, at(20), 5}, {21, at(22), 2}, {21, parked, 2},
        {9, at(8), 7},   {9, at(38), 4},  {9, at(10), 2},  {30, at(29), 8}, {30, parked, 9}, {25, at(24), 4},
        {25, at(26), 3}, {40, at(39), 1}, {51, at(50), 3}, {53, at(52), 2},
    };
    NoRivalLords rivals;
    Stage14Scenario scenario(Stage14Data(), rivals);
    for (const Row& r : rows) {
        // 9 stands for "the direction before the click".
        EXPECT_EQ(scenario.Graph().WalkDirectionTo(r.to, r.from, 9), r.direction) << int{r.to};
    }
}

// Band 1's road block at 7: stage 14's walk, and the copies of stages 16, 12 and 17 with their own codes,
// each testing the camp's coming from 6; a stage without the road block has no row.
TEST(Stage14Map, Band1sRoadBlockWalksOnEveryMapThatHasIt) {
    struct Row {
        uint8_t stage, fromSix, otherwise;
    };
    for (const Row& r : {Row{14, 1, 6}, Row{16, 7, 2}, Row{12, 4, 3}, Row{17, 3, 6}}) {
        const std::optional<WalkDirectionRule> walk = Band1RoadBlockWalkOf(r.stage);
        ASSERT_TRUE(walk.has_value()) << int{r.stage};
        EXPECT_EQ(walk->tested, (std::array<uint8_t, 3>{6, 0, 0})) << int{r.stage};
        EXPECT_EQ(walk->code[0], r.fromSix) << int{r.stage};
        EXPECT_EQ(walk->otherwise, r.otherwise) << int{r.stage};
    }
    EXPECT_EQ(Band1RoadBlockWalks().size(), 4U);
    EXPECT_FALSE(Band1RoadBlockWalkOf(15).has_value());
    const WalkDirectionRule& mine = WaypointGraph(Stage14Waypoints()).Find(7)->walk;
    EXPECT_EQ(mine.code, Band1RoadBlockWalkOf(14)->code);
    EXPECT_EQ(mine.otherwise, Band1RoadBlockWalkOf(14)->otherwise);
}

// Each band stands beside the marker of the road it blocks (its middle within 90 pixels of the marker's top
// middle), the chest beside 30; no allies wait; every other site of stage 15's map stands where it stood.
TEST(Stage14Map, TheBandsAndTheChestBesideTheirWaypoints) {
    const WaypointGraph graph(Stage14Waypoints());
    const auto find = [](MapObject object) -> const MapPlacement* {
        const auto rows = Stage14Layout();
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const MapPlacement& row) { return row.object == object; });
        return it == rows.end() ? nullptr : &*it;
    };
    struct Row {
        MapObject site;
        uint8_t waypoint;
    };
    for (const Row& r : {Row{Map(MapControl::OutLawArmyImg, 1), 7}, Row{Map(MapControl::OutLawArmyImg, 2), 9},
                         Row{Map(MapControl::OutLawArmyImg, 3), 21}, Row{Map(MapControl::ChestImg, 1), 30}}) {
        const MapPlacement* row = find(r.site);
        ASSERT_NE(row, nullptr) << MapObjectName(r.site);
        EXPECT_EQ(row->waypoint, r.waypoint);
        EXPECT_EQ(row->start, DesignStart::AsDesigned);
        const MapRect marker = graph.MarkerRect(r.waypoint);
        const int distance =
            std::abs(row->rect.left + row->rect.width / 2 - (marker.left + marker.width / 2)) +
            std::abs(row->rect.top + row->rect.height / 2 - marker.top);
        EXPECT_LE(distance, 90) << MapObjectName(r.site);
        // Beside the marker, not over it.
        const bool overlaps =
            row->rect.left < marker.left + marker.width && marker.left < row->rect.left + row->rect.width &&
            row->rect.top < marker.top + marker.height && marker.top < row->rect.top + row->rect.height;
        EXPECT_FALSE(overlaps) << MapObjectName(r.site);
    }
    EXPECT_EQ(find(Map(MapControl::AlliesArmyImg, 1)), nullptr) << "out of play";
    for (const MapPlacement& row : Stage15Layout()) {
        if (row.object.control == MapControl::OutLawArmyImg ||
            row.object.control == MapControl::AlliesArmyImg)
            continue;
        const MapPlacement* mine = find(row.object);
        ASSERT_NE(mine, nullptr) << MapObjectName(row.object);
        EXPECT_EQ(mine->rect, row.rect) << MapObjectName(row.object);
    }
    EXPECT_EQ(Stage14Layout().size(), Stage15Layout().size());
}

} // namespace
} // namespace thornmere
