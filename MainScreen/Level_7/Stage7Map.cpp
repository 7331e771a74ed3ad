// Stage 7's map, which stage 6 shares: its 58 waypoints and where its sites stand.

#include "Level_7/Stage7Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows;

// From the castle (1) by its gate (2) east to 7; there north-east to the old battlefield (12) or south to the
// crossroads 20, from which roads lead east to the great chapel (28), south-west to the cross (41) and south
// to 53, where a spur leads west to windmill 2 (55) and the road goes on south-east to rival lord 1's castle
// (63). There are no waypoints 45 to 49.
constexpr std::array<WaypointRow, 58> kWaypoints = {
    Row(1, 600, 410, {To(2)}, Walk(2, 5, kUnchanged)),
    Row(2, 650, 435, {To(3), To(1, LinkCondition::CastleOpen)}, Walk(1, 2, 5)),
    OnTheWay(3, 700, 460, Walk(2, 2, 5)),
    OnTheWay(4, 755, 485, Walk(3, 2, 5)),
    OnTheWay(5, 805, 510, Walk(4, 2, 5)),
    OnTheWay(6, 860, 540, Walk(5, 2, 5)),
    Row(7, 910, 565, {To(6), To(8), To(13)}, Junction(6, 2, 8, 1, 5)),
    OnTheWay(8, 965, 540, Walk(7, 6, 1)),
    OnTheWay(9, 1015, 515, Walk(8, 6, 1)),
    OnTheWay(10, 1065, 490, Walk(9, 6, 1)),
    OnTheWay(11, 1115, 465, Walk(10, 6, 1)),
    Row(12, 1165, 440, {To(11)}, Walk(11, 6, kUnchanged)),
    Row(13, 975, 590, {To(7), To(14)}, Walk(7, 2, 4)),
    OnTheWay(14, 975, 640, Walk(13, 3, 4)),
    OnTheWay(15, 975, 695, Walk(14, 3, 4)),
    OnTheWay(16, 975, 745, Walk(15, 3, 4)),
    OnTheWay(17, 975, 795, Walk(16, 3, 5)),
    OnTheWay(18, 1030, 825, Walk(17, 2, 5)),
    OnTheWay(19, 1079, 850, Walk(18, 2, 5)),
    Row(20, 1130, 870, {To(19), To(21), To(29), To(42)}, Junction(19, 2, 21, 1, 5, 29, 6)),
    Row(21, 1185, 845, {To(20), To(22)}, Walk(20, 6, 1)),
    OnTheWay(22, 1230, 825, Walk(21, 6, 1)),
    OnTheWay(23, 1280, 800, Walk(22, 6, 5)),
    OnTheWay(24, 1335, 825, Walk(23, 2, 5)),
    OnTheWay(25, 1385, 850, Walk(24, 2, 5)),
    OnTheWay(26, 1435, 875, Walk(25, 2, 7)),
    OnTheWay(27, 1490, 875, Walk(26, 8, 7)),
    Row(28, 1590, 875, {To(27)}, Walk(27, 8, kUnchanged)),
    Row(29, 1080, 895, {To(20), To(30)}, Walk(20, 1, 6)),
    OnTheWay(30, 1030, 920, Walk(29, 1, 6)),
    OnTheWay(31, 980, 945, Walk(30, 1, 6)),
    OnTheWay(32, 930, 970, Walk(31, 1, 6)),
    OnTheWay(33, 880, 995, Walk(32, 1, 6)),
    OnTheWay(34, 830, 1025, Walk(33, 1, 6)),
    OnTheWay(35, 780, 1050, Walk(34, 1, 6)),
    OnTheWay(36, 730, 1075, Walk(35, 1, 6)),
    OnTheWay(37, 680, 1100, Walk(36, 1, 8)),
    OnTheWay(38, 630, 1100, Walk(37, 7, 8)),
    OnTheWay(39, 525, 1100, Walk(38, 7, 6)),
    OnTheWay(40, 480, 1120, Walk(39, 1, 6)),
    Row(41, 425, 1145, {To(40)}, Walk(40, 1, kUnchanged)),
    Row(42, 1195, 900, {To(20), To(43)}, Walk(20, 2, 4)),
    OnTheWay(43, 1195, 950, Walk(42, 3, 4)),
    Row(44, 1195, 1000, {To(43), To(50)}, Walk(43, 3, 4)),
    Row(50, 1195, 1055, {To(44), To(51)}, Walk(44, 3, 4)),
    OnTheWay(51, 1195, 1105, Walk(50, 3, 4)),
    OnTheWay(52, 1195, 1155, Walk(51, 3, 4)),
    Row(53, 1195, 1205, {To(52), To(54), To(56)}, Junction(52, 3, 54, 8, 4)),
    OnTheWay(54, 1140, 1205, Walk(53, 7, 8)),
    Row(55, 1040, 1205, {To(54)}, Walk(54, 7, kUnchanged)),
    Row(56, 1195, 1255, {To(53), To(57)}, Walk(53, 3, 5)),
    OnTheWay(57, 1250, 1285, Walk(56, 2, 5)),
    OnTheWay(58, 1300, 1310, Walk(57, 2, 5)),
    // 60 lies level to the right: a camp coming back from it walks left, onto the marker.
    OnTheWay(59, 1350, 1335, Walk(58, 2, 7)),
    OnTheWay(60, 1410, 1335, Walk(59, 8, 7)),
    OnTheWay(61, 1510, 1340, Walk(60, 8, 7)),
    Row(62, 1605, 1340, {To(61), To(63, LinkCondition::Rival1Alive)}, Walk(61, 8, 1)),
    // The siege of rival lord 1's castle takes the place of the walk: no direction.
    Row(63, 1660, 1315, {To(62)}, WalkDirectionRule{}),
};

