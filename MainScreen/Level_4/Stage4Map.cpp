// Stage 4's map: its 47 waypoints on the road net and the new army's marker, and where its sites stand.

#include "Level_4/Stage4Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using map_rows::kUnchanged;

// Each marker's left and top, its links (the castle's exit is one-way: no link leads back into it) and the
// walking direction its click sets by the waypoint the camp comes from, then the one for any other.
constexpr std::array<WaypointRow, 48> kWaypoints = {{
    {1, {840, 1030}, {{{2}}}, {{2}, {5}, kUnchanged}},
    {2, {895, 1055}, {{{3}, {7}}}, {{1, 3}, {2, 1}, 6}},
    {3, {945, 1030}, {{{2}, {4}}}, {{2}, {6}, 1}},
    {4, {996, 1005}, {{{3}, {5}}}, {{3}, {6}, 1}},
    {5, {1040, 980}, {{{4}, {6}}}, {{4}, {6}, 1}},
    {6, {1095, 955}, {{{5}}}, {{5}, {6}, kUnchanged}},
    {7, {840, 1080}, {{{2}, {8}}}, {{2}, {1}, 6}},
    {8, {795, 1105}, {{{7}, {9}}}, {{7}, {1}, 8}},
    {9, {740, 1105}, {{{8}, {10}}}, {{8}, {7}, 8}},
    {10, {642, 1105}, {{{9}, {11}}}, {{9}, {7}, 2}},
    {11, {589, 1077}, {{{10}, {12}}}, {{10}, {5}, 2}},
    {12, {537, 1050}, {{{11}, {13}}}, {{11}, {5}, 3}},
    {13, {537, 1000}, {{{12}, {14}}}, {{12}, {4}, 3}},
    {14, {537, 950}, {{{13}, {15}}}, {{13}, {4}, 3}},
    {15, {537, 900}, {{{14}, {16}}}, {{14}, {4}, 2}},
    {16, {480, 870}, {{{15}, {17}}}, {{15}, {5}, 2}},
    {17, {426, 845}, {{{16}, {18}}}, {{16}, {5}, 3}},
    {18, {426, 795}, {{{17}, {19}}}, {{17}, {4}, 3}},
    {19, {426, 740}, {{{18}, {20}}}, {{18}, {4}, 3}},
    {20, {426, 690}, {{{19}, {21}}}, {{19}, {4}, 3}},
    {21, {426, 645}, {{{20}, {22}}}, {{20}, {4}, 2}},
    {22, {370, 620}, {{{21}, {23}}}, {{21}, {5}, 3}},
    {23, {370, 565}, {{{22}, {24}}}, {{22}, {4}, 2}},
    {24, {315, 540}, {{{23}, {25}, {28}, {29}}}, {{23, 29, 28}, {5, 1, 6}, 2}},
    {25, {265, 515}, {{{24}, {26}}}, {{24}, {5}, 2}},
    {26, {215, 490}, {{{25}, {27}}}, {{25}, {5}, 2}},
    {27, {165, 465}, {{{26}}}, {{26}, {5}, 2}},
    {28, {265, 565}, {{{24}}}, {{24}, {1}, kUnchanged}},
    {29, {365, 515}, {{{24}, {30}}}, {{24}, {6}, 1}},
    {30, {415, 490}, {{{29}, {31}}}, {{29}, {6}, 1}},
    {31, {465, 465}, {{{30}, {32}}}, {{30}, {6}, 1}},
    {32, {514, 440}, {{{31}, {33}, {43}}}, {{31, 43}, {6, 7}, 3}},
    {33, {514, 390}, {{{32}, {34}}}, {{32}, {4}, 3}},
    {34, {514, 335}, {{{33}, {35}}}, {{33}, {4}, 1}},
    {35, {565, 310}, {{{34}, {36}}}, {{34}, {6}, 1}},
    {36, {615, 285}, {{{35}, {37}, {39}}}, {{35, 39}, {6, 7}, 1}},
    {37, {665, 260}, {{{36}, {38}}}, {{36}, {6}, 1}},
    {38, {715, 235}, {{{37}}}, {{37}, {6}, kUnchanged}},
    {39, {715, 285}, {{{36}, {40}}}, {{36}, {8}, 7}},
    {40, {770, 285}, {{{39}, {41}}}, {{39}, {8}, 7}},
    {41, {870, 285}, {{{40}, {42}}}, {{40}, {8}, 1}},
    {42, {920, 260}, {{{41}}}, {{41}, {6}, kUnchanged}},
    {43, {570, 440}, {{{32}, {44}}}, {{32}, {8}, 7}},
    {44, {670, 440}, {{{43}, {45}}}, {{43}, {8}, 7}},
    {45, {770, 440}, {{{44}, {46}}}, {{44}, {8}, 7}},
    {46, {870, 440}, {{{45}, {47}}}, {{45}, {8}, 7}},
    {47, {970, 440}, {{{46}}}, {{46}, {8}, kUnchanged}},
    // An army raised at the outpost would stand here; the map has no outpost, and no link leads here.
    {62, {341, 13}, {}, {}},
}};

constexpr std::array<WaypointRange, 1> kMarkers = {{{1, 47}}};

constexpr MapPlacement Site(MapControl control, uint8_t index, MapRect rect, uint8_t waypoint) {
    return MapPlacement{Map(control, index), rect, waypoint};
}
constexpr MapPlacement Site(MapControl control, MapRect rect, uint8_t waypoint) {
    return Site(control, 0, rect, waypoint);
}
constexpr MapPlacement Named(std::string_view name, MapRect rect, uint8_t waypoint) {
    return MapPlacement{StageObject(name), rect, waypoint};
}

