// Stage 2's waypoint events: the two allied armies, the three monuments and the outpost claimed, the
// villages, the windmills and the chest.

#include "Level_2/Stage2Data.h"

#include <array>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// The first allied army brings a monk and horsemen, the second archers and foot.
constexpr std::array<AllyDraw, 5> kAllies1 = {{
    {UnitType::Monk, 0, 1},
    {UnitType::Archer, 200, 50},
    {UnitType::ClubMan, 200, 50},
    {UnitType::SwordMan, 100, 50},
    {UnitType::Cavalry, 100, 50},
}};
constexpr std::array<AllyDraw, 3> kAllies2 = {{
    {UnitType::Archer, 300, 100},
    {UnitType::ClubMan, 70, 30},
    {UnitType::SwordMan, 70, 30},
}};

// An arrival at any of the three monuments calls off a scout sent to target 1.
constexpr uint8_t kRecalledScout = 1;

constexpr std::array<WaypointEvent, 14> kEvents = {{
    SiteEvent(1, K::CastleEntry),
    SiteClaim(22, K::MonumentClaim, 6, Map(MapControl::ObeliskImg1), 3, kRecalledScout),
    AlliesEvent(32, 0, Map(MapControl::AlliesArmyImg, 1), kAllies1),
    SiteClaim(36, K::MonumentClaim, 1, StageObject("ADolmenImg1"), 2, kRecalledScout),
    SiteEvent(42, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
    SiteEvent(49, K::Chest, 0, Map(MapControl::ChestImg, 1)),
    SiteEvent(50, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    AlliesEvent(51, 1, Map(MapControl::AlliesArmyImg, 2), kAllies2),
    SiteClaim(54, K::MonumentClaim, 0, Map(MapControl::DolmenImg1), 1, kRecalledScout),
    SiteClaim(62, K::OutpostClaim, 0, Map(MapControl::OutpostImg, 1), 4),
    SiteEvent(67, K::WindmillClaim, 2, Map(MapControl::WindmillImg, 3)),
    VillageGiftEvent(70, 2, Map(MapControl::VillageImg, 3), kVillageJoiningGift),
    VillageGiftEvent(79, 1, Map(MapControl::VillageImg, 2), kVillageJoiningGift),
    SiteEvent(81, K::WindmillClaim, 1, Map(MapControl::WindmillImg, 2)),
}};

} // namespace

std::span<const WaypointEvent> Stage2WaypointEvents() {
    return kEvents;
}

} // namespace thornmere
