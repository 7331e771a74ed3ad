// Stage 2's map: its 81 waypoints, where its sites stand and the armies met on the way.

#include "Level_2/Stage2Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows::twips; // the map's design places its markers in twips

// A tree of chains from the castle gate: 2 .. 15; 15 .. 22; 15, 23 .. 28; 28 .. 36; 28, 37, 38; 38 .. 44;
// 44 .. 49; 44, 50 .. 56; 38, 57 .. 61; 61 .. 70; 61, 71 .. 81. The castle offers its gate, the gate never
// the castle.
constexpr std::array<WaypointRow, 81> kWaypoints = {
    Row(1, 1260, 17160, {To(2)}, Walk(2, 1, kUnchanged)),
    Row(2, 1860, 16860, {To(3)}, Walk(1, 6, 1)),
    OnTheWay(3, 2460, 16560, Walk(2, 6, 1)),
    OnTheWay(4, 3060, 16260, Walk(3, 6, 1)),
    OnTheWay(5, 3660, 15960, Walk(4, 6, 1)),
    OnTheWay(6, 4260, 15660, Walk(5, 6, 3)),
    OnTheWay(7, 4260, 15060, Walk(6, 4, 3)),
    OnTheWay(8, 4260, 14400, Walk(7, 4, 1)),
    OnTheWay(9, 4800, 14100, Walk(8, 6, 1)),
    OnTheWay(10, 5400, 13800, Walk(9, 6, 1)),
    OnTheWay(11, 6600, 13200, Walk(10, 6, 7)),
    OnTheWay(12, 7272, 13200, Walk(11, 8, 7)),
    OnTheWay(13, 8400, 13200, Walk(12, 8, 7)),
    OnTheWay(14, 9660, 13200, Walk(13, 8, 1)),
    Row(15, 10320, 12900, {To(14), To(16), To(23)}, Junction(14, 6, 16, 5, 1)),
    OnTheWay(16, 10920, 13200, Walk(15, 2, 5)),
    OnTheWay(17, 11520, 13500, Walk(16, 2, 5)),
    OnTheWay(18, 12120, 13800, Walk(17, 2, 5)),
    OnTheWay(19, 12720, 14160, Walk(18, 2, 5)),
    OnTheWay(20, 13380, 14460, Walk(19, 2, 5)),
    OnTheWay(21, 14040, 14760, Walk(20, 2, 5)),
    Row(22, 14640, 15060, {To(21)}, Walk(21, 2, 5)),
    Row(23, 10860, 12660, {To(15), To(24)}, Walk(15, 6, 1)),
    OnTheWay(24, 11460, 12360, Walk(23, 6, 3)),
    OnTheWay(25, 11460, 11760, Walk(24, 4, 3)),
    OnTheWay(26, 11460, 11160, Walk(25, 4, 3)),
    OnTheWay(27, 11460, 10560, Walk(26, 4, 3)),
    Row(28, 11400, 9900, {To(27), To(29), To(37)}, Junction(27, 4, 37, 1, 8)),
    OnTheWay(29, 10740, 9900, Walk(28, 7, 8)),
    OnTheWay(30, 9540, 9900, Walk(29, 7, 8)),
    OnTheWay(31, 8280, 9900, Walk(30, 7, 8)),
    OnTheWay(32, 7020, 9900, Walk(31, 7, 6)),
    OnTheWay(33, 6420, 10200, Walk(32, 1, 6)),
    OnTheWay(34, 5880, 10500, Walk(33, 1, 4)),
    OnTheWay(35, 5880, 11100, Walk(34, 3, 4)),
    Row(36, 5880, 11700, {To(35)}, Walk(35, 3, kUnchanged)),
    Row(37, 12012, 9600, {To(28), To(38)}, Walk(28, 6, 1)),
    Row(38, 13140, 9000, {To(37), To(39), To(57)}, Junction(37, 6, 39, 3, 7)),
    OnTheWay(39, 13140, 8400, Walk(38, 4, 3)),
    OnTheWay(40, 13140, 7800, Walk(39, 4, 2)),
    OnTheWay(41, 12480, 7440, Walk(40, 5, 2)),
    OnTheWay(42, 11880, 7140, Walk(41, 5, 2)),
    OnTheWay(43, 11220, 6840, Walk(42, 5, 2)),
    Row(44, 10620, 6540, {To(43), To(45), To(50)}, Junction(43, 5, 50, 3, 8)),
    OnTheWay(45, 9960, 6540, Walk(44, 7, 8)),
    OnTheWay(46, 8760, 6540, Walk(45, 7, 8)),
    OnTheWay(47, 7560, 6540, Walk(46, 7, 8)),
    OnTheWay(48, 6300, 6540, Walk(47, 7, 8)),
    Row(49, 5040, 6540, {To(48)}, Walk(48, 7, kUnchanged)),
    Row(50, 10620, 5940, {To(44), To(51)}, Walk(44, 4, 3)),
    OnTheWay(51, 10620, 5340, Walk(50, 4, 3)),
    OnTheWay(52, 10620, 4680, Walk(51, 4, 3)),
    OnTheWay(53, 10620, 4080, Walk(52, 4, 2)),
    OnTheWay(54, 9960, 3780, Walk(53, 5, 2)),
    OnTheWay(55, 9360, 3480, Walk(54, 5, 2)),
    Row(56, 8700, 3120, {To(55)}, Walk(55, 5, kUnchanged)),
    Row(57, 13800, 9012, {To(38), To(58)}, Walk(38, 8, 7)),
    OnTheWay(58, 15000, 9000, Walk(57, 8, 7)),
    OnTheWay(59, 16260, 9000, Walk(58, 8, 7)),
    OnTheWay(60, 17460, 9000, Walk(59, 8, 7)),
    Row(61, 18660, 9060, {To(60), To(62), To(71)}, Junction(60, 8, 71, 1, 5)),
    OnTheWay(62, 19260, 9360, Walk(61, 2, 5)),
    OnTheWay(63, 19920, 9660, Walk(62, 2, 5)),
    OnTheWay(64, 20520, 9960, Walk(63, 2, 5)),
    OnTheWay(65, 21120, 10260, Walk(64, 2, 5)),
    OnTheWay(66, 21780, 10620, Walk(65, 2, 7)),
    OnTheWay(67, 22440, 10620, Walk(66, 8, 7)),
    OnTheWay(68, 23640, 10620, Walk(67, 8, 1)),
    OnTheWay(69, 24300, 10320, Walk(68, 6, 1)),
    Row(70, 24900, 10020, {To(69)}, Walk(69, 6, kUnchanged)),
    Row(71, 19260, 8760, {To(61), To(72)}, Walk(61, 6, 1)),
    OnTheWay(72, 19860, 8460, Walk(71, 6, 1)),
    OnTheWay(73, 20460, 8160, Walk(72, 6, 1)),
    OnTheWay(74, 21060, 7860, Walk(73, 6, 1)),
    OnTheWay(75, 21660, 7560, Walk(74, 6, 1)),
    OnTheWay(76, 22260, 7260, Walk(75, 6, 1)),
    OnTheWay(77, 22860, 6960, Walk(76, 6, 3)),
    OnTheWay(78, 22860, 6360, Walk(77, 4, 3)),
    OnTheWay(79, 22860, 5760, Walk(78, 4, 1)),
    OnTheWay(80, 23460, 5460, Walk(79, 6, 1)),
    Row(81, 24000, 5160, {To(80)}, Walk(80, 6, kUnchanged)),
};

