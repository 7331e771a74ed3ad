// Stage 8's waypoint events: the castle, windmill 1 and village 1 flashed, the tavern and the great chapel
// claimed, chest 1. The armies met on the way (the cave's guardians, the rebels of village 1, outlaw bands 1
// and 2) are the map's encounters.

#include "Level_8/Stage8Data.h"

#include "core/Monument.h"
#include "scenario/WaypointEvents.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// Each monument's arrival ends a scout mission aimed at that monument only: target 1 the tavern, 2 the great
// chapel.
constexpr std::array<WaypointEvent, 6> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    SiteEvent(16, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteEvent(20, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    SiteClaim(33, K::MonumentClaim, monument::Tavern, StageObject("TavernImg1"), 1, 1),
    SiteEvent(40, K::Chest, 0, Map(MapControl::ChestImg, 1)),
    SiteClaim(55, K::MonumentClaim, monument::GreatChapel, Map(MapControl::GChapelImg1), 2, 2),
}};

} // namespace

std::span<const WaypointEvent> Stage8WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
