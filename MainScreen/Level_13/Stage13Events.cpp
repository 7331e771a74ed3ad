// Stage 13's waypoint events: the castle, the allies, the siege of rival lord 1's castle, the villages,
// windmills, outposts, monuments and the chest.

#include "Level_13/Stage13Data.h"

#include "scenario/WaypointEvents.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// What the waiting allied army brings: archers, halberdiers and knights.
constexpr std::array<AllyDraw, 6> kAllies = {{
    {UnitType::Archer, 200, 50},
    {UnitType::Helebarder, 200, 50},
    {UnitType::HCavalry, 100, 50},
    {UnitType::Champion, 100, 50},
    {UnitType::Templar, 100, 50},
    {UnitType::Paladin, 100, 50},
}};

constexpr std::array<WaypointEvent, 14> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    AlliesEvent(33, 0, Map(MapControl::AlliesArmyImg, 1), kAllies),
    SiteEvent(65, K::Siege),
    SiteEvent(17, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    SiteEvent(19, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteClaim(26, K::OutpostClaim, 0, Map(MapControl::OutpostImg, 1), 4),
    SiteClaim(34, K::MonumentClaim, 2, Map(MapControl::CrossImg1), 2, 2),
    SiteEvent(45, K::Chest, 0, Map(MapControl::ChestImg, 1)),
    SiteClaim(56, K::OutpostClaim, 1, Map(MapControl::OutpostImg, 2), 5),
    VillageGiftEvent(60, 1, Map(MapControl::VillageImg, 2), {150, 230, 100, 300}),
    SiteEvent(67, K::WindmillClaim, 2, Map(MapControl::WindmillImg, 3)),
    SiteEvent(78, K::WindmillClaim, 1, Map(MapControl::WindmillImg, 2)),
    SiteClaim(82, K::MonumentClaim, 7, Map(MapControl::StatueImg1), 3, 3),
    SiteClaim(84, K::MonumentClaim, 0, Map(MapControl::DolmenImg1), 1, 1),
}};

} // namespace

std::span<const WaypointEvent> Stage13WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
