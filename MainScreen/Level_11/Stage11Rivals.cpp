// Stage 11's rival lords: rival lord 1 plays the campaign's economy and covert actions from his castle, with
// his own monument captures, garrison, field army, war, siege and the rebels of village 2; rival lord 2 takes
// no part (his shared rules stand).

#include "Level_11/Stage11Data.h"

#include "core/Monument.h"
#include "rivals/RivalRules.h"

#include <array>

namespace thornmere {

namespace {

// Every 4th turn the old battlefield, every 6th the hut, unless an army camp of the player stands at it.
constexpr std::array<MonumentCapture, 2> kRival1Captures = {{
    {4, monument::OldBattlefield, 25, 1, Map(MapControl::HBattlefieldImg1)},
    {6, monument::Hut, 15, 2, StageObject("HutImg1")},
}};

constexpr int16_t K = kKeepCount;

// Columns: Monk, Archer, ClubMan, SwordMan, Helebarder, TwoHand, Cavalry, HCavalry, Champion, Templar,
// Paladin, LongBow, Warlord, Enginer. The garrison he starts with is replaced at turns 9, 35 and 95; the
// field army is raised at 28, off the map.
constexpr std::array<ScriptedArmy, 4> kRival1Armies = {{
    {9, 1, 7000, 700, {0, 700, 723, 400, 450, 650, 1, 15, 1, 0, 0, 0, 0, 5}, 1, true, false},
    {28, 2, 4000, 400, {0, 120, 120, 120, 120, 0, 0, 10, 0, 0, 0, 0, 0, 1}, 0, false, true},
    {35, 1, 2000, 200, {0, 320, 260, 50, 200, 150, 0, 0, 0, 0, 0, 0, 0, 4}, 1, true, false},
    {95, 1, 5000, 500, {0, 700, 520, 400, 450, 400, 1, 15, 1, 0, 0, 0, 0, 5}, 1, true, false},
}};

// The field army raised again: army 2 when the rival is poor, keeping the counts its row does not name, else
// army 3 by his gold.
constexpr UnitRow kRival1PoorRoster = {K, 160, 120, 35, K, K, K, K, K, K, K, K, K, 1};
constexpr std::array<RaiseBand, 3> kRival1RaiseBands = {{
    {4000, 4530, 453, {0, 160, 120, 120, 35, 0, 0, 5, 0, 0, 0, 0, 0, 1}},
    {8000, 7850, 785, {0, 450, 360, 300, 250, 300, 1, 10, 0, 0, 0, 0, 0, 5}},
    {12000, 9370, 937, {0, 460, 320, 186, 560, 400, 1, 10, 0, 0, 0, 0, 0, 5}},
}};

// Village 2's rebels are kept down by an army camp of the player on its waypoint.
constexpr uint8_t kVillage2Waypoint = 20;

RivalRules MakeStage11Rules() {
    RivalRules rules = CampaignRivalRules();
    RivalEconomyRules& r1 = rules.rival1;
    r1.captures = kRival1Captures;
    r1.rebelsGuardWaypoint = kVillage2Waypoint;

    RivalWarRules& w1 = rules.war1;
    w1.armies = kRival1Armies;
    w1.garrisonCampWaypoint = 21;
    w1.declarationEvent = true;
    w1.villageRosterMode = 5;
    w1.siegeStrength = SiegeStrength::HeavyCavalry;
    w1.poorRaise.units = kRival1PoorRoster;
    w1.raiseBands = kRival1RaiseBands;

    rules.siege.rosterMode = 0;
    rules.siege.fallsToObjectives = true;
    rules.siege.fallShowsItsReason = true;
    return rules;
}

} // namespace

const RivalRules& Stage11RivalRules() {
    static const RivalRules rules = MakeStage11Rules();
    return rules;
}

} // namespace thornmere
