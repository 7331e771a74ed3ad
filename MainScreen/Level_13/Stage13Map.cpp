// Stage 13's map: its 84 waypoints and where its sites stand.

#include "Level_13/Stage13Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows;

// One loop (10 .. 25, 35 .. 61, 66 .. 76, back to 10) with five spurs: 10 .. 1 to the castle; 25, 26 .. 34;
// 61, 62 .. 65 to rival lord 1's castle; 58, 77 .. 82; 53, 83, 84.
constexpr std::array<WaypointRow, 84> kWaypoints = {
    Row(1, 575, 1280, {To(2)}, Walk(2, 7, kUnchanged)),
    Row(2, 625, 1280, {To(3), To(1, LinkCondition::CastleOpen)}, Walk(1, 8, 1)),
    OnTheWay(3, 680, 1255, Walk(2, 6, 1)),
    OnTheWay(4, 725, 1230, Walk(3, 6, 3)),
    OnTheWay(5, 725, 1180, Walk(4, 4, 3)),
    OnTheWay(6, 725, 1125, Walk(5, 4, 3)),
    OnTheWay(7, 725, 1075, Walk(6, 4, 3)),
    OnTheWay(8, 725, 1025, Walk(7, 4, 2)),
    OnTheWay(9, 665, 995, Walk(8, 5, 2)),
    Row(10, 615, 970, {To(9), To(11), To(76)}, Junction(9, 5, 76, 1, 2)),
    OnTheWay(11, 565, 945, Walk(10, 5, 3)),
    OnTheWay(12, 565, 895, Walk(11, 4, 2)),
    OnTheWay(13, 510, 870, Walk(12, 5, 2)),
    OnTheWay(14, 455, 845, Walk(13, 5, 2)),
    OnTheWay(15, 405, 820, Walk(14, 5, 2)),
    OnTheWay(16, 350, 790, Walk(15, 5, 2)),
    OnTheWay(17, 300, 765, Walk(16, 5, 2)),
    OnTheWay(18, 245, 740, Walk(17, 5, 2)),
    OnTheWay(19, 195, 715, Walk(18, 5, 2)),
    OnTheWay(20, 140, 690, Walk(19, 5, 3)),
    OnTheWay(21, 140, 635, Walk(20, 4, 3)),
    OnTheWay(22, 140, 585, Walk(21, 4, 1)),
    OnTheWay(23, 190, 560, Walk(22, 6, 1)),
    OnTheWay(24, 240, 530, Walk(23, 6, 1)),
    Row(25, 290, 510, {To(24), To(26), To(35)}, Junction(24, 6, 26, 3, 7)),
    OnTheWay(26, 290, 460, Walk(25, 4, 3)),
    OnTheWay(27, 285, 410, Walk(26, 4, 3)),
    OnTheWay(28, 285, 360, Walk(27, 4, 3)),
    OnTheWay(29, 285, 305, Walk(28, 4, 3)),
    OnTheWay(30, 285, 255, Walk(29, 4, 1)),
    OnTheWay(31, 335, 230, Walk(30, 6, 1)),
    OnTheWay(32, 379, 205, Walk(31, 6, 2)),
    OnTheWay(33, 325, 180, Walk(32, 5, 2)),
    Row(34, 275, 155, {To(33)}, Walk(33, 5, kUnchanged)),
    Row(35, 345, 510, {To(25), To(36)}, Walk(25, 8, 7)),
    OnTheWay(36, 440, 510, Walk(35, 8, 7)),
    OnTheWay(37, 545, 510, Walk(36, 8, 1)),
    OnTheWay(38, 596, 485, Walk(37, 6, 1)),
    OnTheWay(39, 645, 460, Walk(38, 6, 1)),
    OnTheWay(40, 690, 435, Walk(39, 6, 3)),
    OnTheWay(41, 691, 390, Walk(40, 4, 1)),
    OnTheWay(42, 740, 365, Walk(41, 6, 1)),
    OnTheWay(43, 795, 340, Walk(42, 6, 7)),
    OnTheWay(44, 845, 340, Walk(43, 8, 7)),
    OnTheWay(45, 945, 340, Walk(44, 8, 7)),
    OnTheWay(46, 1045, 340, Walk(45, 8, 7)),
    OnTheWay(47, 1150, 340, Walk(46, 8, 7)),
    OnTheWay(48, 1256, 340, Walk(47, 8, 5)),
    OnTheWay(49, 1310, 370, Walk(48, 2, 5)),
    OnTheWay(50, 1359, 395, Walk(49, 2, 5)),
    OnTheWay(51, 1415, 420, Walk(50, 2, 5)),
    OnTheWay(52, 1465, 445, Walk(51, 2, 4)),
    Row(53, 1465, 495, {To(52), To(54), To(83)}, Junction(52, 3, 83, 7, 4)),
    OnTheWay(54, 1465, 545, Walk(53, 3, 4)),
    OnTheWay(55, 1465, 600, Walk(54, 3, 4)),
    OnTheWay(56, 1470, 650, Walk(55, 3, 4)),
    OnTheWay(57, 1470, 700, Walk(56, 3, 4)),
    Row(58, 1475, 750, {To(57), To(59), To(77)}, Junction(57, 3, 59, 8, 4)),
    OnTheWay(59, 1420, 750, Walk(58, 7, 8)),
    OnTheWay(60, 1315, 750, Walk(59, 7, 8)),
    Row(61, 1215, 750, {To(60), To(62), To(66)}, Junction(60, 7, 66, 4, 2)),
    OnTheWay(62, 1165, 725, Walk(61, 5, 2)),
    OnTheWay(63, 1115, 700, Walk(62, 5, 2)),
    Row(64, 1065, 675, {To(63), To(65, LinkCondition::Rival1Alive)}, Walk(63, 5, 3)),
    // The siege of rival lord 1's castle takes the place of the walk: no direction.
    Row(65, 1065, 620, {To(64)}, WalkDirectionRule{}),
    Row(66, 1215, 800, {To(61), To(67)}, Walk(61, 3, 6)),
    OnTheWay(67, 1165, 825, Walk(66, 1, 6)),
    OnTheWay(68, 1120, 850, Walk(67, 1, 2)),
    OnTheWay(69, 1070, 825, Walk(68, 5, 2)),
    OnTheWay(70, 1015, 800, Walk(69, 5, 8)),
    OnTheWay(71, 955, 800, Walk(70, 7, 6)),
    OnTheWay(72, 910, 825, Walk(71, 1, 6)),
    OnTheWay(73, 810, 875, Walk(72, 1, 6)),
    OnTheWay(74, 760, 900, Walk(73, 1, 6)),
    OnTheWay(75, 710, 925, Walk(74, 1, 6)),
    Row(76, 660, 950, {To(75), To(10)}, Walk(75, 1, 6)),
    Row(77, 1475, 800, {To(58), To(78)}, Walk(58, 3, 4)),
    OnTheWay(78, 1475, 850, Walk(77, 3, 5)),
    OnTheWay(79, 1530, 880, Walk(78, 2, 4)),
    OnTheWay(80, 1530, 930, Walk(79, 3, 4)),
    OnTheWay(81, 1530, 980, Walk(80, 3, 4)),
    Row(82, 1530, 1030, {To(81)}, Walk(81, 3, kUnchanged)),
    Row(83, 1515, 495, {To(53), To(84)}, Walk(53, 8, 7)),
    Row(84, 1615, 495, {To(83)}, Walk(83, 8, kUnchanged)),
};