// The castle lies at the bottom left with its farm to the east; the road climbs north-east to the
// crossroads at 38, from which the north (village 1, the chest, the dolmen) and the east (the outpost,
// villages 2 and 3) are reached. Each site stands beside the waypoint whose event it belongs to.
constexpr auto kLayout = std::to_array<MapPlacement>({
    Site(MapControl::MapSurface, {0, 0, 2130, 2010}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, {5, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {45, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {85, 5, 32, 32}, 0),
    // The player's castle and its farm
    Site(MapControl::WarBuilding, {40, 1350, 64, 48}, 1),
    Site(StageObject("WarBuilding1_2"), {40, 1350, 64, 48}, 1),
    Site(MapControl::GarisonImg, {60, 1300, 30, 36}, 1), // moves over the castle while a camp is in it
    Site(MapControl::SiegeImg, {150, 1300, 48, 48}, 1),
    Site(MapControl::FieldImg, 1, {420, 1290, 70, 50}, 0),
    Site(MapControl::FieldImg, 2, {495, 1290, 70, 50}, 0),
    Site(MapControl::FieldImg, 3, {570, 1290, 70, 50}, 0),
    Site(MapControl::FieldImg, 4, {645, 1290, 70, 50}, 0),
    Site(MapControl::FieldImg, 5, {720, 1290, 70, 50}, 0),
    Site(MapControl::FieldImg, 6, {420, 1350, 70, 50}, 0),
    Site(MapControl::FieldImg, 7, {495, 1350, 70, 50}, 0),
    Site(MapControl::FieldImg, 8, {570, 1350, 70, 50}, 0),
    Site(MapControl::FieldImg, 9, {645, 1350, 70, 50}, 0),
    Site(MapControl::FieldImg, 10, {720, 1350, 70, 50}, 0),
    // The south: outlaw band 1 on the road, the obelisk at the end of its spur
    Site(MapControl::OutLawArmyImg, 1, {780, 1030, 60, 50}, 14),
    Site(MapControl::ObeliskImg1, {1290, 1220, 50, 80}, 22),
    // The west: the first allied army and the ancient dolmen
    Site(MapControl::AlliesArmyImg, 1, {560, 760, 60, 50}, 32),
    Site(StageObject("ADolmenImg1"), {400, 1010, 70, 50}, 36),
    // The north: village 1 with its rebels, the chest, windmill 1, the second allied army, the dolmen
    Site(MapControl::VillageImg, 1, {1050, 540, 100, 70}, 42),
    Site(MapControl::RebelionArmyImg, 1, {1100, 620, 48, 48}, 42),
    Site(MapControl::ChestImg, 1, {360, 540, 40, 35}, 49),
    Site(MapControl::WindmillImg, 1, {790, 430, 60, 80}, 50),
    Site(MapControl::AlliesArmyImg, 2, {950, 420, 60, 50}, 51),
    Site(MapControl::DolmenImg1, {860, 250, 70, 50}, 54),
    // The east: the outpost, outlaw bands 2 and 3, windmills 2 and 3, villages 2 and 3 with their rebels
    Site(MapControl::OutpostImg, 1, {1590, 820, 80, 60}, kStage2OutpostWaypoint),
    Site(MapControl::OutLawArmyImg, 3, {1800, 790, 60, 50}, 65),
    Site(MapControl::WindmillImg, 3, {1850, 920, 60, 80}, 67),
    Site(MapControl::VillageImg, 3, {2000, 880, 100, 70}, 70),
    Site(MapControl::RebelionArmyImg, 3, {1960, 790, 48, 48}, 70),
    Site(MapControl::OutLawArmyImg, 2, {1770, 560, 60, 50}, 76),
    Site(MapControl::VillageImg, 2, {1780, 420, 100, 70}, 79),
    Site(MapControl::RebelionArmyImg, 2, {1840, 350, 48, 48}, 79),
    Site(MapControl::WindmillImg, 2, {2060, 350, 60, 80}, 81),
});

// The armies met on the way: clicking the marker offers the battle while the enemy is on the map.
constexpr std::array<Encounter, 7> kEncounters = {{
    {14, EncounterFlag::OutlawArmyOn, 1, 1},
    {42, EncounterFlag::RebelArmyOn, 1, 4},
    {56, EncounterFlag::RuinsGuarded, 0, 13},
    {65, EncounterFlag::OutlawArmyOn, 3, 3},
    {70, EncounterFlag::RebelArmyOn, 3, 6},
    {76, EncounterFlag::OutlawArmyOn, 2, 2},
    {79, EncounterFlag::RebelArmyOn, 2, 5},
}};

} // namespace

std::span<const WaypointRow> Stage2Waypoints() {
    return kWaypoints;
}
std::span<const MapPlacement> Stage2Layout() {
    return kLayout;
}
std::span<const Encounter> Stage2Encounters() {
    return kEncounters;
}

} // namespace thornmere
