// Stage 14's map, stage 15's form: its markers and graph with stage 14's own handlers at the road blocks,
// the three outlaw bands beside the main road they block and treasure chest 1 at the road's western end.

#include "Level_14/Stage14Data.h"

#include "Level_15/Stage15Data.h"
#include "scenario/MapTableRows.h"

#include <algorithm>
#include <array>
#include <vector>

namespace thornmere {

namespace {

using namespace map_rows;

// Band 1's road block at 7 on every map that has it: 1 from 6, else 6 here; the copies of stages 16, 12 and
// 17 with theirs.
constexpr std::array<StageWalkRule, 4> kBand1RoadBlockWalks = {{
    {14, Walk(6, 1, 6)},
    {16, Walk(6, 7, 2)},
    {12, Walk(6, 4, 3)},
    {17, Walk(6, 3, 6)},
}};

// The road blocks of outlaw band 1 at 7 and band 3 at 21 face as stage 14 writes them out; band 2's at 9 and
// the chest's at 30 face as stage 15's handlers there.
constexpr std::array<OwnWalkRule, 2> kOwnRules = {{
    {7, kBand1RoadBlockWalks[0].walk},
    {21, Walk(20, 5, 2)},
}};

// Stage 15's handlers that stage 14 does not run: the allies' at 25 and the road blocks at 40, 51 and 53,
// where the places give the direction.
constexpr std::array<uint8_t, 4> kNotRunHere = {25, 40, 51, 53};

std::vector<WaypointRow> WaypointRows() {
    std::vector<OwnWalkRule> own(kOwnRules.begin(), kOwnRules.end());
    for (const OwnWalkRule& rule : Stage15OwnWalkRules()) {
        if (std::find(kNotRunHere.begin(), kNotRunHere.end(), rule.waypoint) == kNotRunHere.end())
            own.push_back(rule);
    }
    return WithWalkRules(Stage15MarkerPlaces(), own);
}

// The armies met on the way: the bands on the main road at 7, 9 and 21, village 1's rebels at 33 should they
// rise, the ruins' guardians at 54 until they are beaten.
constexpr std::array<Encounter, 5> kEncounters = {{
    {7, EncounterFlag::OutlawArmyOn, 1, 1},
    {9, EncounterFlag::OutlawArmyOn, 2, 2},
    {21, EncounterFlag::OutlawArmyOn, 3, 3},
    {33, EncounterFlag::RebelArmyOn, 1, 4},
    {54, EncounterFlag::RuinsGuarded, 0, 13},
}};

// Stage 15's sites without its allies (none wait here) and with the bands moved: each beside the marker it
// blocks, off the road; the chest right of 30, where the road ends.
std::vector<MapPlacement> LayoutRows() {
    std::vector<MapPlacement> rows;
    for (const MapPlacement& row : Stage15Layout()) {
        if (row.object.control == MapControl::OutLawArmyImg ||
            row.object.control == MapControl::AlliesArmyImg)
            continue;
        rows.push_back(row);
    }
    rows.push_back(Site(MapControl::OutLawArmyImg, 1, {985, 695, 55, 45}, 7));
    rows.push_back(Site(MapControl::OutLawArmyImg, 2, {830, 640, 55, 45}, 9));
    rows.push_back(Site(MapControl::OutLawArmyImg, 3, {315, 560, 55, 45}, 21));
    rows.push_back(Site(MapControl::ChestImg, 1, {405, 295, 40, 35}, 30));
    return rows;
}

} // namespace

std::span<const WaypointRow> Stage14Waypoints() {
    static const std::vector<WaypointRow> rows = WaypointRows();
    return rows;
}
std::span<const MapPlacement> Stage14Layout() {
    static const std::vector<MapPlacement> rows = LayoutRows();
    return rows;
}
std::span<const Encounter> Stage14Encounters() {
    return kEncounters;
}

std::span<const StageWalkRule> Band1RoadBlockWalks() {
    return kBand1RoadBlockWalks;
}

std::optional<WalkDirectionRule> Band1RoadBlockWalkOf(uint8_t stage) {
    for (const StageWalkRule& row : kBand1RoadBlockWalks)
        if (row.stage == stage) return row.walk;
    return std::nullopt;
}

} // namespace thornmere
