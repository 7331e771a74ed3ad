// Stage 12's map, on whose markers stage 11 plays as well: its 27 waypoints and the spare 62, the walking
// directions their clicks set, and where its sites stand.

#include "Level_12/Stage12Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows;
using CO = LinkCondition;

// The markers' places in pixels, with the waypoints each shows. From outpost 1 (1) by 2 north-east to 6,
// where the road east by 22 to 24 ends at the old battlefield (25); north by 7 and 8 to the fork at 9: west
// by the windmill (11) to 13 and the hut (15), east by 16 to 19 to village 1 (20) and the castle above it
// (21). A spur leaves 2 southwards to 27. Diagonal steps are 60 by 30 pixels, so that a walk along them ends
// on its marker; straight ones 60 up or down, 100 across. The castle opens from its gate, village 1's
// waypoint, while a fortification level stands and no camp is garrisoned; the outpost is open from 2 at any
// time. A map whose castle stands elsewhere on these markers moves the castle rule to its own gate.
constexpr std::array<WaypointRow, 28> kMarkers = {{
    Row(1, 340, 890, {To(2)}, {}),
    Row(2, 400, 860, {To(3), To(26), To(1)}, {}),
    OnTheWay(3, 460, 830, {}),
    OnTheWay(4, 520, 800, {}),
    OnTheWay(5, 580, 770, {}),
    Row(6, 640, 740, {To(5), To(7), To(22)}, {}),
    OnTheWay(7, 640, 680, {}),
    OnTheWay(8, 640, 620, {}),
    Row(9, 640, 560, {To(8), To(10), To(16)}, {}),
    OnTheWay(10, 580, 530, {}),
    OnTheWay(11, 520, 500, {}),
    OnTheWay(12, 460, 470, {}),
    OnTheWay(13, 460, 410, {}),
    OnTheWay(14, 400, 380, {}),
    Row(15, 340, 350, {To(14)}, {}),
    Row(16, 700, 530, {To(9), To(17)}, {}),
    OnTheWay(17, 760, 500, {}),
    OnTheWay(18, 820, 470, {}),
    OnTheWay(19, 820, 410, {}),
    Row(20, 880, 380, {To(19), To(21, CO::CastleOpen)}, {}),
    Row(21, 880, 320, {To(20)}, {}),
    Row(22, 740, 740, {To(6), To(23)}, {}),
    OnTheWay(23, 840, 740, {}),
    OnTheWay(24, 940, 740, {}),
    Row(25, 1000, 770, {To(24)}, {}),
    Row(26, 400, 920, {To(2), To(27)}, {}),
    Row(27, 400, 980, {To(26)}, {}),
    // A spare marker of the map's design that no walk offers and no procedure uses.
    Row(62, 342, 16, {}, {}),
}};

constexpr std::array<WaypointRange, 1> kMarkerRanges = {{{1, 27}}};

// The markers whose click handlers the stage writes out (each agrees with the markers' places); the others
// take the direction the places give. A rule with a second tested marker is a handler's "then" clause: the
// camp coming from it faces that way whatever the first clause said.
constexpr std::array<OwnWalkRule, 13> kOwnRules = {{
    {1, Walk(2, 1, kUnchanged)},   // the outpost
    {2, Junction(1, 6, 26, 4, 1)}, // from the outpost, from the spur, from the road on
    {6, Junction(5, 6, 22, 7, 3)}, // the fork of the old battlefield's road
    {7, Walk(6, 4, 3)},            // a plain walk: band 1 blocks the road at 8, not here
    {8, Walk(7, 4, 3)},            // outlaw band 1's road block
    {9, Junction(8, 4, 16, 1, 2)}, // the fork of the hut's and the castle's roads
    {11, Walk(10, 5, 2)},          // the windmill
    {15, Walk(14, 5, kUnchanged)}, // the hut
    {20, Walk(19, 6, 3)},          // village 1, the castle gate
    {21, Walk(20, 4, kUnchanged)}, // the castle entry from its gate
    {22, Walk(6, 8, 7)},           // where an allied army would wait
    {25, Walk(24, 2, kUnchanged)}, // the old battlefield
    {27, Walk(26, 3, kUnchanged)}, // outlaw band 2's road block
}};