// The map picture is 1720 x 1370 pixels. The castles, monuments, outpost and villages stand where the map's
// design puts them; the other sites beside the waypoint whose event they belong to; the farm plots west of
// the castle. The castles' design left and top are the points their level pictures are centred on.
constexpr std::array<MapPlacement, 39> kLayout = {
    Site(MapControl::MapSurface, {0, 0, 1720, 1370}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, {5, 299, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {41, 298, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {78, 299, 32, 32}, 0),
    // The player's castle and its farm
    Site(MapControl::WarBuilding, {454, 335, 35, 38}, 1),
    Site(MapControl::GarisonImg, {456, 289, 36, 46}, 1), // moves over the castle while a camp is in it
    Site(MapControl::SiegeImg, {505, 330, 48, 48}, 1),
    Site(MapControl::FieldImg, 1, {40, 150, 70, 50}, 0),
    Site(MapControl::FieldImg, 2, {115, 150, 70, 50}, 0),
    Site(MapControl::FieldImg, 3, {190, 150, 70, 50}, 0),
    Site(MapControl::FieldImg, 4, {265, 150, 70, 50}, 0),
    Site(MapControl::FieldImg, 5, {340, 150, 70, 50}, 0),
    Site(MapControl::FieldImg, 6, {40, 210, 70, 50}, 0),
    Site(MapControl::FieldImg, 7, {115, 210, 70, 50}, 0),
    Site(MapControl::FieldImg, 8, {190, 210, 70, 50}, 0),
    Site(MapControl::FieldImg, 9, {265, 210, 70, 50}, 0),
    Site(MapControl::FieldImg, 10, {340, 210, 70, 50}, 0),
    // The wood-cutter and the quarry north of the farm
    Site(StageObject("WoodCutterImg1"), {40, 80, 73, 50}, 0),
    Site(StageObject("StoneCutterImg1"), {130, 80, 77, 50}, 0),
    // The first road: village 1 with its rebels, windmill 1 and the first allied army, where rival armies
    // gather before they attack the village
    Site(MapControl::VillageImg, 1, {758, 393, 146, 89}, 4),
    Site(MapControl::RebelionArmyImg, 1, {690, 500, 48, 48}, 4),
    Site(MapControl::WindmillImg, 1, {790, 570, 50, 70}, 6),
    Site(MapControl::AlliesArmyImg, 1, {912, 488, 60, 50}, 6),
    Site(MapControl::BattlefieldImg1, {640, 600, 70, 50}, 0),
    Site(MapControl::BattleFieldImg, {720, 610, 48, 48}, 0), // rival armies camp here before the attack
    // The north-east road: chest 1 and the old battlefield
    Site(MapControl::ChestImg, 1, {1015, 470, 40, 35}, 9),
    Site(MapControl::HBattlefieldImg1, {1121, 350, 161, 108}, 12),
    // The middle road and the east: outlaw band 1, outpost 1, chest 2, the great chapel
    Site(MapControl::OutLawArmyImg, 1, {1035, 770, 55, 45}, 18),
    Site(MapControl::OutpostImg, 1, {1100, 790, 111, 81}, 19),
    Site(MapControl::ChestImg, 2, {1285, 750, 40, 35}, 23),
    Site(MapControl::GChapelImg1, {1624, 806, 94, 79}, 28),
    // The south-west road: the second allied army and the cross
    Site(MapControl::AlliesArmyImg, 2, {770, 980, 60, 50}, 35),
    Site(MapControl::CrossImg1, {404, 1131, 44, 44}, 41),
    // The south: windmill 2, village 2 with its rebels, rival lord 1's castle with the player's siege sign
    Site(MapControl::WindmillImg, 2, {1040, 1125, 50, 70}, 55),
    Site(MapControl::VillageImg, 2, {1107, 1279, 146, 89}, 56),
    Site(MapControl::RebelionArmyImg, 2, {1195, 1230, 48, 48}, 56), // where they rise, on the marker
    Site(MapControl::WarBuilding2, {1545, 1190, 35, 38}, 63),
    Site(MapControl::EnemyGarisonImg, {1545, 1144, 36, 46}, 63), // over the castle while army 1 is in it
    Site(MapControl::SiegeImg2, {1665, 1255, 40, 40}, 63),
};

// The armies met on the way: clicking the marker offers the battle while the enemy is on the map.
constexpr std::array<Encounter, 3> kEncounters = {{
    {4, EncounterFlag::RebelArmyOn, 1, 4},
    {18, EncounterFlag::OutlawArmyOn, 1, 1},
    {56, EncounterFlag::RebelArmyOn, 2, 5},
}};

} // namespace

std::span<const WaypointRow> Stage7Waypoints() {
    return kWaypoints;
}
std::span<const MapPlacement> Stage7Layout() {
    return kLayout;
}
std::span<const Encounter> Stage7Encounters() {
    return kEncounters;
}

} // namespace thornmere
