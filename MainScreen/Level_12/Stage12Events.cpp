// Stage 12's waypoint events: outpost 1 claimed at 1, windmill 1 and village 1 flashed, the hut's and the old
// battlefield's claims (each ending a scout mission to target 1), the castle entry at 21 and the allied army
// that would join at 22. The armies met on the way (outlaw band 1 at 8, the rebels of village 1 at 20, outlaw
// band 2 at 27) are the map's encounters.

#include "Level_12/Stage12Data.h"

#include "core/Monument.h"
#include "scenario/WaypointEvents.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// An allied army waiting at 22 would bring 100 to 399 each of archers, horsemen, heavy horsemen and
// templars; none waits on this stage.
constexpr std::array<AllyDraw, 4> kAllies = {{
    {UnitType::Archer, 300, 100},
    {UnitType::Cavalry, 300, 100},
    {UnitType::HCavalry, 300, 100},
    {UnitType::Templar, 300, 100},
}};

// Both monuments call off a scout sent to target 1, the old battlefield, whichever of them the army goes to;
// a mission to the hut (target 2) runs on. The claims, like the outpost's, are made as the walk starts.
constexpr std::array<WaypointEvent, 7> kEvents = {{
    SiteClaim(1, K::OutpostClaim, 0, Map(MapControl::OutpostImg, 1), 4),
    SiteEvent(11, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteClaim(15, K::MonumentClaim, monument::Hut, StageObject("HutImg1"), 2, 1),
    SiteEvent(20, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    SiteEvent(21, K::CastleEntry),
    AlliesEvent(22, 0, Map(MapControl::AlliesArmyImg, 1), kAllies),
    SiteClaim(25, K::MonumentClaim, monument::OldBattlefield, Map(MapControl::HBattlefieldImg1), 1, 1),
}};

} // namespace

std::span<const WaypointEvent> Stage12WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
