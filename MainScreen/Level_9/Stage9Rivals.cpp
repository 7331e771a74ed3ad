// Stage 9's rival lords: rival lord 1 plays the campaign's economy and covert actions from the first turn,
// with his own monument captures, garrison, field army, war and siege, and no castle upgrades; rival lord 2
// takes no part (his shared rules stand).

#include "Level_9/Stage9Data.h"

#include "rivals/RivalRules.h"

#include <array>

namespace thornmere {

namespace {

// Every 4th, 6th and 8th turn, unless an army camp of the player stands at the monument.
constexpr std::array<MonumentCapture, 3> kRival1Captures = {{
    {4, monument::AncientDolmen, 18, 1, StageObject("ADolmenImg1")},
    {6, monument::Statue, 29, 2, Map(MapControl::StatueImg1)},
    {8, monument::Chapel, 42, 3, StageObject("ChapelImg1")},
}};

constexpr int16_t K = kKeepCount;

// Columns: Monk, Archer, ClubMan, SwordMan, Helebarder, TwoHand, Cavalry, HCavalry, Champion, Templar,
// Paladin, LongBow, Warlord, Enginer. The garrison is set anew at turns 12, 22, 35, 60 and 95; the field army
// is raised at 28, off the map. Every row replaces all its army's counts.
constexpr std::array<ScriptedArmy, 6> kRival1Armies = {{
    {12, 1, 2000, 200, {0, 240, 200, 50, 100, 100, 0, 0, 0, 0, 0, 0, 0, 1}, 1, true, true},
    {22, 1, 2000, 200, {0, 320, 200, 100, 150, 100, 0, 0, 0, 0, 0, 0, 0, 4}, 1, true, false},
    {35, 1, 2000, 200, {0, 320, 260, 50, 200, 150, 0, 0, 0, 0, 0, 0, 0, 4}, 1, true, false},
    {60, 1, 7000, 700, {0, 700, 723, 400, 450, 650, 1, 15, 1, 0, 0, 0, 0, 5}, 1, true, false},
    {95, 1, 5000, 500, {0, 900, 800, 400, 500, 650, 1, 15, 1, 0, 0, 0, 0, 5}, 1, true, false},
    {28, 2, 4000, 400, {0, 120, 120, 120, 120, 0, 0, 10, 0, 0, 0, 0, 0, 1}, 0, false, true},
}};

// At turn 95 the garrison's camp goes up on the road north of village 2 instead of beside the castle.
constexpr std::array<GarrisonCampMove, 1> kRival1CampMoves = {{{95, 36}}};

// The field army gathered when none is in sight: a new army 2 when the rival is poor (his other counts kept),
// else army 3 by his gold.
constexpr UnitRow kRival1PoorRoster = {K, 160, 120, 35, K, K, K, K, K, K, K, K, K, 1};
constexpr std::array<RaiseBand, 3> kRival1RaiseBands = {{
    {4000, 4530, 453, {0, 200, 200, 200, 250, 100, 1, 5, 0, 0, 0, 0, 0, 3}},
    {8000, 7850, 785, {0, 450, 360, 300, 250, 300, 1, 10, 0, 0, 0, 0, 0, 5}},
    {12000, 9370, 937, {0, 460, 320, 186, 560, 400, 1, 10, 0, 0, 0, 0, 0, 5}},
}};

RivalRules MakeStage9Rules() {
    RivalRules rules = CampaignRivalRules();
    RivalEconomyRules& r1 = rules.rival1;
    r1.captures = kRival1Captures;
    // A failed espionage queues no clip; the failed attempt on the player's life does.
    r1.espionageFailureClip = false;
    // His church demand leaves the player's alone.
    r1.churchTaxApart = true;

    RivalWarRules& w1 = rules.war1;
    w1.armies = kRival1Armies;
    w1.garrisonCampWaypoint = 51;
    w1.garrisonCampMoves = kRival1CampMoves;
    // The declaration is only told in the message log; the siege opens the event dialog too.
    w1.declarationEvent = false;
    w1.villageRosterMode = 5;
    w1.siegeStrength = SiegeStrength::HeavyCavalry;
    w1.poorRaise.units = kRival1PoorRoster;
    w1.raiseBands = kRival1RaiseBands;

    rules.siege.rosterMode = 0;
    // An undefended castle falls to the objectives screen's defeat view.
    rules.siege.fallsToObjectives = true;
    return rules;
}

} // namespace

const RivalRules& Stage9RivalRules() {
    static const RivalRules rules = MakeStage9Rules();
    return rules;
}

} // namespace thornmere
