// Stage 8's map, which stage 10 shares: its 50 waypoints, the walking directions of their markers and where
// its sites stand.

#include "Level_8/Stage8Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows;

// A marker as the map's design stores it, in twips (12 to the pixel), with the waypoints it shows.
struct MarkerRow {
    uint8_t waypoint = 0;
    int16_t leftTwips = 0;
    int16_t topTwips = 0;
    std::array<WaypointLink, 4> links{};
};

constexpr MarkerRow Marker(uint8_t waypoint, int16_t left, int16_t top, std::array<WaypointLink, 4> links) {
    return MarkerRow{waypoint, left, top, links};
}
constexpr MarkerRow OnTheWay(uint8_t waypoint, int16_t left, int16_t top) {
    return Marker(waypoint, left, top,
                  {To(static_cast<uint8_t>(waypoint - 1)), To(static_cast<uint8_t>(waypoint + 1))});
}

// From the castle (1) by its gate (2) east along the road 3 to 12; from 7 a branch north-east by 13 and 14
// to the cave (15); from 4 the southern road 16 to 40 by village 1 (20) and the tavern (33) round to the
// chest (40); from 20 a branch south-east 41 to 44 and 50 to 55, the great chapel. 12 and 13, 15 and 16,
// 40 and 41 are no neighbours; there are no waypoints 45 to 49.
constexpr std::array<MarkerRow, 50> kMarkers = {{
    Marker(1, 8640, 6660, {To(2)}),
    Marker(2, 9240, 6960, {To(3), To(1, LinkCondition::CastleOpen)}),
    OnTheWay(3, 9900, 7260),
    Marker(4, 10500, 7560, {To(3), To(5), To(16)}),
    OnTheWay(5, 11160, 7260),
    OnTheWay(6, 11760, 6960),
    Marker(7, 12360, 6660, {To(6), To(8), To(13)}),
    OnTheWay(8, 12960, 6360),
    OnTheWay(9, 13560, 6060),
    OnTheWay(10, 14100, 5820),
    OnTheWay(11, 14100, 5160),
    Marker(12, 14088, 4560, {To(11)}),
    Marker(13, 14100, 3960, {To(7), To(14)}),
    OnTheWay(14, 14700, 3660),
    Marker(15, 15300, 3420, {To(14)}),
    Marker(16, 10500, 8220, {To(4), To(17)}),
    OnTheWay(17, 9900, 8520),
    OnTheWay(18, 9300, 8820),
    OnTheWay(19, 8700, 9120),
    Marker(20, 8160, 9420, {To(19), To(21), To(41)}),
    OnTheWay(21, 6900, 9420),
    OnTheWay(22, 5700, 9420),
    OnTheWay(23, 4980, 9060),
    OnTheWay(24, 4380, 8820),
    OnTheWay(25, 4380, 8100),
    OnTheWay(26, 4380, 7500),
    OnTheWay(27, 4380, 6900),
    OnTheWay(28, 4380, 6300),
    OnTheWay(29, 4380, 5700),
    OnTheWay(30, 3660, 5400),
    OnTheWay(31, 3060, 5100),
    OnTheWay(32, 3072, 4452),
    OnTheWay(33, 3060, 3828),
    OnTheWay(34, 3060, 3240),
    OnTheWay(35, 3600, 2940),
    OnTheWay(36, 4248, 2640),
    OnTheWay(37, 4860, 2640),
    OnTheWay(38, 6060, 2640),
    OnTheWay(39, 7320, 2640),
    Marker(40, 8520, 2640, {To(39)}),
    Marker(41, 8160, 10020, {To(20), To(42)}),
    OnTheWay(42, 8760, 10320),
    OnTheWay(43, 9360, 10620),
    Marker(44, 9960, 10920, {To(43), To(50)}),
    Marker(50, 10608, 11280, {To(44), To(51)}),
    OnTheWay(51, 11280, 11280),
    OnTheWay(52, 12420, 11280),
    OnTheWay(53, 13080, 11580),
    OnTheWay(54, 13800, 11580),
    Marker(55, 14940, 11580, {To(54)}),
}};

constexpr int16_t kTwipsPerPixel = 12;

// The markers whose click handlers the stage writes out (all agree with the markers' places); the others take
// the direction the places give.
constexpr std::array<OwnWalkRule, 19> kOwnRules = {{
    {4, Junction(3, 2, 16, 4, 1)},
    // 13 lies 145 px right of 7 and 225 px up: no code leads there along a diagonal, so the camp walks
    // straight up or down and is put on the marker when it arrives.
    {7, Junction(6, 6, 8, 1, 3)},
    {10, Walk(9, 6, 3)},
    {13, Walk(7, 4, 1)},
    {15, Walk(14, 6, kUnchanged)},
    {16, Walk(4, 3, 6)},
    // From 18 up-right: up-left never reaches 17's row or column.
    {17, Walk(16, 1, 6)},
    {19, Walk(18, 1, 6)},
    {20, Junction(19, 1, 41, 4, 8)},
    {24, Walk(23, 5, 3)},
    {25, Walk(24, 4, 3)},
    {26, Walk(25, 4, 3)},
    {33, Walk(32, 4, 3)},
    {34, Walk(33, 4, 1)},
    {35, Walk(34, 6, 1)},
    {40, Walk(39, 8, kUnchanged)},
    {52, Walk(51, 8, 5)},
    {53, Walk(52, 2, 7)},
    {55, Walk(54, 8, kUnchanged)},
}};

