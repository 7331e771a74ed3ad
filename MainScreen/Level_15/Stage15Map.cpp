// Stage 15's map, which stage 14 shares: its 47 waypoints, the walking directions of their markers and where
// its sites stand.

#include "Level_15/Stage15Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows::twips;

// The markers as the map's design places them, in twips, with the waypoints each shows. From the castle (1)
// by its gate (2) west along the main road to 30; from 9 a road south by 38 to 42 and on to outpost 1 (50)
// and 51 to 54; from 14 a branch north by village 1's waypoint (33) to 34, which forks to 35 and by 36 to the
// dolmen (37); from 19 a spur by 31 to the obelisk (32). There are no waypoints 43 to 49. The walks are the
// table's below.
constexpr std::array<WaypointRow, 48> kMarkers = {{
    Row(1, 14040, 5580, {To(2)}, {}),
    Row(2, 14052, 6180, {To(3), To(1, LinkCondition::CastleOpen)}, {}),
    OnTheWay(3, 14040, 6840, {}),
    OnTheWay(4, 13440, 7140, {}),
    OnTheWay(5, 12840, 7440, {}),
    OnTheWay(6, 12240, 7740, {}),
    OnTheWay(7, 11700, 7980, {}),
    OnTheWay(8, 11040, 8340, {}),
    Row(9, 9900, 8340, {To(8), To(10), To(38)}, {}),
    OnTheWay(10, 9240, 8040, {}),
    OnTheWay(11, 8580, 7680, {}),
    OnTheWay(12, 8580, 7320, {}),
    OnTheWay(13, 8580, 6780, {}),
    Row(14, 7920, 6480, {To(13), To(15), To(33)}, {}),
    OnTheWay(15, 7320, 6780, {}),
    OnTheWay(16, 6720, 7080, {}),
    OnTheWay(17, 6120, 7380, {}),
    OnTheWay(18, 5520, 7680, {}),
    Row(19, 4920, 7980, {To(18), To(20), To(31)}, {}),
    OnTheWay(20, 4320, 7680, {}),
    OnTheWay(21, 3720, 7380, {}),
    OnTheWay(22, 3000, 7020, {}),
    OnTheWay(23, 2460, 6720, {}),
    OnTheWay(24, 2460, 6120, {}),
    OnTheWay(25, 2460, 5520, {}),
    OnTheWay(26, 2460, 4860, {}),
    OnTheWay(27, 2460, 4236, {}),
    OnTheWay(28, 2940, 3960, {}),
    OnTheWay(29, 3540, 3660, {}),
    Row(30, 4200, 3660, {To(29)}, {}),
    Row(31, 4320, 8280, {To(19), To(32)}, {}),
    Row(32, 3720, 8580, {To(31)}, {}),
    Row(33, 7320, 6180, {To(14), To(34)}, {}),
    Row(34, 7320, 5520, {To(33), To(35), To(36)}, {}),
    Row(35, 7308, 4920, {To(34)}, {}),
    Row(36, 7980, 5520, {To(34), To(37)}, {}),
    Row(37, 9180, 5520, {To(36)}, {}),
    Row(38, 9900, 8640, {To(9), To(39)}, {}),
    OnTheWay(39, 9900, 9240, {}),
    OnTheWay(40, 9300, 9540, {}),
    OnTheWay(41, 8700, 9840, {}),
    Row(42, 8100, 10140, {To(41), To(50)}, {}),
    Row(50, 7500, 10440, {To(42), To(51)}, {}),
    OnTheWay(51, 7500, 11040, {}),
    OnTheWay(52, 8160, 11340, {}),
    OnTheWay(53, 8760, 11640, {}),
    Row(54, 9360, 11940, {To(53)}, {}),
    // A spare marker of the map's design that no walk offers and no procedure uses.
    Row(62, 4104, 192, {}, {}),
}};

constexpr std::array<WaypointRange, 2> kMarkerRanges = {{{1, 42}, {50, 54}}};

// The markers whose click handlers the stage writes out (each agrees with the markers' places); the others
// take the direction the places give. A rule with a second tested marker is a handler's "then" clause: the
// camp coming from it faces that way whatever the first clause said.
constexpr std::array<OwnWalkRule, 16> kOwnRules = {{
    {1, Walk(2, 4, kUnchanged)}, // the castle entry from its gate
    {9, Junction(8, 7, 38, 4, 2)},
    {14, Junction(13, 5, 33, 2, 6)},
    {19, Junction(18, 1, 31, 6, 2)},
    {25, Walk(24, 4, 3)},
    {30, Walk(29, 8, kUnchanged)},
    {32, Walk(31, 1, kUnchanged)},
    {33, Walk(14, 5, 3)},
    {34, Junction(33, 4, 36, 7, 3)},
    {35, Walk(34, 4, kUnchanged)},
    {37, Walk(36, 8, kUnchanged)},
    {40, Walk(39, 1, 6)},
    {50, Walk(42, 1, 4)},
    {51, Walk(50, 3, 5)},
    {53, Walk(52, 2, 5)},
    {54, Walk(53, 2, kUnchanged)},
}};

