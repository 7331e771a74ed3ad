// Stage 10's map: stage 8's markers, graph and sites, with `WalkTo27` a pixel further right, the three outlaw
// bands on the roads they block and no chest.

#include "Level_10/Stage10Data.h"

#include "Level_8/Stage8Data.h"
#include "scenario/MapTableRows.h"

#include <algorithm>
#include <array>
#include <vector>

namespace thornmere {

namespace {

using namespace map_rows;

// The design puts `WalkTo27` at 4392 twips from the left, 12 more than stage 8's.
constexpr uint8_t kMovedMarker = 27;
constexpr int16_t kMovedMarkerLeft = 4392 / 12;

// The bands block the roads at 23 (band 1), 54 (band 2) and 16 (band 3): clicking the marker offers the
// battle while the band is on the map. The cave's guardians and village 1's rebels hold their sites as on
// stage 8.
constexpr std::array<Encounter, 5> kEncounters = {{
    {15, EncounterFlag::CaveGuarded, 0, 12},
    {16, EncounterFlag::OutlawArmyOn, 3, 3},
    {20, EncounterFlag::RebelArmyOn, 1, 4},
    {23, EncounterFlag::OutlawArmyOn, 1, 1},
    {54, EncounterFlag::OutlawArmyOn, 2, 2},
}};

// The hidden holder stands left of the map picture, so that nothing drawn at its places shows.
constexpr int16_t kHolder = -400;

// Stage 8's sites: the bands stand by their road blocks, and the chest, which no waypoint of this stage
// opens, is kept in the holder.
std::vector<MapPlacement> LayoutRows() {
    std::vector<MapPlacement> rows;
    for (const MapPlacement& row : Stage8Layout()) {
        if (row.object.control == MapControl::OutLawArmyImg) continue;
        if (row.object.control == MapControl::ChestImg) {
            rows.push_back(Held(Site(row.object, {kHolder, 0, row.rect.width, row.rect.height}, 0)));
            continue;
        }
        rows.push_back(row);
    }
    rows.push_back(Site(MapControl::OutLawArmyImg, 1, {400, 800, 55, 45}, 23));
    rows.push_back(Site(MapControl::OutLawArmyImg, 2, {1120, 900, 55, 45}, 54));
    rows.push_back(Site(MapControl::OutLawArmyImg, 3, {810, 650, 55, 45}, 16));
    return rows;
}

std::vector<WaypointRow> WaypointRows() {
    std::vector<WaypointRow> rows = Stage8WaypointRows();
    const auto moved = std::find_if(rows.begin(), rows.end(),
                                    [](const WaypointRow& row) { return row.waypoint == kMovedMarker; });
    if (moved != rows.end()) moved->marker.x = kMovedMarkerLeft;
    return rows;
}

} // namespace

std::span<const WaypointRow> Stage10Waypoints() {
    static const std::vector<WaypointRow> rows = WaypointRows();
    return rows;
}
std::span<const MapPlacement> Stage10Layout() {
    static const std::vector<MapPlacement> rows = LayoutRows();
    return rows;
}
std::span<const Encounter> Stage10Encounters() {
    return kEncounters;
}

} // namespace thornmere
