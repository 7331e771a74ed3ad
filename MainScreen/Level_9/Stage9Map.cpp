// Stage 9's map: its 46 waypoints, the walking directions of their markers and where its sites stand.

#include "Level_9/Stage9Data.h"

#include "scenario/MapTableRows.h"

#include <array>
#include <vector>

namespace thornmere {

namespace {

using namespace map_rows::twips;

// The markers as the map's design places them, in twips, with the waypoints each shows. From the castle (1)
// by its gate (2) west along the road 3 to 15 past village 1 (9); at 15 a branch 16 to the ancient dolmen
// (18) and the road north 19 to 23; at 23 a branch 43, 44, 50 to rival lord 1's castle (51) and the road east
// 24 to 27; at 27 a branch to the statue (29) and the road north 30 to 42 past windmill 2 (33) and village 2
// (34) to the chapel (42). 18 and 19, 29 and 30, 42 and 43 are no neighbours; there are no waypoints 45 to
// 49. Waypoint 19 is the map's new-army marker.
constexpr std::array<WaypointRow, 46> kMarkers = {{
    Row(1, 15360, 11340, {To(2)}, {}),
    Row(2, 15360, 11940, {To(3), To(1, LinkCondition::CastleOpen)}, {}),
    OnTheWay(3, 15360, 12540, {}),
    OnTheWay(4, 14160, 12540, {}),
    OnTheWay(5, 12960, 12540, {}),
    OnTheWay(6, 11700, 12540, {}),
    OnTheWay(7, 10500, 12540, {}),
    OnTheWay(8, 9300, 12540, {}),
    OnTheWay(9, 8040, 12540, {}),
    OnTheWay(10, 7380, 12180, {}),
    OnTheWay(11, 6780, 11880, {}),
    OnTheWay(12, 6180, 11580, {}),
    OnTheWay(13, 5520, 11280, {}),
    OnTheWay(14, 4872, 10920, {}),
    Row(15, 4260, 10620, {To(14), To(16), To(19)}, {}),
    OnTheWay(16, 3660, 10920, {}),
    OnTheWay(17, 3060, 11220, {}),
    Row(18, 2460, 11520, {To(17)}, {}),
    Row(19, 4260, 10008, {To(15), To(20)}, {}),
    OnTheWay(20, 4260, 9420, {}),
    OnTheWay(21, 4260, 8760, {}),
    OnTheWay(22, 4860, 8460, {}),
    Row(23, 5460, 8160, {To(22), To(24), To(43)}, {}),
    OnTheWay(24, 6060, 8160, {}),
    OnTheWay(25, 7320, 8160, {}),
    OnTheWay(26, 8460, 8160, {}),
    Row(27, 9060, 7920, {To(26), To(28), To(30)}, {}),
    OnTheWay(28, 9720, 7920, {}),
    Row(29, 10920, 7920, {To(28)}, {}),
    Row(30, 9060, 7320, {To(27), To(31)}, {}),
    OnTheWay(31, 9060, 6720, {}),
    OnTheWay(32, 9060, 6060, {}),
    OnTheWay(33, 9060, 5460, {}),
    OnTheWay(34, 9060, 4800, {}),
    OnTheWay(35, 9540, 4548, {}),
    OnTheWay(36, 9540, 3960, {}),
    OnTheWay(37, 9540, 3300, {}),
    OnTheWay(38, 9540, 2700, {}),
    OnTheWay(39, 8820, 2400, {}),
    OnTheWay(40, 8220, 2100, {}),
    OnTheWay(41, 7560, 1740, {}),
    Row(42, 6972, 1440, {To(41)}, {}),
    Row(43, 4812, 7860, {To(23), To(44)}, {}),
    Row(44, 4200, 7560, {To(43), To(50)}, {}),
    Row(50, 4200, 6960, {To(44), To(51)}, {}),
    Row(51, 4200, 6360, {To(50)}, {}),
}};

// The markers whose click handlers the stage writes out (all agree with the markers' places); the others take
// the direction the places give. Beside rival lord 1's castle the siege takes the place of the walk.
constexpr std::array<OwnWalkRule, 12> kOwnRules = {{
    {9, Walk(8, 7, 2)},
    {15, Junction(14, 5, 19, 3, 6)},
    {18, Walk(17, 1, kUnchanged)},
    {23, Junction(22, 6, 43, 2, 7)},
    {24, Walk(23, 8, 7)},
    {27, Junction(26, 6, 30, 3, 7)},
    {29, Walk(28, 8, kUnchanged)},
    {31, Walk(30, 4, 3)},
    {33, Walk(32, 4, 3)},
    {34, Walk(33, 4, 1)},
    {42, Walk(41, 5, kUnchanged)},
    {51, WalkDirectionRule{}},
}};

// The map picture is 1340 x 1100 pixels: the markers reach 1070, and the southern road stays clear of the
// bottom bar when the map is scrolled to its foot. The player's fort and its farm stand at the east, village
// 1 on the southern road, rival lord 1's stronghold west of its siege waypoint (51), the sites of the
// waypoint events beside their markers; the castles' design left and top are the points their level pictures
// are centred on.
constexpr std::array<MapPlacement, 36> kLayout = {
    Site(MapControl::MapSurface, {0, 0, 1340, 1100}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, {5, 20, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {41, 20, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {78, 20, 32, 32}, 0),
    // The player's fort, the rival's siege camp before it, the farm and the three work sites north of it
    Site(MapControl::WarBuilding, {1200, 890, 35, 38}, 1),
    Site(MapControl::GarisonImg, {1202, 844, 36, 46}, 1), // moves over the castle while a camp is in it
    Site(MapControl::SiegeImg, {1120, 960, 48, 48}, 1),
    Site(MapControl::FieldImg, 1, {960, 420, 70, 50}, 0),
    Site(MapControl::FieldImg, 2, {1035, 420, 70, 50}, 0),
    Site(MapControl::FieldImg, 3, {1110, 420, 70, 50}, 0),
    Site(MapControl::FieldImg, 4, {1185, 420, 70, 50}, 0),
    Site(MapControl::FieldImg, 5, {1260, 420, 70, 50}, 0),
    Site(MapControl::FieldImg, 6, {960, 480, 70, 50}, 0),
    Site(MapControl::FieldImg, 7, {1035, 480, 70, 50}, 0),
    Site(MapControl::FieldImg, 8, {1110, 480, 70, 50}, 0),
    Site(MapControl::FieldImg, 9, {1185, 480, 70, 50}, 0),
    Site(MapControl::FieldImg, 10, {1260, 480, 70, 50}, 0),
    Site(StageObject("WoodCutterImg1"), {1000, 700, 80, 60}, 0),
    // The work sites beside the fort
    Site(StageObject("StoneCutterImg1"), {1090, 700, 80, 60}, 0),
    Site(StageObject("OreCutterImg1"), {1180, 700, 80, 60}, 0),
    // The southern road: village 1 with its rebels, the battlefield where rival armies gather before they
    // attack it, windmill 1 and the ancient dolmen
    Site(MapControl::VillageImg, 1, {700, 930, 146, 89}, 9),
    Site(MapControl::RebelionArmyImg, 1, {630, 960, 48, 48}, 9),
    Site(MapControl::BattlefieldImg1, {420, 1000, 70, 50}, 0),
    Site(MapControl::BattleFieldImg, {440, 1010, 48, 48}, 0), // rival armies camp here before the attack
    Site(MapControl::WindmillImg, 1, {290, 800, 50, 70}, 15),
    Site(StageObject("ADolmenImg1"), {130, 900, 70, 50}, 18),
    // The road north and east: outlaw band 1, rival lord 1's stronghold with the player's siege sign, the
    // statue
    Site(MapControl::OutLawArmyImg, 1, {490, 620, 55, 45}, 24),
    Site(MapControl::WarBuilding2, {260, 500, 35, 38}, 51),
    Site(MapControl::EnemyGarisonImg, {262, 454, 36, 46}, 51), // over the castle while army 1 is in it
    Site(MapControl::SiegeImg2, {410, 520, 40, 40}, 51),
    Site(MapControl::StatueImg1, {915, 580, 50, 80}, 29),
    // The northern road: outlaw band 2, windmill 2, village 2 with its rebels, the chapel
    Site(MapControl::OutLawArmyImg, 2, {690, 540, 55, 45}, 31),
    Site(MapControl::WindmillImg, 2, {820, 420, 50, 70}, 33),
    Site(MapControl::VillageImg, 2, {590, 330, 146, 89}, 34),
    Site(MapControl::RebelionArmyImg, 2, {690, 440, 48, 48}, 34),
    Site(StageObject("ChapelImg1"), {500, 40, 60, 60}, 42),
};

// The armies met on the way: clicking the marker offers the battle while the enemy is on the map.
constexpr std::array<Encounter, 4> kEncounters = {{
    {9, EncounterFlag::RebelArmyOn, 1, 4},
    {24, EncounterFlag::OutlawArmyOn, 1, 1},
    {31, EncounterFlag::OutlawArmyOn, 2, 2},
    {34, EncounterFlag::RebelArmyOn, 2, 5},
}};

} // namespace

std::span<const WaypointRow> Stage9Waypoints() {
    static const std::vector<WaypointRow> rows = WithWalkRules(kMarkers, kOwnRules);
    return rows;
}
std::span<const MapPlacement> Stage9Layout() {
    return kLayout;
}
std::span<const Encounter> Stage9Encounters() {
    return kEncounters;
}

} // namespace thornmere
