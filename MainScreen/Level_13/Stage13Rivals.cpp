// Stage 13's rival lords: rival lord 1's own script, rival lord 2's script shared by every stage with the
// event dialog opened for his war.

#include "Level_13/Stage13Data.h"

#include "rivals/RivalRules.h"
#include "scenario/StageData.h"

#include <array>

namespace thornmere {

namespace {

constexpr int16_t K = kKeepCount;

// ---- Rival lord 1

constexpr std::array<CastleUpgrade, 2> kRival1Upgrades = {{
    {15, 3, 12000, MapPicture::BunkerRes},
    {50, 4, 20000, MapPicture::CastleRes},
}};

constexpr std::array<MonumentCapture, 3> kRival1Captures = {{
    {4, monument::Dolmen, 84, 1, Map(MapControl::DolmenImg1)},
    {6, monument::Cross, 34, 2, Map(MapControl::CrossImg1)},
    {8, monument::Statue, 82, 3, Map(MapControl::StatueImg1)},
}};

// Columns: Monk, Archer, ClubMan, SwordMan, Helebarder, TwoHand, Cavalry, HCavalry, Champion, Templar,
// Paladin, LongBow, Warlord, Enginer.
constexpr std::array<ScriptedArmy, 2> kRival1Armies = {{
    {15, 1, 7000, 700, {0, 700, 723, 400, 450, 650, 1, 15, 1, 0, 0, 0, 0, 5}, 1, true, false},
    {28, 2, 4000, 400, {0, 200, 200, 120, 200, 100, 1, 10, 0, 0, 0, 0, 0, 1}, 0, false, true},
}};

// The field army raised again: army 2 when the rival is poor, else army 3 by his gold.
constexpr UnitRow kRival1PoorRoster = {K, 160, 120, 35, K, K, K, K, K, K, K, K, K, 1};
constexpr std::array<RaiseBand, 3> kRival1RaiseBands = {{
    {4000, 4530, 453, {0, 200, 200, 200, 250, 100, 1, 5, 0, 0, 0, 0, 0, 3}},
    {8000, 7850, 785, {0, 450, 360, 300, 250, 300, 1, 10, 0, 0, 0, 0, 0, 5}},
    {12000, 9370, 937, {0, 460, 320, 186, 560, 400, 1, 10, 0, 0, 0, 0, 0, 5}},
}};

RivalRules MakeStage13Rules() {
    RivalRules rules = CampaignRivalRules();
    RivalEconomyRules& r1 = rules.rival1;
    r1.upgrades = kRival1Upgrades;
    r1.captures = kRival1Captures;
    r1.rebelsGuardWaypoint = 60;

    RivalWarRules& w1 = rules.war1;
    w1.armies = kRival1Armies;
    w1.garrisonCampWaypoint = 65;
    w1.declarationEvent = true;
    w1.villageRosterMode = 5;
    w1.siegeStrength = SiegeStrength::HeavyCavalry;
    w1.poorRaise.units = kRival1PoorRoster;
    w1.raiseBands = kRival1RaiseBands;

    // Rival lord 2's assassin ends the realm here, as rival lord 1's does.
    rules.rival2.assassinationDefeat = AssassinationDefeat::RealmFalls;
    rules.war2.declarationEvent = true; // only stage 13 opens the event dialog for rival lord 2's war

    rules.siege.rosterMode = 1;
    return rules;
}

} // namespace

const RivalRules& Stage13RivalRules() {
    static const RivalRules rules = MakeStage13Rules();
    return rules;
}

} // namespace thornmere
