// Stage 7's waypoint events: the castle, the two allied armies, the chests, the old battlefield, the cross
// and the great chapel, outpost 1, windmill 2, village 2 and rival lord 1's castle.

#include "Level_7/Stage7Data.h"

#include "scenario/WaypointEvents.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// Allied army 1 brings archers and swordsmen, allied army 2 horsemen and paladins.
constexpr std::array<AllyDraw, 2> kAllies1 = {{{UnitType::Archer, 300, 50}, {UnitType::SwordMan, 100, 50}}};
constexpr std::array<AllyDraw, 2> kAllies2 = {{{UnitType::Cavalry, 200, 50}, {UnitType::Paladin, 100, 30}}};

// An army arriving at any of the three monuments calls back a scout sent to the first (target 1), whichever
// monument it reaches.
constexpr uint8_t kRecalledScout = 1;

constexpr std::array<WaypointEvent, 14> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    SiteEvent(4, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    AlliesEvent(6, 0, Map(MapControl::AlliesArmyImg, 1), kAllies1),
    SiteEvent(6, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteEvent(9, K::Chest, 0, Map(MapControl::ChestImg, 1)),
    SiteClaim(12, K::MonumentClaim, monument::OldBattlefield, Map(MapControl::HBattlefieldImg1), 1,
              kRecalledScout),
    SiteClaim(19, K::OutpostClaim, 0, Map(MapControl::OutpostImg, 1), 4),
    SiteEvent(23, K::Chest, 1, Map(MapControl::ChestImg, 2)),
    SiteClaim(28, K::MonumentClaim, monument::GreatChapel, Map(MapControl::GChapelImg1), 3, kRecalledScout),
    AlliesEvent(35, 1, Map(MapControl::AlliesArmyImg, 2), kAllies2),
    SiteClaim(41, K::MonumentClaim, monument::Cross, Map(MapControl::CrossImg1), 2, kRecalledScout),
    SiteEvent(55, K::WindmillClaim, 1, Map(MapControl::WindmillImg, 2)),
    VillageGiftEvent(56, 1, Map(MapControl::VillageImg, 2), {150, 230, 100, 300}),
    SiteEvent(63, K::SiegeOrFall),
}};

} // namespace

std::span<const WaypointEvent> Stage7WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
