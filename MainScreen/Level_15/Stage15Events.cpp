// Stage 15's waypoint events: the castle, the allies at 25, village 1 and windmill 1 flashed, the obelisk,
// the dolmen and outpost 1 claimed, windmill 3's menu to a camp at the outpost. The armies met on the way
// (the rebels of village 1, outlaw bands 1 to 3, the ruins' guardians) are the map's encounters.

#include "Level_15/Stage15Data.h"

#include "core/Monument.h"
#include "scenario/WaypointEvents.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// The allied army at 25 brings 150 to 549 longbowmen.
constexpr std::array<AllyDraw, 1> kAllies = {{{UnitType::LongBow, 400, 150}}};

// An army sent to either monument calls off a scout sent to the dolmen (target 1), whichever monument it
// goes to. Windmill 3's menu opens to an army on the outpost's waypoint; windmill 2's to one on 32, but
// windmill 2 lies off this map.
constexpr std::array<WaypointEvent, 9> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    AlliesEvent(25, 0, Map(MapControl::AlliesArmyImg, 1), kAllies),
    SiteClaim(32, K::MonumentClaim, monument::Obelisk, Map(MapControl::ObeliskImg1), 2, 1),
    SiteEvent(33, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    SiteEvent(35, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteClaim(37, K::MonumentClaim, monument::Dolmen, Map(MapControl::DolmenImg1), 1, 1),
    SiteClaim(50, K::OutpostClaim, 0, Map(MapControl::OutpostImg, 1), 4),
    SiteEvent(50, K::WindmillMenu, 2, Map(MapControl::WindmillImg, 3)),
    SiteEvent(32, K::WindmillMenu, 1, Map(MapControl::WindmillImg, 2)),
}};

} // namespace

std::span<const WaypointEvent> Stage15WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
