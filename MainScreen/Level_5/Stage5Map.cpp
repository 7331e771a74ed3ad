// Stage 5's map: its 30 waypoints and the new army's marker as the design places them, the walking direction
// each marker's click sets, and where its sites stand.

#include "Level_5/Stage5Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows::twips;
using CO = LinkCondition;

// From the castle (1) by its gate (2) to the crossroads at 3: south the spur 4 to 7 to village 1, east and
// then north the road 8 to 16; from 16 west the road 17 to 25 to the statue, east 26 to 30 to the cave. Each
// marker's design left and top in twips, its links, and the direction its click sets by the marker the camp
// comes from, then the one for any other.
constexpr auto kWaypoints = std::to_array<WaypointRow>({
    Row(1, 7740, 9960, {To(2)}, Walk(2, 5, kUnchanged)),
    Row(2, 8328, 10248, {To(3), To(1, CO::CastleOpen)}, Walk(1, 2, 5)),
    Row(3, 8940, 10560, {To(2), To(4), To(8)}, Junction(2, 2, 8, 1, 4)),
    OnTheWay(4, 8940, 11160, Walk(3, 3, 4)),
    OnTheWay(5, 8940, 11820, Walk(4, 3, 6)),
    OnTheWay(6, 8400, 12120, Walk(5, 1, 6)),
    Row(7, 7800, 12420, {To(6)}, Walk(6, 1, kUnchanged)),
    Row(8, 9540, 10260, {To(3), To(9)}, Walk(3, 6, 1)),
    OnTheWay(9, 10200, 9960, Walk(8, 6, 1)),
    OnTheWay(10, 10800, 9660, Walk(9, 6, 1)),
    OnTheWay(11, 11388, 9360, Walk(10, 6, 1)),
    OnTheWay(12, 11940, 9060, Walk(11, 6, 3)),
    OnTheWay(13, 11940, 8460, Walk(12, 4, 3)),
    OnTheWay(14, 11940, 7860, Walk(13, 4, 3)),
    OnTheWay(15, 11940, 7260, Walk(14, 4, 3)),
    Row(16, 11940, 6660, {To(15), To(17), To(26)}, Junction(15, 4, 26, 7, 2)),
    OnTheWay(17, 11220, 6300, Walk(16, 5, 2)),
    OnTheWay(18, 10620, 6000, Walk(17, 5, 2)),
    OnTheWay(19, 9960, 5700, Walk(18, 5, 2)),
    OnTheWay(20, 9420, 5400, Walk(19, 5, 2)),
    OnTheWay(21, 8760, 5040, Walk(20, 5, 2)),
    OnTheWay(22, 8100, 4740, Walk(21, 5, 8)),
    OnTheWay(23, 7440, 4740, Walk(22, 7, 8)),
    OnTheWay(24, 6300, 4740, Walk(23, 7, 8)),
    Row(25, 5100, 4740, {To(24)}, Walk(24, 7, kUnchanged)),
    Row(26, 12480, 6660, {To(16), To(27)}, Walk(16, 8, 7)),
    // 27 lies 60 px left of 28 and 30 px below it: from 28 the camp walks down-left and stands on the
    // marker after 30 ticks (walking left it would stop 30 px above it and carry the offset on).
    OnTheWay(27, 13680, 6660, Walk(26, 8, 1)),
    OnTheWay(28, 14400, 6300, Walk(27, 6, 1)),
    OnTheWay(29, 15000, 6000, Walk(28, 6, 1)),
    Row(30, 15600, 5760, {To(29)}, Walk(29, 6, kUnchanged)),
    // An army raised at the outpost would stand here; the map has no outpost, and no link leads here.
    Row(62, 4104, 192, {}, {}),
});

constexpr std::array<WaypointRange, 1> kMarkers = {{{1, 30}}};

// The map picture: the markers reach 1352 x 1060 pixels; the castle view (-250, -450) must leave no gap on
// the largest screen, 1280 x 1024 less the bottom bar's 15. The castle and its farm stand west of the gate,
// village 1 with its rebels at the spur's end, windmill 1 above the road at 8, outlaw band 1 above 23, the
// statue at the west end, the cave at the east end; the castle's design left and top are the point its level
// pictures are centred on. Sites the map does not show are not placed.
constexpr auto kLayout = std::to_array<MapPlacement>({
    Site(MapControl::MapSurface, {0, 0, 1530, 1460}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, {5, 299, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {41, 298, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {78, 299, 32, 32}, 0),
    // The player's castle and its farm
    Site(MapControl::WarBuilding, {600, 790, 35, 38}, 1),
    Site(MapControl::GarisonImg, {585, 720, 30, 36}, 1), // moves over the castle while a camp is in it
    Site(MapControl::FieldImg, 1, {150, 700, 70, 50}, 0),
    Site(MapControl::FieldImg, 2, {225, 700, 70, 50}, 0),
    Site(MapControl::FieldImg, 3, {300, 700, 70, 50}, 0),
    Site(MapControl::FieldImg, 4, {375, 700, 70, 50}, 0),
    Site(MapControl::FieldImg, 5, {450, 700, 70, 50}, 0),
    Site(MapControl::FieldImg, 6, {150, 760, 70, 50}, 0),
    Site(MapControl::FieldImg, 7, {225, 760, 70, 50}, 0),
    Site(MapControl::FieldImg, 8, {300, 760, 70, 50}, 0),
    Site(MapControl::FieldImg, 9, {375, 760, 70, 50}, 0),
    Site(MapControl::FieldImg, 10, {450, 760, 70, 50}, 0),
    // The quarry and the ore mine north of the farm
    Site(StageObject("StoneCutterImg1"), {150, 620, 77, 50}, 0),
    Site(StageObject("OreCutterImg1"), {250, 615, 76, 64}, 0),
    // The southern spur: village 1 with its rebels
    Site(MapControl::VillageImg, 1, {530, 1000, 100, 70}, 7),
    Site(MapControl::RebelionArmyImg, 1, {560, 1075, 48, 48}, 7),
    // The road east: windmill 1
    Site(MapControl::WindmillImg, 1, {800, 760, 50, 70}, 8),
    // The road west: outlaw band 1, the statue
    Site(MapControl::OutLawArmyImg, 1, {620, 335, 55, 45}, 23),
    Site(MapControl::StatueImg1, {365, 330, 50, 80}, 25),
    // The road east from the crossroads: the cave
    Site(StageObject("CaveImg1"), {1370, 430, 70, 60}, 30),
});

// The armies met on the way: clicking the marker offers the battle while the enemy holds it.
constexpr std::array<Encounter, 3> kEncounters = {{
    {7, EncounterFlag::RebelArmyOn, 1, 4},
    {23, EncounterFlag::OutlawArmyOn, 1, 1},
    {30, EncounterFlag::CaveGuarded, 0, 12},
}};

} // namespace

std::span<const WaypointRow> Stage5Waypoints() {
    return kWaypoints;
}
std::span<const MapPlacement> Stage5Layout() {
    return kLayout;
}
std::span<const Encounter> Stage5Encounters() {
    return kEncounters;
}
std::span<const WaypointRange> Stage5Markers() {
    return kMarkers;
}

} // namespace thornmere
