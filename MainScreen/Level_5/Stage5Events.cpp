// Stage 5's waypoint events: the castle, the village's and windmill 1's flashes, the statue claimed. The
// armies met on the way (the rebels of village 1, outlaw band 1, the cave's guardians) are the map's
// encounters.

#include "Level_5/Stage5Data.h"

#include "core/Monument.h"
#include "scenario/WaypointEvents.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// The statue's arrival ends a scout mission to target 1, which on this stage is the old battlefield: the
// statue is no target of the scout, and a mission elsewhere runs on. Windmills 2 and 3 lie off this map:
// their menus open to an army on none of its waypoints.
constexpr std::array<WaypointEvent, 6> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    SiteEvent(7, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    SiteEvent(8, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteClaim(25, K::MonumentClaim, monument::Statue, Map(MapControl::StatueImg1), 1, 1),
    SiteEvent(0, K::WindmillMenu, 1, Map(MapControl::WindmillImg, 2)),
    SiteEvent(0, K::WindmillMenu, 2, Map(MapControl::WindmillImg, 3)),
}};

} // namespace

std::span<const WaypointEvent> Stage5WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