constexpr std::array<WalkEdge, 2> kPlacedOnMarker = {{{7, 13}, {13, 7}}};

MapPoint PixelsOf(const MarkerRow& row) {
    return MapPoint{static_cast<int16_t>(row.leftTwips / kTwipsPerPixel),
                    static_cast<int16_t>(row.topTwips / kTwipsPerPixel)};
}

// The map picture is about 1330 x 990 pixels. The castle and its farm stand north-west of the gate, village 1
// with its rebels west of the southern crossroads (20), the sites of the waypoint events beside their
// markers; the castle's design left and top are the point its level pictures are centred on.
constexpr std::array<MapPlacement, 27> kLayout = {
    Site(MapControl::MapSurface, {0, 0, 1330, 990}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, {5, 940, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {41, 940, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {78, 940, 32, 32}, 0),
    // The player's castle and its farm
    Site(MapControl::WarBuilding, {640, 500, 35, 38}, 1),
    Site(MapControl::GarisonImg, {642, 454, 36, 46}, 1), // moves over the castle while a camp is in it
    Site(MapControl::FieldImg, 1, {430, 300, 70, 50}, 0),
    Site(MapControl::FieldImg, 2, {505, 300, 70, 50}, 0),
    Site(MapControl::FieldImg, 3, {580, 300, 70, 50}, 0),
    Site(MapControl::FieldImg, 4, {655, 300, 70, 50}, 0),
    Site(MapControl::FieldImg, 5, {730, 300, 70, 50}, 0),
    Site(MapControl::FieldImg, 6, {430, 360, 70, 50}, 0),
    Site(MapControl::FieldImg, 7, {505, 360, 70, 50}, 0),
    Site(MapControl::FieldImg, 8, {580, 360, 70, 50}, 0),
    Site(MapControl::FieldImg, 9, {655, 360, 70, 50}, 0),
    Site(MapControl::FieldImg, 10, {730, 360, 70, 50}, 0),
    // The wood-cutter west of the castle, the ore mine east of the farm
    Site(StageObject("WoodCutterImg1"), {440, 440, 73, 50}, 0),
    Site(StageObject("OreCutterImg1"), {880, 420, 76, 64}, 0),
    // The north-east: the cave
    Site(StageObject("CaveImg1"), {1240, 205, 70, 60}, 15),
    // The southern road: windmill 1, village 1 with its rebels, the tavern, outlaw band 1, the chest
    Site(MapControl::WindmillImg, 1, {940, 650, 50, 70}, 16),
    Site(MapControl::VillageImg, 1, {520, 650, 146, 89}, 20),
    Site(MapControl::RebelionArmyImg, 1, {700, 720, 48, 48}, 20),
    Site(StageObject("TavernImg1"), {140, 290, 90, 70}, 33),
    Site(MapControl::OutLawArmyImg, 1, {310, 185, 55, 45}, 35),
    Site(MapControl::ChestImg, 1, {775, 200, 40, 35}, 40),
    // The south-east branch: outlaw band 2 and the great chapel
    Site(MapControl::OutLawArmyImg, 2, {1030, 880, 55, 45}, 52),
    Site(MapControl::GChapelImg1, {1215, 870, 94, 79}, 55),
};

// The armies met on the way: clicking the marker offers the battle while the enemy holds it.
constexpr std::array<Encounter, 4> kEncounters = {{
    {15, EncounterFlag::CaveGuarded, 0, 12},
    {20, EncounterFlag::RebelArmyOn, 1, 4},
    {35, EncounterFlag::OutlawArmyOn, 1, 1},
    {52, EncounterFlag::OutlawArmyOn, 2, 2},
}};

} // namespace

std::vector<WaypointRow> Stage8WaypointRows() {
    std::vector<WaypointRow> rows;
    rows.reserve(kMarkers.size());
    for (const MarkerRow& row : kMarkers)
        rows.push_back(WaypointRow{row.waypoint, PixelsOf(row), row.links, {}});
    return WithWalkRules(rows, kOwnRules);
}

std::span<const WaypointRow> Stage8Waypoints() {
    static const std::vector<WaypointRow> rows = Stage8WaypointRows();
    return rows;
}
std::span<const MapPlacement> Stage8Layout() {
    return kLayout;
}
std::span<const Encounter> Stage8Encounters() {
    return kEncounters;
}
std::span<const WalkEdge> Stage8PlacedOnMarker() {
    return kPlacedOnMarker;
}

} // namespace thornmere