// The sites that the stage's map does not show lie in a holder left of the map picture, out of sight.
constexpr int16_t kHolder = -400;

constexpr std::array<MapPlacement, 42> kLayout = {{
    // The map picture: the 48 markers need 1147 x 1130 pixels; the castle view (-250, -450) must leave no gap
    // on the largest screen, 1280 x 1024 less the bottom bar's 15.
    Site(MapControl::MapSurface, {0, 0, 1530, 1460}, 0),
    // The parking markers of the camps that do not exist
    Site(MapControl::WalkToEmpty, 1, {5, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {45, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {85, 5, 32, 32}, 0),
    // The player's stronghold above the gate, its farm to the west; the castle site over the castle's
    // marker, where stage 1's design puts it on the same map (its twips at 12 to the pixel), below the farm
    Site(MapControl::WarBuilding, {900, 960, 64, 48}, 1),
    Named("WarBuilding1_2", {818, 1001, 35, 38}, 1),
    Site(MapControl::GarisonImg, {915, 900, 30, 36}, 1), // moves over the castle while a camp is in it
    Site(MapControl::SiegeImg, {990, 900, 48, 48}, 1),
    Site(MapControl::FieldImg, 1, {590, 905, 50, 40}, 0),
    Site(MapControl::FieldImg, 2, {645, 905, 50, 40}, 0),
    Site(MapControl::FieldImg, 3, {700, 905, 50, 40}, 0),
    Site(MapControl::FieldImg, 4, {755, 905, 50, 40}, 0),
    Site(MapControl::FieldImg, 5, {810, 905, 50, 40}, 0),
    Site(MapControl::FieldImg, 6, {590, 950, 50, 40}, 0),
    Site(MapControl::FieldImg, 7, {645, 950, 50, 40}, 0),
    Site(MapControl::FieldImg, 8, {700, 950, 50, 40}, 0),
    Site(MapControl::FieldImg, 9, {755, 950, 50, 40}, 0),
    Site(MapControl::FieldImg, 10, {810, 950, 50, 40}, 0),
    // The wood-cutter north of the farm
    Named("WoodCutterImg1", {600, 840, 73, 50}, 0),
    // The east branch's end: outlaw band 1
    Site(MapControl::OutLawArmyImg, 1, {1100, 880, 60, 50}, 6),
    // The main road: outlaw band 2, windmill 1
    Site(MapControl::OutLawArmyImg, 2, {340, 830, 60, 50}, 17),
    Site(MapControl::WindmillImg, 1, {440, 560, 50, 70}, 22),
    // The west: village 1 with its rebels, the dolmen at the branch's end
    Site(MapControl::VillageImg, 1, {160, 580, 100, 70}, 28),
    Site(MapControl::RebelionArmyImg, 1, {275, 600, 48, 48}, 28),
    Site(MapControl::DolmenImg1, {80, 400, 70, 50}, 27),
    // The north: outlaw band 3 at the east road's end
    Site(MapControl::OutLawArmyImg, 3, {980, 200, 60, 50}, 42),
    // The holder: sites of other stages' maps
    Site(MapControl::VillageImg, 2, {kHolder, 0, 100, 70}, 0),
    Site(MapControl::VillageImg, 3, {kHolder, 80, 100, 70}, 0),
    Site(MapControl::WindmillImg, 2, {kHolder, 160, 50, 70}, 0),
    Site(MapControl::WindmillImg, 3, {kHolder, 240, 50, 70}, 0),
    Site(MapControl::ChestImg, 1, {kHolder, 320, 40, 35}, 47),
    Site(MapControl::ChestImg, 2, {kHolder, 360, 40, 35}, 0),
    Site(MapControl::ChestImg, 3, {kHolder, 400, 40, 35}, 0),
    Site(MapControl::OutpostImg, 1, {kHolder, 440, 80, 60}, 0),
    Site(MapControl::OutpostImg, 2, {kHolder, 500, 80, 60}, 0),
    Site(MapControl::RebelionArmyImg, 2, {kHolder, 560, 48, 48}, 0),
    Site(MapControl::RebelionArmyImg, 3, {kHolder, 610, 48, 48}, 0),
    Site(MapControl::AlliesArmyImg, 1, {kHolder, 660, 60, 50}, 0),
    Site(MapControl::AlliesArmyImg, 2, {kHolder, 710, 60, 50}, 0),
    // The scout's targets, which the stage's map does not show either
    Named("ADolmenImg1", {kHolder, 760, 70, 50}, 0),
    Named("ChapelImg1", {kHolder, 810, 60, 60}, 0),
    Site(MapControl::StatueImg1, {kHolder, 880, 50, 80}, 0),
}};

// The armies met on the way: clicking the marker offers the battle while the enemy holds it.
constexpr std::array<Encounter, 5> kEncounters = {{
    {6, EncounterFlag::OutlawArmyOn, 1, 1},
    {17, EncounterFlag::OutlawArmyOn, 2, 2},
    {42, EncounterFlag::OutlawArmyOn, 3, 3},
    {28, EncounterFlag::RebelArmyOn, 1, 4},
    {38, EncounterFlag::RuinsGuarded, 0, 13},
}};

} // namespace

std::span<const WaypointRow> Stage4Waypoints() {
    return kWaypoints;
}
std::span<const MapPlacement> Stage4Layout() {
    return kLayout;
}
std::span<const Encounter> Stage4Encounters() {
    return kEncounters;
}
std::span<const WaypointRange> Stage4Markers() {
    return kMarkers;
}

} // namespace thornmere
