// Stage 1's sites on stage 4's map: where the design puts them (its twips at 12 to the pixel), each beside
// the waypoint whose event it belongs to; the sites the stage does not use lie in the holder.

#include "Level_1/Stage1Data.h"

#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows::twips;

// The holder's rows stand left of the map picture as well, so that nothing drawn at their places shows.
constexpr int16_t kHolder = -400;

constexpr auto kLayout = std::to_array<MapPlacement>({
    // The map picture: stage 4's.
    Site(MapControl::MapSurface, {0, 0, 1530, 1460}, 0),
    // The town over the castle stands for it: a hot area without a picture, under every other site.
    Site(StageObject("aachen"), Place(9552, 8940, 4152, 2376), 0),
    // The parking markers of the camps that do not exist
    Site(MapControl::WalkToEmpty, 1, {5, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 2, {45, 5, 32, 32}, 0),
    Site(MapControl::WalkToEmpty, 3, {85, 5, 32, 32}, 0),
    // The player's castle above the gate, its garrison sign over it while a camp is in it; the farm's ten
    // plots
    Site(StageObject("WarBuilding1_2"), Place(9816, 12012, 420, 456), 1),
    HiddenAtDesign(Site(MapControl::GarisonImg, {820, 960, 30, 36}, 1)),
    Site(MapControl::FieldImg, 1, Place(3324, 7872, 1020, 528), 0),
    Site(MapControl::FieldImg, 2, Place(2712, 8172, 1020, 528), 0),
    Site(MapControl::FieldImg, 3, Place(3924, 8172, 1020, 528), 0),
    Site(MapControl::FieldImg, 4, Place(3348, 8472, 1020, 528), 0),
    Site(MapControl::FieldImg, 5, Place(7308, 8976, 1020, 528), 0),
    Site(MapControl::FieldImg, 6, Place(7704, 10668, 1020, 528), 0),
    Site(MapControl::FieldImg, 7, Place(7116, 10968, 1020, 528), 0),
    Site(MapControl::FieldImg, 8, Place(8328, 10992, 1020, 528), 0),
    Site(MapControl::FieldImg, 9, Place(7728, 11280, 1020, 528), 0),
    Site(MapControl::FieldImg, 10, Place(8940, 11280, 1020, 528), 0),
    // The three outlaw bands at the ends of the east branch, the main road and the north road
    Site(MapControl::OutLawArmyImg, 1, Place(13560, 10884, 384, 660), 6),
    Site(MapControl::OutLawArmyImg, 2, Place(5208, 9432, 384, 660), 17),
    Site(MapControl::OutLawArmyImg, 3, Place(11448, 2568, 384, 660), 42),
    // Windmill 1 on the main road; village 1 with its rebels (hidden until they rise) and the trading post
    // in the west, the dolmen at the branch's end
    Site(MapControl::WindmillImg, 1, Place(5112, 6252, 1320, 1308), 22),
    Site(MapControl::VillageImg, 1, Place(2148, 6912, 1752, 1068), 28),
    HiddenAtDesign(Site(MapControl::RebelionArmyImg, 1, {Pixels(2892), Pixels(6228), 48, 48}, 28)),
    Site(StageObject("GarryImg"), Place(2568, 7572, 600, 504), 0),
    Site(MapControl::DolmenImg1, Place(1368, 5112, 468, 396), 27),
    // The wood-cutter, the only work site; the ruins in the north
    Site(StageObject("WoodCutterImg1"), Place(7068, 4572, 876, 600), 0),
    Site(StageObject("RuinsImg1"), Place(8472, 1680, 1620, 1056), 38),
    // Chest 1 at the east road's end
    Site(MapControl::ChestImg, 1, Place(12180, 4944, 576, 468), 47),
    // Scenery without handlers
    Site(StageObject("FishImg1"), Place(4188, 4980, 528, 384), 0),
    Site(StageObject("WaterfallImg1"), Place(3984, 3144, 900, 1236), 0),
    // The holder. The fortification's image never shows on stage 1 (the castle is `WarBuilding1_2`): its
    // place over the castle gives the castle's position, over which the garrison sign goes.
    Held(Site(MapControl::WarBuilding, Place(9816, 12012, 420, 456), 0)),
    Held(Site(StageObject("OreCutterImg1"), {kHolder - 200, 0, 80, 60}, 0)),
    Held(Site(StageObject("StoneCutterImg1"), {kHolder - 200, 70, 80, 60}, 0)),
    Held(Site(StageObject("CaveImg1"), {kHolder - 200, 140, 80, 60}, 0)),
    Held(Site(MapControl::SiegeImg, {kHolder, 50, 48, 48}, 0)),
    Held(Site(MapControl::VillageImg, 2, {kHolder, 100, 100, 70}, 0)),
    Held(Site(MapControl::VillageImg, 3, {kHolder, 180, 100, 70}, 0)),
    Held(Site(MapControl::WindmillImg, 2, {kHolder, 260, 50, 70}, 0)),
    Held(Site(MapControl::WindmillImg, 3, {kHolder, 340, 50, 70}, 0)),
    Held(Site(MapControl::ChestImg, 2, {kHolder, 420, 40, 35}, 0)),
    Held(Site(MapControl::ChestImg, 3, {kHolder, 460, 40, 35}, 0)),
    Held(Site(MapControl::OutpostImg, 1, {kHolder, 500, 80, 60}, 0)),
    Held(Site(MapControl::OutpostImg, 2, {kHolder, 560, 80, 60}, 0)),
    // No other village's rebels and no allies take part on stage 1.
    Held(Site(MapControl::RebelionArmyImg, 2, {kHolder, 620, 48, 48}, 0)),
    Held(Site(MapControl::RebelionArmyImg, 3, {kHolder, 670, 48, 48}, 0)),
    Held(Site(MapControl::AlliesArmyImg, 1, {kHolder, 720, 60, 50}, 0)),
    Held(Site(MapControl::AlliesArmyImg, 2, {kHolder, 770, 60, 50}, 0)),
    Held(Site(MapControl::WarBuilding2, {kHolder, 820, 64, 48}, 0)),
    Held(Site(MapControl::WarBuilding3, {kHolder, 870, 64, 48}, 0)),
    Held(Site(MapControl::SiegeImg2, {kHolder, 920, 48, 48}, 0)),
    Held(Site(MapControl::SiegeImg3, {kHolder, 970, 48, 48}, 0)),
    Held(Site(MapControl::BattlefieldImg1, {kHolder, 1020, 60, 50}, 0)),
    Held(Site(MapControl::BattleFieldImg, {kHolder, 1080, 30, 30}, 0)),
    // The monuments but the dolmen; the scout's three targets among them
    Held(Site(StageObject("ADolmenImg1"), {kHolder, 1120, 70, 50}, 0)),
    Held(Site(MapControl::CrossImg1, {kHolder, 1180, 40, 60}, 0)),
    Held(Site(StageObject("ChapelImg1"), {kHolder, 1250, 60, 60}, 0)),
    Held(Site(MapControl::GChapelImg1, {kHolder, 1320, 60, 60}, 0)),
    Held(Site(StageObject("HutImg1"), {kHolder, 1390, 50, 50}, 0)),
    Held(Site(MapControl::ObeliskImg1, {kHolder - 100, 0, 40, 80}, 0)),
    Held(Site(MapControl::StatueImg1, {kHolder - 100, 90, 50, 80}, 0)),
    Held(Site(StageObject("TavernImg1"), {kHolder - 100, 180, 60, 50}, 0)),
    Held(Site(MapControl::HBattlefieldImg1, {kHolder - 100, 240, 60, 50}, 0)),
});

} // namespace

std::span<const MapPlacement> Stage1Layout() {
    return kLayout;
}

} // namespace thornmere
