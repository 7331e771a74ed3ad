// Stage 16's waypoint events: the castle, village 1 and windmill 1 flashed, chest 1 opened at 26, the tavern,
// the chapel and the hut claimed. The armies met on the way (the rebels of village 1, outlaw bands 1 to 3)
// are the map's encounters.

#include "Level_16/Stage16Data.h"

#include "core/Monument.h"
#include "scenario/WaypointEvents.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// An army that reaches a monument calls off a scout sent to that same monument (its target number is its
// flag element), never one on its way to another: reaching the hut leaves a tavern mission running.
constexpr std::array<WaypointEvent, 7> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    SiteEvent(4, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    SiteEvent(6, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteEvent(26, K::Chest, 0, Map(MapControl::ChestImg, 1)),
    SiteClaim(35, K::MonumentClaim, monument::Tavern, StageObject("TavernImg1"), 1, 1),
    SiteClaim(28, K::MonumentClaim, monument::Chapel, StageObject("ChapelImg1"), 2, 2),
    SiteClaim(32, K::MonumentClaim, monument::Hut, StageObject("HutImg1"), 3, 3),
}};

} // namespace

std::span<const WaypointEvent> Stage16WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
