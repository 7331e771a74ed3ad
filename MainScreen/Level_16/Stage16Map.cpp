// Stage 16's map: its 35 waypoints, the walking directions of their markers and where its sites stand.

#include "Level_16/Stage16Data.h"

#include "Level_14/Stage14Data.h"
#include "scenario/MapTableRows.h"

#include <array>
#include <vector>

namespace thornmere {

namespace {

using namespace map_rows::twips;

// The markers as the map's design places them, in twips, with the waypoints each shows. From the castle (1)
// by its gate (2) west along the road past village 1 (4) and windmill 1 (6) to the crossing at 11, north to
// 19 and east to chest 1 (26); from 11 a branch west by 33 and 34 to the tavern (35), from 19 one north-east
// by the chapel (28) to the hut (32).
constexpr std::array<WaypointRow, 36> kMarkers = {{
    Row(1, 8868, 7080, {To(2)}, {}),
    Row(2, 8880, 7680, {To(3), To(1, LinkCondition::CastleOpen)}, {}),
    OnTheWay(3, 8880, 8280, {}),
    OnTheWay(4, 8340, 8580, {}),
    OnTheWay(5, 7680, 8880, {}),
    OnTheWay(6, 6480, 8880, {}),
    OnTheWay(7, 5280, 8880, {}),
    OnTheWay(8, 4620, 8580, {}),
    OnTheWay(9, 4020, 8280, {}),
    OnTheWay(10, 3360, 7920, {}),
    Row(11, 2760, 7620, {To(10), To(12), To(33)}, {}),
    OnTheWay(12, 3360, 7320, {}),
    OnTheWay(13, 3360, 6720, {}),
    OnTheWay(14, 3360, 6120, {}),
    OnTheWay(15, 3360, 5520, {}),
    OnTheWay(16, 3360, 4860, {}),
    OnTheWay(17, 3360, 4200, {}),
    OnTheWay(18, 3840, 3960, {}),
    Row(19, 4452, 3684, {To(18), To(20), To(27)}, {}),
    OnTheWay(20, 5040, 3960, {}),
    OnTheWay(21, 5700, 3960, {}),
    OnTheWay(22, 6900, 3960, {}),
    OnTheWay(23, 8100, 3960, {}),
    OnTheWay(24, 9360, 3960, {}),
    OnTheWay(25, 10560, 3960, {}),
    Row(26, 11220, 4320, {To(25)}, {}),
    Row(27, 5064, 3384, {To(19), To(28)}, {}),
    OnTheWay(28, 5640, 3060, {}),
    OnTheWay(29, 6240, 2760, {}),
    OnTheWay(30, 6840, 2460, {}),
    OnTheWay(31, 7440, 2160, {}),
    Row(32, 7980, 1860, {To(31)}, {}),
    Row(33, 2160, 7320, {To(11), To(34)}, {}),
    OnTheWay(34, 1500, 7020, {}),
    Row(35, 888, 6672, {To(34)}, {}),
    // The new-army marker of the map's design: no walk offers it and it offers none.
    Row(62, 4104, 192, {}, {}),
}};

constexpr std::array<WaypointRange, 1> kMarkerRanges = {{{1, 35}}};

// The handlers whose rule is not the one the markers' places give in their row's order: the castle entry from
// its gate, the gate from the castle, band 1's road block at 7 (the copy of stage 14's handler with this
// map's codes), the two junctions with their own "otherwise", and the dead ends, which face one way whatever
// marker the camp left. Every code agrees with the places.
std::vector<OwnWalkRule> OwnRules() {
    return {
        {1, Walk(2, 4, kUnchanged)},
        {2, Walk(1, 3, 4)},
        {7, Band1RoadBlockWalkOf(16).value()},
        {11, Junction(10, 5, 33, 2, 1)},
        {19, Junction(18, 6, 27, 1, 5)},
        {26, Walk(25, 2, 2)},
        {32, Walk(31, 6, 6)},
        {35, Walk(34, 5, 5)},
    };
}

// The places the map's design gives (twips / 12): the castle north of its gate, village 1 with its rebels
// beside 4, windmill 1 beside 6, the farm's ten plots round the castle and the village, the bands beside 7,
// 18 and 27, chest 1 beside 26, the tavern at 35, the chapel by 28 and the hut by 32; the parking markers at
// the west edge, the garrison sign at the top.
constexpr auto kLayout = std::to_array<MapPlacement>({
    Site(MapControl::MapSurface, {0, 0, 1280, 900}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, Place(60, 3588, 384, 384), 0),
    Site(MapControl::WalkToEmpty, 2, Place(492, 3576, 384, 384), 0),
    Site(MapControl::WalkToEmpty, 3, Place(936, 3588, 384, 384), 0),
    // The player's castle and its farm
    Site(MapControl::WarBuilding, Place(7512, 6060, 420, 456), 1),
    Site(MapControl::GarisonImg, {133, 31, 36, 46}, 1), // moves over the castle while a camp is in it
    Site(MapControl::FieldImg, 1, Place(6516, 8148, 1020, 528), 0),
    Site(MapControl::FieldImg, 2, Place(5904, 8460, 1020, 528), 0),
    Site(MapControl::FieldImg, 3, Place(6876, 9828, 1020, 528), 0),
    Site(MapControl::FieldImg, 4, Place(7512, 10140, 1020, 528), 0),
    Site(MapControl::FieldImg, 5, Place(11148, 8664, 1020, 528), 0),
    Site(MapControl::FieldImg, 6, Place(11760, 8964, 1020, 528), 0),
    Site(MapControl::FieldImg, 7, Place(9924, 8640, 1020, 528), 0),
    Site(MapControl::FieldImg, 8, Place(10560, 8964, 1020, 528), 0),
    Site(MapControl::FieldImg, 9, Place(11148, 9264, 1020, 528), 0),
    Site(MapControl::FieldImg, 10, Place(10536, 9564, 1020, 528), 0),
    // The road south: village 1 with its rebels (hidden until they rise), windmill 1, the trading post
    Site(MapControl::VillageImg, 1, Place(8004, 9048, 1752, 1068), 4),
    HiddenAtDesign(Site(MapControl::RebelionArmyImg, 1, Place(8136, 8364, 384, 660), 4)),
    Site(MapControl::WindmillImg, 1, Place(5760, 9012, 1320, 1308), 6),
    Site(StageObject("GarryImg"), Place(7092, 8520, 600, 504), 0),
    // The work sites
    Site(StageObject("WoodCutterImg1"), Place(11508, 2772, 876, 600), 0),
    Site(StageObject("StoneCutterImg1"), Place(2568, 8136, 924, 600), 0),
    Site(StageObject("OreCutterImg1"), Place(12840, 7308, 912, 768), 0),
    // The three outlaw bands on the road, chest 1 at its eastern end
    Site(MapControl::OutLawArmyImg, 1, Place(5028, 8316, 384, 660), 7),
    Site(MapControl::OutLawArmyImg, 2, Place(4212, 3456, 384, 660), 18),
    Site(MapControl::OutLawArmyImg, 3, Place(5448, 2784, 384, 660), 27),
    Site(MapControl::ChestImg, 1, Place(11664, 4464, 576, 468), 26),
    // The monuments: the tavern at the western branch's end, the chapel and the hut on the north-eastern one
    Site(StageObject("TavernImg1"), Place(888, 5844, 924, 744), 35),
    Site(StageObject("ChapelImg1"), Place(5352, 2568, 576, 540), 28),
    Site(StageObject("HutImg1"), Place(7656, 1356, 552, 564), 32),
    // Scenery without handlers
    Site(StageObject("WaterfallImg1"), Place(14052, 4104, 900, 1236), 0),
    Site(StageObject("FishImg1"), Place(13500, 5736, 528, 384), 0),
    Site(StageObject("BirdImg1(0)"), {180, 120, 20, 16}, 0),
    Site(StageObject("BirdImg1(1)"), {420, 320, 20, 16}, 0),
    Site(StageObject("BirdImg1(2)"), {760, 200, 20, 16}, 0),
    Site(StageObject("BirdImg1(3)"), {1040, 560, 20, 16}, 0),
    Site(StageObject("BirdImg1(4)"), {240, 820, 20, 16}, 0),
    // Hidden at the start: the other villages' rebels, the rival lords' camps, the allies; none takes part
    HiddenAtDesign(Site(MapControl::RebelionArmyImg, 2, Place(2352, 2400, 384, 660), 0)),
    HiddenAtDesign(Site(MapControl::RebelionArmyImg, 3, Place(2784, 2412, 384, 660), 0)),
    HiddenAtDesign(Site(MapControl::EnemyCampImg, 1, Place(1920, 924, 384, 660), 0)),
    HiddenAtDesign(Site(MapControl::EnemyCampImg, 2, Place(2340, 1020, 384, 660), 0)),
    HiddenAtDesign(Site(MapControl::EnemyCampImg, 3, Place(2808, 1032, 384, 660), 0)),
    HiddenAtDesign(Site(MapControl::EnemyCampImg, 4, Place(2124, 1656, 384, 660), 0)),
    HiddenAtDesign(Site(MapControl::EnemyCampImg, 5, Place(2568, 1668, 384, 660), 0)),
    HiddenAtDesign(Site(MapControl::AlliesArmyImg, 1, Place(2304, 3132, 384, 660), 0)),
    HiddenAtDesign(Site(MapControl::AlliesArmyImg, 2, Place(2736, 3132, 384, 660), 0)),
    // The flags' and the skull's templates, hidden: their elements are made where a site needs one
    HiddenAtDesign(Site(MapControl::FlagImg, 0, {64, 133, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::EFlagImg1, 0, {92, 134, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::EFlagImg2, 0, {121, 133, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::ScullImg, 0, {16, 133, 24, 32}, 0)),
});

// The armies met on the way: village 1's rebels at 4 should they rise, the three outlaw bands at 7, 18, 27.
constexpr std::array<Encounter, 4> kEncounters = {{
    {4, EncounterFlag::RebelArmyOn, 1, 4},
    {7, EncounterFlag::OutlawArmyOn, 1, 1},
    {18, EncounterFlag::OutlawArmyOn, 2, 2},
    {27, EncounterFlag::OutlawArmyOn, 3, 3},
}};

} // namespace

std::span<const WaypointRow> Stage16Waypoints() {
    static const std::vector<WaypointRow> rows = [] {
        const std::vector<OwnWalkRule> own = OwnRules();
        return WithWalkRules(kMarkers, own);
    }();
    return rows;
}
std::span<const MapPlacement> Stage16Layout() {
    return kLayout;
}
std::span<const Encounter> Stage16Encounters() {
    return kEncounters;
}
std::span<const WaypointRange> Stage16Markers() {
    return kMarkerRanges;
}

} // namespace thornmere
