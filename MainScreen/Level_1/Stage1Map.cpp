// Stage 1's sites on stage 4's map: where the design puts them (its twips at 12 to the pixel), each beside
// the waypoint whose event it belongs to; the sites the stage does not use lie in the holder off the map.

#include "Level_1/Stage1Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows;

// The holder: left of the map picture, out of sight.
constexpr int16_t kHolder = -400;

constexpr auto kLayout = std::to_array<MapPlacement>({
    // The map picture: stage 4's.
    Site(MapControl::MapSurface, {0, 0, 1530, 1460}, 0),
    // The town over the castle stands for it: a hot area without a picture, under every other site.
    Site(StageObject("aachen"), {796, 745, 346, 198}, 0),
    // The parking markers of the camps that do not exist
    Site(MapControl::WalkToEmpty, 1, {5, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {45, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {85, 5, 32, 32}, 0),
    // The player's castle above the gate; its garrison and siege signs; the farm's ten plots
    Site(StageObject("WarBuilding1_2"), {818, 1001, 35, 38}, 1),
    Site(MapControl::GarisonImg, {820, 960, 30, 36}, 1),
    Site(MapControl::FieldImg, 1, {277, 656, 85, 44}, 0),
    Site(MapControl::FieldImg, 2, {226, 681, 85, 44}, 0),
    Site(MapControl::FieldImg, 3, {327, 681, 85, 44}, 0),
    Site(MapControl::FieldImg, 4, {279, 706, 85, 44}, 0),
    Site(MapControl::FieldImg, 5, {609, 748, 85, 44}, 0),
    Site(MapControl::FieldImg, 6, {642, 889, 85, 44}, 0),
    Site(MapControl::FieldImg, 7, {593, 914, 85, 44}, 0),
    Site(MapControl::FieldImg, 8, {694, 916, 85, 44}, 0),
    Site(MapControl::FieldImg, 9, {644, 940, 85, 44}, 0),
    Site(MapControl::FieldImg, 10, {745, 940, 85, 44}, 0),
    // The three outlaw bands at the ends of the east branch, the main road and the north road
    Site(MapControl::OutLawArmyImg, 1, {1130, 907, 32, 55}, 6),
    Site(MapControl::OutLawArmyImg, 2, {434, 786, 32, 55}, 17),
    Site(MapControl::OutLawArmyImg, 3, {954, 214, 32, 55}, 42),
    // Windmill 1 on the main road; village 1 with its rebels in the west, the dolmen at the branch's end
    Site(MapControl::WindmillImg, 1, {426, 521, 110, 109}, 22),
    Site(MapControl::VillageImg, 1, {179, 576, 146, 89}, 28),
    Site(MapControl::RebelionArmyImg, 1, {241, 519, 48, 48}, 28),
    Site(MapControl::DolmenImg1, {114, 426, 39, 33}, 27),
    // Chest 1 at the east road's end
    Site(MapControl::ChestImg, 1, {1015, 412, 48, 39}, 47),
    // The holder: the player's fortification image (its place only gives the castle's position) and the
    // sites of other stages' maps
    Site(MapControl::WarBuilding, {kHolder, 0, 64, 48}, 0),
    Site(MapControl::SiegeImg, {kHolder, 50, 48, 48}, 0),
    Site(MapControl::VillageImg, 2, {kHolder, 100, 100, 70}, 0),
    Site(MapControl::VillageImg, 3, {kHolder, 180, 100, 70}, 0),
    Site(MapControl::WindmillImg, 2, {kHolder, 260, 50, 70}, 0),
    Site(MapControl::WindmillImg, 3, {kHolder, 340, 50, 70}, 0),
    Site(MapControl::ChestImg, 2, {kHolder, 420, 40, 35}, 0),
    Site(MapControl::ChestImg, 3, {kHolder, 460, 40, 35}, 0),
    Site(MapControl::OutpostImg, 1, {kHolder, 500, 80, 60}, 0),
    Site(MapControl::OutpostImg, 2, {kHolder, 560, 80, 60}, 0),
    Site(MapControl::RebelionArmyImg, 2, {kHolder, 620, 48, 48}, 0),
    Site(MapControl::RebelionArmyImg, 3, {kHolder, 670, 48, 48}, 0),
    Site(MapControl::AlliesArmyImg, 1, {kHolder, 720, 60, 50}, 0),
    Site(MapControl::AlliesArmyImg, 2, {kHolder, 770, 60, 50}, 0),
    Site(MapControl::WarBuilding2, {kHolder, 820, 64, 48}, 0),
    Site(MapControl::WarBuilding3, {kHolder, 870, 64, 48}, 0),
    Site(MapControl::SiegeImg2, {kHolder, 920, 48, 48}, 0),
    Site(MapControl::SiegeImg3, {kHolder, 970, 48, 48}, 0),
    Site(MapControl::BattlefieldImg1, {kHolder, 1020, 60, 50}, 0),
    Site(MapControl::BattleFieldImg, {kHolder, 1080, 30, 30}, 0),
    // The monuments but the dolmen; the scout's three targets among them
    Site(StageObject("ADolmenImg1"), {kHolder, 1120, 70, 50}, 0),
    Site(MapControl::CrossImg1, {kHolder, 1180, 40, 60}, 0),
    Site(StageObject("ChapelImg1"), {kHolder, 1250, 60, 60}, 0),
    Site(MapControl::GChapelImg1, {kHolder, 1320, 60, 60}, 0),
    Site(StageObject("HutImg1"), {kHolder, 1390, 50, 50}, 0),
    Site(MapControl::ObeliskImg1, {kHolder - 100, 0, 40, 80}, 0),
    Site(MapControl::StatueImg1, {kHolder - 100, 90, 50, 80}, 0),
    Site(StageObject("TavernImg1"), {kHolder - 100, 180, 60, 50}, 0),
    Site(MapControl::HBattlefieldImg1, {kHolder - 100, 240, 60, 50}, 0),
});

} // namespace

std::span<const MapPlacement> Stage1Layout() {
    return kLayout;
}

} // namespace thornmere
