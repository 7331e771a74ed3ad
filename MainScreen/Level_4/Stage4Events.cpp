// Stage 4's waypoint events: the castle, the dolmen, the windmill and village flashes and the chest.

#include "Level_4/Stage4Data.h"

#include "scenario/WaypointEvents.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// The dolmen is no target of this stage's scout: arriving there leaves a mission elsewhere running.
// Windmill 2's menu opens to an army on waypoint 32; windmill 3 lies off this map and opens to none.
constexpr std::array<WaypointEvent, 7> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    SiteEvent(22, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteClaim(27, K::MonumentClaim, 0, Map(MapControl::DolmenImg1), 1),
    SiteEvent(28, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    SiteEvent(47, K::Chest, 0, Map(MapControl::ChestImg, 1)),
    SiteEvent(32, K::WindmillMenu, 1, Map(MapControl::WindmillImg, 2)),
    SiteEvent(0, K::WindmillMenu, 2, Map(MapControl::WindmillImg, 3)),
}};

} // namespace

std::span<const WaypointEvent> Stage4WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