// The map picture is 1680 x 1320 pixels; the castle lies at its bottom left, rival lord 1's castle in the
// middle, the dolmen at the right edge. Each site stands beside the waypoint whose event it belongs to; the
// farm plots lie west of the castle, the work sites east of it. The castles' design left and top are the
// points their level pictures are centred on.
constexpr std::array<MapPlacement, 43> kLayout = {
    Site(MapControl::MapSurface, {0, 0, 1680, 1320}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, {5, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {45, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {85, 5, 32, 32}, 0),
    // The player's castle and its farm
    Site(MapControl::WarBuilding, {520, 1200, 64, 48}, 1),
    Site(MapControl::GarisonImg, {540, 1150, 30, 36}, 1), // moves over the castle while a camp is in it
    Site(MapControl::SiegeImg, {640, 1150, 48, 48}, 1),
    Site(MapControl::FieldImg, 1, {40, 1050, 70, 50}, 0),
    Site(MapControl::FieldImg, 2, {115, 1050, 70, 50}, 0),
    Site(MapControl::FieldImg, 3, {190, 1050, 70, 50}, 0),
    Site(MapControl::FieldImg, 4, {265, 1050, 70, 50}, 0),
    Site(MapControl::FieldImg, 5, {340, 1050, 70, 50}, 0),
    Site(MapControl::FieldImg, 6, {40, 1110, 70, 50}, 0),
    Site(MapControl::FieldImg, 7, {115, 1110, 70, 50}, 0),
    Site(MapControl::FieldImg, 8, {190, 1110, 70, 50}, 0),
    Site(MapControl::FieldImg, 9, {265, 1110, 70, 50}, 0),
    Site(MapControl::FieldImg, 10, {340, 1110, 70, 50}, 0),
    // The work sites east of the castle: the trading post, the wood-cutter, the stone quarry and the ore mine
    Site(StageObject("GarryImg"), {800, 1230, 50, 42}, 0),
    Site(StageObject("WoodCutterImg1"), {820, 1060, 73, 50}, 0),
    Site(StageObject("StoneCutterImg1"), {920, 1160, 77, 50}, 0),
    Site(StageObject("OreCutterImg1"), {1040, 1060, 76, 64}, 0),
    // The west: village 1 with its rebels and windmill, the battlefield of a war, outlaw band 3, outpost 1,
    // the allied army and the cross
    Site(MapControl::VillageImg, 1, {190, 800, 100, 70}, 17),
    Site(MapControl::RebelionArmyImg, 1, {300, 820, 48, 48}, 17),
    Site(MapControl::WindmillImg, 1, {60, 700, 60, 80}, 19),
    Site(MapControl::BattlefieldImg1, {420, 720, 70, 50}, 0),
    Site(MapControl::BattleFieldImg, {500, 730, 48, 48}, 0), // rival armies camp here before the attack
    Site(MapControl::OutLawArmyImg, 3, {300, 545, 60, 50}, 25),
    Site(MapControl::OutpostImg, 1, {190, 420, 80, 60}, 26),
    Site(MapControl::AlliesArmyImg, 1, {390, 150, 60, 50}, 33),
    Site(MapControl::CrossImg1, {200, 110, 50, 70}, 34),
    // The north and the east: the treasure chest, the dolmen, outpost 2, village 2 with its rebels, windmill
    // 2, the statue
    Site(MapControl::ChestImg, 1, {950, 285, 40, 35}, 45),
    Site(MapControl::DolmenImg1, {1600, 410, 70, 50}, 84),
    Site(MapControl::OutpostImg, 2, {1540, 630, 80, 60}, 56),
    Site(MapControl::VillageImg, 2, {1290, 640, 100, 80}, 60),
    Site(MapControl::RebelionArmyImg, 2, {1400, 680, 48, 48}, 60),
    Site(MapControl::WindmillImg, 2, {1380, 830, 60, 80}, 78),
    Site(MapControl::StatueImg1, {1600, 1000, 50, 80}, 82),
    // The middle: rival lord 1's castle with the player's siege sign, outlaw bands 1 and 2, windmill 3
    Site(MapControl::WarBuilding2, {990, 540, 64, 48}, 65),
    Site(MapControl::EnemyGarisonImg, {1000, 490, 30, 36}, 65), // moves over the castle at the start
    Site(MapControl::SiegeImg2, {1130, 600, 48, 48}, 65),
    Site(MapControl::OutLawArmyImg, 2, {1280, 810, 60, 50}, 66),
    Site(MapControl::WindmillImg, 3, {1180, 880, 60, 80}, 67),
    Site(MapControl::OutLawArmyImg, 1, {830, 915, 60, 50}, 73),
};

// The armies met on the way: clicking the marker offers the battle while the enemy is on the map.
constexpr std::array<Encounter, 8> kEncounters = {{
    {17, EncounterFlag::RebelArmyOn, 1, 4},
    {24, EncounterFlag::OutlawArmyOn, 3, 3},
    {25, EncounterFlag::OutlawArmyOn, 3, 3},
    {60, EncounterFlag::RebelArmyOn, 2, 5},
    {66, EncounterFlag::OutlawArmyOn, 2, 2},
    {67, EncounterFlag::OutlawArmyOn, 2, 2},
    {73, EncounterFlag::OutlawArmyOn, 1, 1},
    {74, EncounterFlag::OutlawArmyOn, 1, 1},
}};

} // namespace

std::span<const WaypointRow> Stage13Waypoints() {
    return kWaypoints;
}
std::span<const MapPlacement> Stage13Layout() {
    return kLayout;
}
std::span<const Encounter> Stage13Encounters() {
    return kEncounters;
}

} // namespace thornmere
