// Stage 17's map: the road of ten waypoints from the castle in the north-east down to outlaw band 2 in the
// south-west, the walking directions of its markers, where its few sites stand and the armies met on the way.

#include "Level_17/Stage17Data.h"

#include "Level_14/Stage14Data.h"
#include "Tutorial/ChainOfTen.h"
#include "scenario/MapTableRows.h"

#include <array>
#include <vector>

namespace thornmere {

namespace {

using namespace map_rows::twips;
using K = WaypointEventKind;

constexpr MapPoint At(int left, int top) {
    return MapPoint{Pixels(left), Pixels(top)};
}

// The markers as the map's design places them (twips): from the castle (1) by its gate (2) south-west to 4,
// straight south past outlaw band 1 (7), then south-west to band 2 (10).
constexpr std::array<MapPoint, kChainLength> kMarkerPlaces = {{
    At(7560, 1860),
    At(6960, 2160),
    At(6300, 2460),
    At(5760, 2760),
    At(5760, 3420),
    At(5760, 4020),
    At(5760, 4620),
    At(4620, 5220),
    At(3960, 5520),
    At(3360, 5820),
}};

// Each marker's click handler: the code for a camp coming from the tested neighbour, the other for a camp
// coming from anywhere else. Down the road the camps walk down-left and down, back up it up-right and up.
// The castle and band 2's end of the road keep the direction of a camp that does not come from their
// neighbour; band 1's road block at 7 is the copy of stage 14's handler with this map's codes.
std::array<WalkDirectionRule, kChainLength> Walks() {
    return {{
        Walk(2, 6, kUnchanged),
        Walk(1, 1, 6),
        Walk(2, 1, 6),
        Walk(3, 1, 4),
        Walk(4, 3, 4),
        Walk(5, 3, 4),
        Band1RoadBlockWalkOf(17).value(),
        Walk(7, 1, 6),
        Walk(8, 1, 6),
        Walk(9, 1, kUnchanged),
    }};
}

// The new army's marker 62 at the top, which no waypoint offers and which offers none; there is no 11.
constexpr WaypointRow kNewArmyMarker = Row(62, 4104, 192, {}, {});

constexpr std::array<WaypointRange, 1> kMarkerRanges = {{{1, 10}}};

// The places the map's design gives (twips / 12): the castle north-east of its gate, band 1 beside 7, band 2
// beside 10, band 3's place hidden; the parking markers at the west edge, a fish and five birds without
// events. Every other site of the map form stays in the hidden holder.
constexpr auto kLayout = std::to_array<MapPlacement>({
    Site(MapControl::MapSurface, {0, 0, 800, 525}, 0),
    // The camps' parking markers, never shown
    Site(MapControl::WalkToEmpty, 1, Place(60, 3588, 384, 384), 0),
    Site(MapControl::WalkToEmpty, 2, Place(492, 3576, 384, 384), 0),
    Site(MapControl::WalkToEmpty, 3, Place(936, 3588, 384, 384), 0),
    // The player's castle
    Site(MapControl::WarBuilding, Place(8184, 1296, 420, 456), 1),
    Site(MapControl::GarisonImg, {684, 62, 36, 46}, 1), // moves over the castle while a camp is in it
    // The outlaw bands: 1 by 7, 2 at the road's end by 10; 3 never takes the field
    Site(MapControl::OutLawArmyImg, 1, Place(5244, 4512, 384, 660), 7),
    Site(MapControl::OutLawArmyImg, 2, Place(3096, 5616, 384, 660), 10),
    HiddenAtDesign(Site(MapControl::OutLawArmyImg, 3, Place(2976, 1680, 384, 660), 0)),
    // Scenery without handlers
    Site(StageObject("FishImg1"), Place(3036, 2208, 528, 384), 0),
    Site(StageObject("BirdImg1(0)"), {120, 80, 20, 16}, 0),
    Site(StageObject("BirdImg1(1)"), {300, 140, 20, 16}, 0),
    Site(StageObject("BirdImg1(2)"), {520, 60, 20, 16}, 0),
    Site(StageObject("BirdImg1(3)"), {160, 330, 20, 16}, 0),
    Site(StageObject("BirdImg1(4)"), {620, 400, 20, 16}, 0),
    // The flags' and the skull's templates, hidden: no site of this map takes an element
    HiddenAtDesign(Site(MapControl::FlagImg, 0, {64, 133, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::EFlagImg1, 0, {92, 134, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::EFlagImg2, 0, {121, 133, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::ScullImg, 0, {16, 133, 24, 32}, 0)),
});

// Band 1 stops a walk to 7, band 2 a walk to 10, while they are on the map: the attack is offered first.
constexpr std::array<Encounter, 2> kEncounters = {{
    {7, EncounterFlag::OutlawArmyOn, 1, 1},
    {10, EncounterFlag::OutlawArmyOn, 2, 2},
}};

// The castle admits an army by its size and its fortification; no other site has an event.
constexpr std::array<WaypointEvent, 1> kEvents = {{
    SiteEvent(1, K::CastleEntry),
}};

} // namespace

std::span<const WaypointRow> Stage17Waypoints() {
    static const std::vector<WaypointRow> rows = [] {
        const std::array<WaypointRow, kChainLength> chain = ChainOfTen(kMarkerPlaces, Walks());
        std::vector<WaypointRow> all(chain.begin(), chain.end());
        all.push_back(kNewArmyMarker);
        return all;
    }();
    return rows;
}
std::span<const MapPlacement> Stage17Layout() {
    return kLayout;
}
std::span<const Encounter> Stage17Encounters() {
    return kEncounters;
}
std::span<const WaypointEvent> Stage17WaypointEvents() {
    return kEvents;
}
std::span<const WaypointRange> Stage17Markers() {
    return kMarkerRanges;
}

} // namespace thornmere