// The map picture is 1530 x 1020 pixels. The places the map's design gives (twips / 12): the castle east of
// its gate's marker, the dolmen over 37, the obelisk beside 32, outpost 1 beside 50, village 1 beside 33, the
// parking markers at the west edge, the garrison sign at the top. The others stand beside the waypoint whose
// event they belong to: the farm north of the castle, windmill 1 by 35, windmill 3 below the outpost, the
// allies by 25, the rebels of village 1 by 33, outlaw bands 1 to 3 on their roads by 40, 51 and 53.
constexpr std::array<MapPlacement, 33> kLayout = {{
    Site(MapControl::MapSurface, {0, 0, 1530, 1020}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, {5, 299, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {41, 298, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {78, 299, 32, 32}, 0),
    // The player's castle and its farm
    Site(MapControl::WarBuilding, {1060, 382, 35, 38}, 1),
    Site(MapControl::GarisonImg, {133, 31, 36, 46}, 1), // moves over the castle while a camp is in it
    Site(MapControl::FieldImg, 1, {800, 200, 70, 50}, 0),
    Site(MapControl::FieldImg, 2, {875, 200, 70, 50}, 0),
    Site(MapControl::FieldImg, 3, {950, 200, 70, 50}, 0),
    Site(MapControl::FieldImg, 4, {1025, 200, 70, 50}, 0),
    Site(MapControl::FieldImg, 5, {1100, 200, 70, 50}, 0),
    Site(MapControl::FieldImg, 6, {800, 260, 70, 50}, 0),
    Site(MapControl::FieldImg, 7, {875, 260, 70, 50}, 0),
    Site(MapControl::FieldImg, 8, {950, 260, 70, 50}, 0),
    Site(MapControl::FieldImg, 9, {1025, 260, 70, 50}, 0),
    Site(MapControl::FieldImg, 10, {1100, 260, 70, 50}, 0),
    // The wood-cutter and the ore mine east of the farm
    Site(StageObject("WoodCutterImg1"), {1185, 195, 73, 50}, 0),
    Site(StageObject("OreCutterImg1"), {1185, 255, 76, 64}, 0),
    // The northern branch: village 1 with its rebels, windmill 1, the dolmen
    Site(MapControl::VillageImg, 1, {443, 467, 146, 89}, 33),
    Site(MapControl::RebelionArmyImg, 1, {670, 488, 48, 48}, 33),
    Site(MapControl::WindmillImg, 1, {545, 335, 50, 70}, 35),
    Site(MapControl::DolmenImg1, {763, 421, 39, 33}, 37),
    // The west: the allies on the main road, the obelisk at the spur's end
    Site(MapControl::AlliesArmyImg, 1, {130, 450, 60, 50}, 25),
    Site(MapControl::ObeliskImg1, {251, 710, 58, 53}, 32),
    // The southern road: outlaw band 1, outpost 1 with windmill 3, bands 2 and 3
    Site(MapControl::OutLawArmyImg, 1, {765, 740, 55, 45}, 40),
    Site(MapControl::OutpostImg, 1, {505, 861, 111, 81}, 50),
    Site(MapControl::WindmillImg, 3, {545, 945, 50, 70}, 50),
    Site(MapControl::OutLawArmyImg, 2, {690, 885, 55, 45}, 51),
    Site(MapControl::OutLawArmyImg, 3, {785, 922, 55, 45}, 53),
    // The flags' and the skull's templates, hidden: their elements are made where a site needs one
    HiddenAtDesign(Site(MapControl::FlagImg, 0, {64, 133, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::EFlagImg1, 0, {92, 134, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::EFlagImg2, 0, {121, 133, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::ScullImg, 0, {16, 133, 24, 32}, 0)),
}};

// The armies met on the way: clicking the marker offers the battle while the enemy holds it. The ruins'
// guardians at 54 are beaten before the stage begins; stage 14 meets them.
constexpr std::array<Encounter, 5> kEncounters = {{
    {33, EncounterFlag::RebelArmyOn, 1, 4},
    {40, EncounterFlag::OutlawArmyOn, 1, 1},
    {51, EncounterFlag::OutlawArmyOn, 2, 2},
    {53, EncounterFlag::OutlawArmyOn, 3, 3},
    {54, EncounterFlag::RuinsGuarded, 0, 13},
}};

} // namespace

std::vector<WaypointRow> Stage15WaypointRows() {
    return WithWalkRules(kMarkers, kOwnRules);
}
std::span<const WaypointRow> Stage15MarkerPlaces() {
    return kMarkers;
}
std::span<const OwnWalkRule> Stage15OwnWalkRules() {
    return kOwnRules;
}

std::span<const WaypointRow> Stage15Waypoints() {
    static const std::vector<WaypointRow> rows = Stage15WaypointRows();
    return rows;
}
std::span<const MapPlacement> Stage15Layout() {
    return kLayout;
}
std::span<const Encounter> Stage15Encounters() {
    return kEncounters;
}
std::span<const WaypointRange> Stage15Markers() {
    return kMarkerRanges;
}

} // namespace thornmere
