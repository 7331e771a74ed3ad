// Stage 7's rival lords: rival lord 1 plays the campaign's economy and covert actions with his own castle
// upgrades, monument captures, armies, war and siege; rival lord 2 takes no part (his shared rules stand).

#include "Level_7/Stage7Data.h"

#include "rivals/RivalRules.h"

#include <array>

namespace thornmere {

namespace {

constexpr std::array<CastleUpgrade, 2> kRival1Upgrades = {{
    {35, 3, 12000, MapPicture::BunkerRes},
    {80, 4, 20000, MapPicture::CastleRes},
}};

// Every 4th, 6th and 8th turn, unless an army camp of the player stands at the monument.
constexpr std::array<MonumentCapture, 3> kRival1Captures = {{
    {4, monument::OldBattlefield, 12, 1, Map(MapControl::HBattlefieldImg1)},
    {6, monument::Cross, 41, 2, Map(MapControl::CrossImg1)},
    {8, monument::GreatChapel, 28, 3, Map(MapControl::GChapelImg1)},
}};

constexpr int16_t K = kKeepCount;

// Columns: Monk, Archer, ClubMan, SwordMan, Helebarder, TwoHand, Cavalry, HCavalry, Champion, Templar,
// Paladin, LongBow, Warlord, Enginer. The garrison grows at turns 12, 22, 55 and twice at 95 (the second
// row's counts stay); the field army is raised at 28, off the map, keeping the counts its row does not name.
constexpr std::array<ScriptedArmy, 6> kRival1Armies = {{
    {12, 1, 2000, 200, {1, 100, 0, 59, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true, true},
    {22, 1, 2000, 200, {3, 300, 100, 97, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true, false},
    {55, 1, 2000, 200, {3, 400, 100, 97, 50, 0, 50, 0, 0, 0, 0, 0, 0, 3}, 1, true, false},
    {95, 1, 7000, 700, {5, 700, 200, 195, 100, 0, 100, 150, 50, 0, 0, 0, 0, 10}, 1, true, false},
    {95, 1, 5000, 500, {5, 500, 200, 195, 100, 0, 100, 100, 50, 0, 0, 0, 0, 10}, 1, true, false},
    {28, 2, 4000, 400, {3, 200, 100, 97, K, K, K, K, K, K, K, K, K, 5}, 0, false, true},
}};

// The field army gathered when none is in sight: army 2 when the rival is poor, else army 3 by his gold.
constexpr UnitRow kRival1PoorRoster = {1, 160, 120, 35, 50, 0, 100, 100, 23, 12, 0, 0, 0, 5};
constexpr std::array<RaiseBand, 3> kRival1RaiseBands = {{
    {4000, 4530, 453, {2, 160, 238, 53, 156, 120, 230, 120, 100, 0, 0, 0, 0, 5}},
    {8000, 7850, 785, {4, 400, 320, 360, 130, 120, 312, 200, 200, 130, 0, 0, 0, 10}},
    {12000, 9370, 937, {4, 600, 200, 302, 246, 200, 200, 260, 130, 47, 0, 0, 0, 15}},
}};

RivalRules MakeStage7Rules() {
    RivalRules rules = CampaignRivalRules();
    RivalEconomyRules& r1 = rules.rival1;
    r1.upgrades = kRival1Upgrades;
    r1.captures = kRival1Captures;
    r1.rebelsGuardWaypoint = 56;
    r1.rebelsOnGuardMarker = true;
    r1.plunderReseeds = true;

    RivalWarRules& w1 = rules.war1;
    w1.armies = kRival1Armies;
    w1.garrisonCampWaypoint = 63;
    // The declaration is only told in the message log; the siege opens the event dialog too.
    w1.declarationEvent = false;
    w1.villageRosterMode = 4;
    w1.siegeStrength = SiegeStrength::GivenEngineers;
    w1.poorRaise.units = kRival1PoorRoster;
    w1.raiseBands = kRival1RaiseBands;

    rules.siege.rosterMode = 0;
    return rules;
}

} // namespace

const RivalRules& Stage7RivalRules() {
    static const RivalRules rules = MakeStage7Rules();
    return rules;
}

} // namespace thornmere
