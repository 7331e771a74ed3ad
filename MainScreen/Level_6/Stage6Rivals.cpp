// Stage 6's rival lords: stage 7's rival lord 1 (economy, covert actions, monument captures, war, siege and
// the rebels of village 2) with stage 6's castle upgrades, armies and gathered field armies; rival lord 2
// takes no part.

#include "Level_6/Stage6Data.h"

#include "Level_7/Stage7Data.h"
#include "rivals/RivalRules.h"

#include <array>

namespace thornmere {

namespace {

// From the bailey he starts in: the bailey again only should its flag have been cleared, the fort at 43.
constexpr std::array<CastleUpgrade, 2> kRival1Upgrades = {{
    {20, 1, 7000, MapPicture::BailyRes},
    {43, 2, 10000, MapPicture::FortRes},
}};

constexpr int16_t K = kKeepCount;

// Columns: Monk, Archer, ClubMan, SwordMan, Helebarder, TwoHand, Cavalry, HCavalry, Champion, Templar,
// Paladin, LongBow, Warlord, Enginer. The garrison grows at turns 12, 22 and 55; the field army is raised at
// 28, off the map, keeping the counts its row does not name.
constexpr std::array<ScriptedArmy, 4> kRival1Armies = {{
    {12, 1, 2000, 200, {1, 100, 0, 59, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true, true},
    {22, 1, 2000, 200, {3, 300, 100, 97, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true, false},
    {55, 1, 2000, 200, {3, 400, 100, 97, 50, 0, 50, 0, 0, 0, 0, 0, 0, 3}, 1, true, false},
    {28, 2, 4000, 400, {3, 200, 100, 97, K, K, K, K, K, K, K, K, K, 5}, 0, false, true},
}};

// The field army gathered when none is in sight: army 2 when the rival is poor, else army 3 by his gold.
constexpr UnitRow kRival1PoorRoster = {1, 160, 120, 35, 50, 0, 100, 0, 0, 0, 0, 0, 0, 5};
constexpr std::array<RaiseBand, 3> kRival1RaiseBands = {{
    {4000, 4530, 453, {2, 160, 238, 53, 100, 100, 100, 50, 0, 0, 0, 0, 0, 5}},
    {8000, 7850, 785, {2, 290, 320, 173, 130, 120, 312, 120, 0, 0, 0, 0, 0, 10}},
    {12000, 9370, 937, {4, 410, 343, 180, 214, 134, 140, 260, 0, 0, 0, 0, 0, 15}},
}};

RivalRules MakeStage6Rules() {
    RivalRules rules = Stage7RivalRules();
    rules.rival1.upgrades = kRival1Upgrades;
    RivalWarRules& w1 = rules.war1;
    w1.armies = kRival1Armies;
    w1.poorRaise.units = kRival1PoorRoster;
    w1.raiseBands = kRival1RaiseBands;
    return rules;
}

} // namespace

const RivalRules& Stage6RivalRules() {
    static const RivalRules rules = MakeStage6Rules();
    return rules;
}

} // namespace thornmere
