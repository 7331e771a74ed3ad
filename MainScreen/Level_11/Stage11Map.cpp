// Stage 11's map: stage 12's markers and graph with the castle rule on the step from the gate (2) into the
// player's keep (1); stage 12's sites with the castles changing places, the villages and their rebels
// changing roads, windmill 2 where stage 12's windmill 1 stands, and the sites of stage 11's war.

#include "Level_11/Stage11Data.h"

#include "Level_12/Stage12Data.h"
#include "scenario/MapTableRows.h"

#include <algorithm>
#include <array>
#include <vector>

namespace thornmere {

namespace {

using namespace map_rows;

constexpr uint8_t kCastle = 1;
constexpr uint8_t kGate = 2;

// A site of stage 12's map whose place another image of this map takes, beside another waypoint. Stage 12's
// castle with its garrison mark becomes rival lord 1's; the villages change places, with village 1's rebels
// going to village 2 beside the rival's castle; the windmill on the hut's road is windmill 2.
struct TakenOver {
    MapObject from;
    MapObject to;
    uint8_t waypoint = 0;
};
constexpr std::array<TakenOver, 6> kTakenOver = {{
    {Map(MapControl::WarBuilding), Map(MapControl::WarBuilding2), 21},
    {Map(MapControl::GarisonImg), Map(MapControl::EnemyGarisonImg), 21},
    {Map(MapControl::VillageImg, 1), Map(MapControl::VillageImg, 2), 20},
    {Map(MapControl::RebelionArmyImg, 1), Map(MapControl::RebelionArmyImg, 2), 20},
    {Map(MapControl::VillageImg, 2), Map(MapControl::VillageImg, 1), 27},
    {Map(MapControl::WindmillImg, 1), Map(MapControl::WindmillImg, 2), 11},
}};

// Stage 12's sites that this map does not have: its outpost, where the keep stands, and its outlaw bands,
// band 1 standing on the hut's road here and band 2 not on the map.
bool LeftOut(const MapPlacement& row) {
    return row.object == Map(MapControl::OutpostImg, 1) || row.object.control == MapControl::OutLawArmyImg;
}

// The keep by its gate in the south-west, where stage 12's outpost stands, with its garrison mark and the
// rival's siege sign; windmill 1 by 3; village 1's rebels at the spur's end; outlaw band 1 camped by the
// hut's road at 14, where it stops nobody; the allied army at 22; the field east of 16 where rival lord 1's
// field armies gather, with its sign; the player's siege sign before the rival's castle.
constexpr std::array<MapPlacement, 10> kOwnSites = {{
    Site(MapControl::WarBuilding, {250, 880, 35, 38}, kCastle),
    Site(MapControl::GarisonImg, {250, 780, 36, 46}, kCastle), // moves over the castle while a camp is in it
    Site(MapControl::SiegeImg, {290, 930, 48, 48}, kCastle),
    Site(MapControl::WindmillImg, 1, {490, 740, 50, 70}, 3),
    Site(MapControl::RebelionArmyImg, 1, {470, 975, 48, 48}, 27),
    Site(MapControl::OutLawArmyImg, 1, {420, 320, 55, 45}, 14), // above the road, by its marker
    Site(MapControl::AlliesArmyImg, 1, {740, 790, 60, 50}, 22),
    Site(MapControl::BattlefieldImg1, {860, 560, 70, 50}, 0),
    Site(MapControl::BattleFieldImg, {950, 570, 48, 48}, 0), // rival armies camp here before the attack
    Site(MapControl::SiegeImg2, {920, 300, 40, 40}, 21),
}};

std::vector<MapPlacement> LayoutRows() {
    std::vector<MapPlacement> rows;
    for (const MapPlacement& row : Stage12Layout()) {
        if (LeftOut(row)) continue;
        const auto taken = std::find_if(kTakenOver.begin(), kTakenOver.end(),
                                        [&row](const TakenOver& site) { return site.from == row.object; });
        if (taken == kTakenOver.end()) {
            rows.push_back(row);
            continue;
        }
        MapPlacement moved = row;
        moved.object = taken->to;
        moved.waypoint = taken->waypoint;
        rows.push_back(moved);
    }
    rows.insert(rows.end(), kOwnSites.begin(), kOwnSites.end());
    return rows;
}

// The armies met on the way: village 2's rebels before the rival's castle, village 1's at the spur's end.
// Outlaw band 1 blocks no road here.
constexpr std::array<Encounter, 2> kEncounters = {{
    {20, EncounterFlag::RebelArmyOn, 2, 5},
    {27, EncounterFlag::RebelArmyOn, 1, 4},
}};

} // namespace

std::span<const WaypointRow> Stage11Waypoints() {
    static const std::vector<WaypointRow> rows = Stage12WaypointRowsWithCastleAt(kGate, kCastle);
    return rows;
}
std::span<const MapPlacement> Stage11Layout() {
    static const std::vector<MapPlacement> rows = LayoutRows();
    return rows;
}
std::span<const Encounter> Stage11Encounters() {
    return kEncounters;
}

} // namespace thornmere
