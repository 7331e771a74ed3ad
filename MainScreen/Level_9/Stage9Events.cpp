// Stage 9's waypoint events: the castle, village 1 and windmill 1 flashed, the ancient dolmen, the statue and
// the chapel claimed, windmill 2 and village 2 joining, and the siege of rival lord 1's castle. The armies
// met on the way (the rebels of both villages, outlaw bands 1 and 2) are the map's encounters.

#include "Level_9/Stage9Data.h"

#include "core/Monument.h"
#include "scenario/WaypointEvents.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// Each monument's arrival ends a scout mission aimed at that monument only: target 1 the ancient dolmen, 2
// the statue, 3 the chapel.
constexpr std::array<WaypointEvent, 9> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    SiteEvent(9, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    SiteEvent(15, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteClaim(18, K::MonumentClaim, monument::AncientDolmen, StageObject("ADolmenImg1"), 1, 1),
    SiteClaim(29, K::MonumentClaim, monument::Statue, Map(MapControl::StatueImg1), 2, 2),
    SiteEvent(33, K::WindmillClaim, 1, Map(MapControl::WindmillImg, 2)),
    VillageGiftEvent(34, 1, Map(MapControl::VillageImg, 2), {150, 230, 100, 300}),
    SiteClaim(42, K::MonumentClaim, monument::Chapel, StageObject("ChapelImg1"), 3, 3),
    SiteEvent(51, K::SiegeOrFall),
}};

} // namespace

std::span<const WaypointEvent> Stage9WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
