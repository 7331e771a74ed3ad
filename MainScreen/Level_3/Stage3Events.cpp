// Stage 3's waypoint events: windmill 1 and village 1 flashed, windmill 2 claimed, village 2 joining with
// its gift. The armies met on the way (the rebels of both villages, outlaw band 1 at 27) are the map's
// encounters.

#include "Level_2/Stage2Data.h"
#include "Level_3/Stage3Data.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

constexpr std::array<WaypointEvent, 5> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    SiteEvent(17, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteEvent(18, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    SiteEvent(23, K::WindmillClaim, 1, Map(MapControl::WindmillImg, 2)),
    VillageGiftEvent(29, 1, Map(MapControl::VillageImg, 2), kVillageJoiningGift),
}};

} // namespace

std::span<const WaypointEvent> Stage3WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
