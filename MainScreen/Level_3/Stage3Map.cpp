// Stage 3's map: its 29 waypoints, where its sites stand and the armies met on the way.

#include "Level_3/Stage3Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows::twips; // the map's design places its markers in twips

// A tree: the castle offers its gate (the gate never the castle), 2 .. 14; from the junction 14 west by
// 15 .. 17 to village 1 (18), and east 19 .. 29 by windmill 2 (23) to village 2 (29).
constexpr std::array<WaypointRow, 29> kWaypoints = {
    Row(1, 1200, 11460, {To(2)}, Walk(2, 1, kUnchanged)),
    Row(2, 1788, 11160, {To(3)}, Walk(1, 6, 1)),
    OnTheWay(3, 2400, 10860, Walk(2, 6, 1)),
    OnTheWay(4, 3000, 10560, Walk(3, 6, 3)),
    OnTheWay(5, 3000, 9960, Walk(4, 4, 3)),
    OnTheWay(6, 3000, 9360, Walk(5, 4, 3)),
    OnTheWay(7, 3000, 8700, Walk(6, 4, 1)),
    OnTheWay(8, 3600, 8400, Walk(7, 6, 1)),
    OnTheWay(9, 4200, 8100, Walk(8, 6, 3)),
    OnTheWay(10, 4200, 7500, Walk(9, 4, 3)),
    OnTheWay(11, 4200, 6900, Walk(10, 4, 1)),
    OnTheWay(12, 4740, 6600, Walk(11, 6, 1)),
    OnTheWay(13, 5340, 6300, Walk(12, 6, 1)),
    // Up-right from 13, down-right from 15, down-left from 19.
    Row(14, 5880, 6000, {To(13), To(15), To(19)}, Junction(13, 6, 15, 2, 1)),
    OnTheWay(15, 5220, 5700, Walk(14, 5, 2)),
    OnTheWay(16, 4620, 5400, Walk(15, 5, 2)),
    OnTheWay(17, 4020, 5100, Walk(16, 5, 2)),
    Row(18, 3360, 4740, {To(17)}, Walk(17, 5, kUnchanged)),
    Row(19, 6480, 5700, {To(14), To(20)}, Walk(14, 6, 1)),
    OnTheWay(20, 7080, 5400, Walk(19, 6, 7)),
    OnTheWay(21, 7752, 5400, Walk(20, 8, 7)),
    OnTheWay(22, 8940, 5400, Walk(21, 8, 7)),
    OnTheWay(23, 10140, 5400, Walk(22, 8, 5)),
    OnTheWay(24, 10800, 5760, Walk(23, 2, 5)),
    OnTheWay(25, 11400, 6060, Walk(24, 2, 5)),
    OnTheWay(26, 12000, 6360, Walk(25, 2, 5)),
    OnTheWay(27, 12600, 6660, Walk(26, 2, 1)),
    OnTheWay(28, 13260, 6360, Walk(27, 6, 1)),
    Row(29, 13860, 6060, {To(28)}, Walk(28, 6, 1)),
};

// The castle lies at the bottom left with its farm to the east; the road climbs north to the junction (14).
// Each site stands beside the waypoint whose event it belongs to; outlaw band 1 waits between 27 and 28. Four
// of the ten plots are hidden in the design, so the stage farms six. The other sites of the shared map
// (village 3, windmill 3, the chests, the work sites, the monuments, the siege images) are not on this map.
constexpr auto kLayout = std::to_array<MapPlacement>({
    Site(MapControl::MapSurface, {0, 0, 1210, 1310}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, {5, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {45, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {85, 5, 32, 32}, 0),
    // The player's castle and its farm. The fortification's image lies in the holder under the castle's
    // place: its place gives the castle's position, over which the garrison mark goes.
    Held(Site(MapControl::WarBuilding, {20, 890, 64, 48}, 1)),
    Site(StageObject("WarBuilding1_2"), {20, 890, 64, 48}, 1),
    HiddenAtDesign(
        Site(MapControl::GarisonImg, {37, 840, 30, 36}, 1)), // over the castle while a camp is in it
    Site(MapControl::FieldImg, 1, {330, 800, 70, 50}, 0),
    Site(MapControl::FieldImg, 2, {405, 800, 70, 50}, 0),
    Site(MapControl::FieldImg, 3, {480, 800, 70, 50}, 0),
    Site(MapControl::FieldImg, 4, {555, 800, 70, 50}, 0),
    HiddenAtDesign(Site(MapControl::FieldImg, 5, {630, 800, 70, 50}, 0)),
    HiddenAtDesign(Site(MapControl::FieldImg, 6, {330, 860, 70, 50}, 0)),
    HiddenAtDesign(Site(MapControl::FieldImg, 7, {405, 860, 70, 50}, 0)),
    Site(MapControl::FieldImg, 8, {480, 860, 70, 50}, 0),
    HiddenAtDesign(Site(MapControl::FieldImg, 9, {555, 860, 70, 50}, 0)),
    Site(MapControl::FieldImg, 10, {630, 860, 70, 50}, 0),
    // The trading post north of the castle, the fish in the water below the farm
    Site(StageObject("GarryImg"), {130, 780, 60, 50}, 0),
    Site(StageObject("FishImg1"), {820, 980, 30, 30}, 0),
    // The west: windmill 1, village 1 with its rebels (hidden until they rise)
    Site(MapControl::WindmillImg, 1, {320, 330, 50, 70}, 17),
    Site(MapControl::VillageImg, 1, {150, 330, 110, 70}, 18),
    HiddenAtDesign(Site(MapControl::RebelionArmyImg, 1, {200, 410, 48, 48}, 18)),
    // The east: windmill 2, outlaw band 1 on the road, village 2 with its rebels
    Site(MapControl::WindmillImg, 2, {840, 360, 50, 70}, 23),
    Site(MapControl::OutLawArmyImg, 1, {1055, 590, 50, 40}, 27),
    Site(MapControl::VillageImg, 2, {1090, 400, 110, 70}, 29),
    HiddenAtDesign(Site(MapControl::RebelionArmyImg, 2, {1150, 580, 48, 48}, 29)),
    // The five birds, which fly across the map while the map's animations are on
    Site(StageObject("BirdImg1(0)"), {150, 320, 20, 16}, 0),
    Site(StageObject("BirdImg1(1)"), {420, 640, 20, 16}, 0),
    Site(StageObject("BirdImg1(2)"), {700, 380, 20, 16}, 0),
    Site(StageObject("BirdImg1(3)"), {960, 760, 20, 16}, 0),
    Site(StageObject("BirdImg1(4)"), {560, 1040, 20, 16}, 0),
});

// The armies met on the way: clicking the marker offers the battle while the enemy is on the map.
constexpr std::array<Encounter, 3> kEncounters = {{
    {18, EncounterFlag::RebelArmyOn, 1, 4},
    {27, EncounterFlag::OutlawArmyOn, 1, 1},
    {29, EncounterFlag::RebelArmyOn, 2, 5},
}};

} // namespace

std::span<const WaypointRow> Stage3Waypoints() {
    return kWaypoints;
}
std::span<const MapPlacement> Stage3Layout() {
    return kLayout;
}
std::span<const Encounter> Stage3Encounters() {
    return kEncounters;
}

} // namespace thornmere