// The map picture is 1340 x 1060 pixels; the top bar covers its first 150 rows at the start view. The castle
// north-east of its marker with the farm west of it, village 1 beside the gate and its rebels below, the hut
// by 15, windmill 1 below 11, outlaw band 1 beside its road block at 8, the old battlefield at the east end,
// outpost 1 and village 2 in the south-west, outlaw band 2 at the spur's end; the parking markers at the west
// edge.
constexpr std::array<MapPlacement, 32> kLayout = {{
    Site(MapControl::MapSurface, {0, 0, 1340, 1060}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, {5, 299, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {41, 298, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {78, 299, 32, 32}, 0),
    // The player's castle and its farm
    Site(MapControl::WarBuilding, {960, 250, 35, 38}, 21),
    Site(MapControl::GarisonImg, {960, 150, 36, 46}, 21), // moves over the castle while a camp is in it
    Site(MapControl::FieldImg, 1, {480, 165, 70, 50}, 0),
    Site(MapControl::FieldImg, 2, {555, 165, 70, 50}, 0),
    Site(MapControl::FieldImg, 3, {630, 165, 70, 50}, 0),
    Site(MapControl::FieldImg, 4, {705, 165, 70, 50}, 0),
    Site(MapControl::FieldImg, 5, {780, 165, 70, 50}, 0),
    Site(MapControl::FieldImg, 6, {480, 225, 70, 50}, 0),
    Site(MapControl::FieldImg, 7, {555, 225, 70, 50}, 0),
    Site(MapControl::FieldImg, 8, {630, 225, 70, 50}, 0),
    Site(MapControl::FieldImg, 9, {705, 225, 70, 50}, 0),
    Site(MapControl::FieldImg, 10, {780, 225, 70, 50}, 0),
    // The wood-cutter and the ore mine north of the farm
    Site(StageObject("WoodCutterImg1"), {480, 90, 73, 50}, 0),
    Site(StageObject("OreCutterImg1"), {570, 90, 76, 64}, 0),
    // The castle's road: village 1 with its rebels at the gate
    Site(MapControl::VillageImg, 1, {950, 360, 120, 80}, 20),
    Site(MapControl::RebelionArmyImg, 1, {950, 450, 48, 48}, 20),
    // The hut's road: windmill 1, the hut
    Site(MapControl::WindmillImg, 1, {440, 530, 50, 70}, 11),
    Site(StageObject("HutImg1"), {280, 290, 50, 50}, 15),
    // The main road: outlaw band 1 beside 8; the old battlefield at the east end
    Site(MapControl::OutLawArmyImg, 1, {700, 600, 55, 45}, 8),
    Site(MapControl::HBattlefieldImg1, {1070, 740, 60, 50}, 25),
    // The south-west: outpost 1, the spur with village 2 and outlaw band 2
    Site(MapControl::OutpostImg, 1, {200, 850, 111, 81}, 1),
    Site(MapControl::VillageImg, 2, {250, 960, 120, 80}, 0),
    Site(MapControl::OutLawArmyImg, 2, {470, 975, 55, 45}, 27),
    // The flags' and the skull's templates, hidden: their elements are made where a site needs one
    HiddenAtDesign(Site(MapControl::FlagImg, 0, {64, 133, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::EFlagImg1, 0, {92, 134, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::EFlagImg2, 0, {121, 133, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::ScullImg, 0, {16, 133, 24, 32}, 0)),
}};

// The armies met on the way: clicking the marker offers the battle while the enemy holds it.
constexpr std::array<Encounter, 3> kEncounters = {{
    {8, EncounterFlag::OutlawArmyOn, 1, 1},
    {20, EncounterFlag::RebelArmyOn, 1, 4},
    {27, EncounterFlag::OutlawArmyOn, 2, 2},
}};

} // namespace

std::vector<WaypointRow> Stage12WaypointRows() {
    return Stage12WaypointRowsWithCastleAt(20, 21);
}

std::vector<WaypointRow> Stage12WaypointRowsWithCastleAt(uint8_t gate, uint8_t castle) {
    std::vector<WaypointRow> rows = WithWalkRules(kMarkers, kOwnRules);
    for (WaypointRow& row : rows) {
        for (WaypointLink& link : row.links) {
            if (link.to == 0) continue;
            const bool intoTheCastle = row.waypoint == gate && link.to == castle;
            link.condition = intoTheCastle ? CO::CastleOpen : CO::Always;
        }
    }
    return rows;
}

std::span<const WaypointRow> Stage12Waypoints() {
    static const std::vector<WaypointRow> rows = Stage12WaypointRows();
    return rows;
}
std::span<const MapPlacement> Stage12Layout() {
    return kLayout;
}
std::span<const Encounter> Stage12Encounters() {
    return kEncounters;
}
std::span<const WaypointRange> Stage12Markers() {
    return kMarkerRanges;
}

} // namespace thornmere
