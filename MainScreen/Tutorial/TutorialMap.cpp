// The tutorial's map: the road of ten waypoints from the castle south-east to the dolmen, the walking
// directions of its markers, where its sites stand, the armies met on the way and the events and step gates
// of its waypoints and army camps.

#include "Tutorial/ChainOfTen.h"
#include "Tutorial/TutorialData.h"

#include "core/Monument.h"
#include "scenario/MapTableRows.h"

#include <array>

namespace thornmere {

namespace {

using namespace map_rows::twips;
using K = WaypointEventKind;

constexpr MapPoint At(int left, int top) {
    return MapPoint{Pixels(left), Pixels(top)};
}

// The markers as the map's design places them (twips): from the castle (1) by its gate (2) south-east past
// village 1 (4) to windmill 1 (7), then south past outlaw band 1 (8) to the dolmen (10).
constexpr std::array<MapPoint, kChainLength> kMarkerPlaces = {{
    At(3900, 2760),
    At(4500, 3060),
    At(5100, 3360),
    At(5700, 3660),
    At(6420, 4020),
    At(7020, 4320),
    At(7740, 4680),
    At(7728, 5280),
    At(7740, 5880),
    At(7740, 6480),
}};

// Each marker's click handler: the code for a camp coming from the tested neighbour, the other for a camp
// coming from anywhere else. Down the road the camps walk down-right, up it up-left; from 7 on straight down
// and up. The castle keeps the direction of a camp that does not come from its gate.
constexpr std::array<WalkDirectionRule, kChainLength> kWalks = {{
    Walk(2, 5, kUnchanged),
    Walk(1, 2, 5),
    Walk(2, 2, 5),
    Walk(3, 2, 5),
    Walk(4, 2, 5),
    Walk(5, 2, 5),
    Walk(6, 2, 4),
    Walk(7, 3, 4),
    Walk(8, 3, 4),
    Walk(9, 3, 4),
}};

// Beyond the chain: marker 11 below the dolmen's waypoint, which no waypoint offers and which offers none,
// and the new army's marker 62 at the top.
constexpr std::array<WaypointRow, 2> kOffTheRoad = {{
    Row(11, 7740, 7080, {}, {}),
    Row(62, 4104, 192, {}, {}),
}};

std::vector<WaypointRow> TutorialWaypointRows() {
    const std::array<WaypointRow, kChainLength> chain = ChainOfTen(kMarkerPlaces, kWalks);
    std::vector<WaypointRow> rows(chain.begin(), chain.end());
    rows.insert(rows.end(), kOffTheRoad.begin(), kOffTheRoad.end());
    return rows;
}

// Hiding and bringing to the front go over 1 to 11, not the new army's 62.
constexpr std::array<WaypointRange, 1> kMarkerRanges = {{{1, 11}}};

// The map picture is 1980 x 1485 pixels, eleven times the covert units' mini map, which shows the whole map
// at one eleventh with the dolmen's icon at an eleventh of its place; the anchor east of the road's end and
// the dolmen stand well inside it, clear of the bars wherever the map is scrolled. The places the map's
// design gives (twips / 12): the castle left of its gate, village 1 above waypoint 4, the dolmen beside 10,
// the two invisible anchors the lessons point at on the map (one east of the road's end, one north of the
// village), the parking markers at the west edge. The others stand beside what they belong to: the farm's
// plots north-west of the castle, the wood-cutter and the garry west of it, the rebels of village 1 by
// waypoint 3, windmill 1 by 7, outlaw band 1 by 8.
constexpr std::array<MapPlacement, 29> kLayout = {{
    Site(MapControl::MapSurface, {0, 0, 1980, 1485}, 0),
    Site(MapControl::WalkToEmpty, 1, Place(60, 3588, 384, 384), 0),
    Site(MapControl::WalkToEmpty, 2, Place(492, 3576, 384, 384), 0),
    Site(MapControl::WalkToEmpty, 3, Place(936, 3588, 384, 384), 0),
    // The castle and its farm
    Site(MapControl::WarBuilding, Place(3396, 2328, 420, 456), 1),
    Site(MapControl::GarisonImg, Place(1596, 372, 432, 552),
         1), // moves over the castle while a camp is in it
    Site(MapControl::FieldImg, 1, {80, 60, 70, 50}, 0),
    Site(MapControl::FieldImg, 2, {155, 60, 70, 50}, 0),
    Site(MapControl::FieldImg, 3, {230, 60, 70, 50}, 0),
    Site(MapControl::FieldImg, 4, {305, 60, 70, 50}, 0),
    Site(MapControl::FieldImg, 5, {380, 60, 70, 50}, 0),
    Site(MapControl::FieldImg, 6, {80, 115, 70, 50}, 0),
    Site(MapControl::FieldImg, 7, {155, 115, 70, 50}, 0),
    Site(MapControl::FieldImg, 8, {230, 115, 70, 50}, 0),
    Site(MapControl::FieldImg, 9, {305, 115, 70, 50}, 0),
    Site(MapControl::FieldImg, 10, {380, 115, 70, 50}, 0),
    Site(StageObject("WoodCutterImg1"), Place(1800, 3600, 876, 600), 0),
    Site(StageObject("GarryImg"), Place(2400, 4800, 600, 504), 0),
    // Village 1 with its rebels, windmill 1, outlaw band 1, the dolmen
    Site(MapControl::VillageImg, 1, Place(5928, 2832, 1752, 1068), 4),
    Site(MapControl::RebelionArmyImg, 1, {420, 330, 48, 48}, 4),
    Site(MapControl::WindmillImg, 1, {700, 370, 50, 70}, 7),
    Site(MapControl::OutLawArmyImg, 1, {585, 440, 55, 45}, 8),
    Site(MapControl::DolmenImg1, Place(8412, 7248, 468, 396), 10),
    // The lessons' anchors, without a picture
    HiddenAtDesign(Site(StageObject("Image8"), Place(9324, 6564, 432, 420), 0)),
    HiddenAtDesign(Site(StageObject("Image9"), Place(5604, 1716, 312, 336), 0)),
    // The flags' and the skull's templates, hidden: their elements are made where a site needs one
    HiddenAtDesign(Site(MapControl::FlagImg, 0, {64, 10, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::EFlagImg1, 0, {92, 11, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::EFlagImg2, 0, {121, 10, 27, 25}, 0)),
    HiddenAtDesign(Site(MapControl::ScullImg, 0, {16, 10, 24, 32}, 0)),
}};

// The rebels of village 1 stop a walk to 4, outlaw band 1 a walk to 8, while they are on the map.
constexpr std::array<Encounter, 2> kEncounters = {{
    {4, EncounterFlag::RebelArmyOn, 1, 4},
    {8, EncounterFlag::OutlawArmyOn, 1, 1},
}};

// The castle admits an army by its size and its fortification; village 1 and windmill 1 flash; the dolmen is
// claimed at 10, and an army sent there calls back a scout bound for it. The lessons' gates: entering the
// castle at 57, the walks to 3 (38), 4 (39), 6 (46), 7 (48: the arrow at the band), 8 (48, before the attack
// question) and 10 (50, the dolmen claimed first).
constexpr std::array<WaypointEvent, 11> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    StepGate(1, true, 57, GateAction::Advance),
    StepGate(3, true, 38, GateAction::Advance),
    SiteEvent(4, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    StepGate(4, true, 39, GateAction::AdvanceAndShow),
    StepGate(6, true, 46, GateAction::Advance),
    SiteEvent(7, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    StepGate(7, true, 48, GateAction::PointArrow, 1, Map(MapControl::OutLawArmyImg, 1)),
    StepGate(8, false, 48, GateAction::Advance),
    SiteClaim(10, K::MonumentClaim, monument::Dolmen, Map(MapControl::DolmenImg1), 1, 1),
    StepGate(10, true, 50, GateAction::AdvanceAndShow),
}};

// Camp 1's right press advances at 37; camp 2's points at the castle's marker at 57.
constexpr std::array<CampGate, 2> kCampGates = {{
    {1, {37, GateAction::Advance, 0, {}}},
    {2, {57, GateAction::PointArrow, 1, Map(MapControl::WalkTo, 1)}},
}};

} // namespace

std::span<const WaypointRow> TutorialWaypoints() {
    static const std::vector<WaypointRow> rows = TutorialWaypointRows();
    return rows;
}
std::span<const MapPlacement> TutorialLayout() {
    return kLayout;
}
std::span<const Encounter> TutorialEncounters() {
    return kEncounters;
}
std::span<const WaypointRange> TutorialMarkers() {
    return kMarkerRanges;
}
std::span<const WaypointEvent> TutorialWaypointEvents() {
    return kEvents;
}
std::span<const CampGate> TutorialCampGates() {
    return kCampGates;
}

} // namespace thornmere
