// Stage 6's map: stage 7's waypoints, graph and walking directions, three markers a pixel off, and stage 7's
// sites but for the allies and the chests, with the two outlaw bands on the roads they block.

#include "Level_6/Stage6Data.h"

#include "Level_7/Stage7Data.h"
#include "scenario/MapTableRows.h"

#include <algorithm>
#include <array>
#include <vector>

namespace thornmere {

namespace {

using namespace map_rows;

struct MarkerShift {
    uint8_t waypoint = 0;
    MapPoint marker;
};

// Where stage 6's design puts a marker other than stage 7's.
constexpr std::array<MarkerShift, 3> kShiftedMarkers = {{
    {23, {1280, 801}},
    {52, {1196, 1155}},
    {63, {1659, 1315}},
}};

std::vector<WaypointRow> MakeWaypoints() {
    const std::span<const WaypointRow> stage7 = Stage7Waypoints();
    std::vector<WaypointRow> rows(stage7.begin(), stage7.end());
    for (const MarkerShift& shift : kShiftedMarkers) {
        const auto row = std::ranges::find(rows, shift.waypoint, &WaypointRow::waypoint);
        if (row != rows.end()) row->marker = shift.marker;
    }
    return rows;
}

// Stage 7's sites that stage 6 has not: the allied armies and the chests; outlaw band 1 stands elsewhere and
// windmill 1 nearer the castle.
bool OnStage7Only(const MapPlacement& row) {
    const MapControl control = row.object.control;
    return control == MapControl::AlliesArmyImg || control == MapControl::ChestImg ||
           control == MapControl::OutLawArmyImg || (row.object == Map(MapControl::WindmillImg, 1));
}

constexpr std::array<MapPlacement, 3> kOwnSites = {
    Site(MapControl::WindmillImg, 1, {737, 525, 50, 70}, 6), // between waypoints 5 and 6
    Site(MapControl::OutLawArmyImg, 1, {1097, 445, 55, 45}, 10),
    Site(MapControl::OutLawArmyImg, 2, {862, 980, 55, 45}, 33),
};

std::vector<MapPlacement> MakeLayout() {
    std::vector<MapPlacement> rows;
    for (const MapPlacement& row : Stage7Layout()) {
        if (!OnStage7Only(row)) rows.push_back(row);
    }
    rows.insert(rows.end(), kOwnSites.begin(), kOwnSites.end());
    return rows;
}

// The outlaw bands block the walk to 10 and 33 while they stand; the rebels rise in the villages as on stage
// 7.
constexpr std::array<Encounter, 4> kEncounters = {{
    {4, EncounterFlag::RebelArmyOn, 1, 4},
    {10, EncounterFlag::OutlawArmyOn, 1, 1},
    {33, EncounterFlag::OutlawArmyOn, 2, 2},
    {56, EncounterFlag::RebelArmyOn, 2, 5},
}};

} // namespace

std::span<const WaypointRow> Stage6Waypoints() {
    static const std::vector<WaypointRow> rows = MakeWaypoints();
    return rows;
}
std::span<const MapPlacement> Stage6Layout() {
    static const std::vector<MapPlacement> rows = MakeLayout();
    return rows;
}
std::span<const Encounter> Stage6Encounters() {
    return kEncounters;
}

} // namespace thornmere
