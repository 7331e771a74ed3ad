/*
 * Supplies the values by which the rival lords play, plus the helper that writes a table's unit
 * row into an army. Rival lord 2's castle levels, captures, armies and raises are constant tables,
 * and the shared functions return rules whose spans point into them. CampaignRivalRules sets rival
 * lord 1's common values, takes the shared rules for rival lord 2 and adds the siege's sites. A
 * stage changes its own copy and hands it to RivalLords, which keeps only a reference, so that
 * copy must outlive it.
 */
#include "rivals/RivalRules.h"

#include "core/Monument.h"

namespace thornmere {

// The column simply counts ForEachUnit's visits, so a row must list its counts in exactly the
// order in which ForEachUnit walks the army.
void ApplyUnitRow(RivalArmyUnits& army, const UnitRow& row) {
    std::size_t column = 0;
    ForEachUnit(army, [&](UnitType, auto& count) {
        const int16_t value = row[column++];
        // Only -1 is skipped; a 0 is written and empties that count. The cast takes the count's
        // own type, so a value must fit it.
        if (value != kKeepCount) count = static_cast<std::remove_reference_t<decltype(count)>>(value);
    });
}

namespace {

constexpr int16_t K = kKeepCount;

// ---- Rival lord 2, the same everywhere

constexpr std::array<CastleUpgrade, 5> kRival2Upgrades = {{
    {9, 0, 5000, MapPicture::KeepRes},
    {16, 1, 7000, MapPicture::BailyRes},
    {40, 2, 10000, MapPicture::FortRes},
    {72, 3, 12000, MapPicture::BunkerRes},
    {95, 4, 20000, MapPicture::CastleRes},
}};

constexpr std::array<MonumentCapture, 3> kRival2Captures = {{
    {8, monument::Dolmen, 5, 1, Map(MapControl::DolmenImg1)},
    {6, monument::Obelisk, 17, 2, Map(MapControl::ObeliskImg1)},
    {4, monument::GreatChapel, 0, 3, Map(MapControl::GChapelImg1)},
}};

// The garrison's rows replace all its counts; the field army's row keeps the counts it does not name.
constexpr std::array<ScriptedArmy, 6> kRival2Armies = {{
    {15, 1, 4000, 400, {2, 200, 100, 58, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true, true},
    {25, 1, 2000, 200, {2, 300, 100, 58, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true, false},
    {50, 1, 1000, 100, {2, 300, 100, 58, 100, 0, 0, 100, 0, 0, 0, 0, 0, 5}, 1, true, false},
    {89, 1, 8000, 800, {4, 500, 100, 246, 200, 50, 100, 200, 100, 50, 50, 100, 0, 10}, 1, true, false},
    {130, 1, 1000, 100, {4, 400, 50, 196, 150, 50, 100, 100, 100, 50, 0, 100, 0, 10}, 1, true, false},
    {46, 2, 9600, 960, {10, 400, 350, 200, K, K, K, K, K, K, K, K, K, 10}, 0, false, true},
}};

// In this row and the bands below, people is the sum of the first four counts and gold is ten
// times that: 1 + 160 + 120 + 35 = 316 people, 3160 gold. The 5 in the last column is not counted
// in.
constexpr RaiseBand kRival2PoorRaise = {0, 3160, 316, {1, 160, 120, 35, K, K, K, K, K, K, K, K, K, 5}};
constexpr std::array<RaiseBand, 3> kRival2RaiseBands = {{
    {4000, 4750, 475, {5, 220, 150, 100, K, K, K, K, K, K, K, K, K, 5}},
    {8000, 7050, 705, {5, 300, 320, 80, K, K, K, K, K, K, K, K, K, 10}},
    {12000, 11080, 1108, {8, 600, 200, 300, K, K, K, K, K, K, K, K, K, 15}},
}};

} // namespace

RivalEconomyRules SharedRival2Economy() {
    RivalEconomyRules r2;
    r2.ownerCode = 3;
    r2.standingText = 108;
    r2.liftEvery = 6;
    r2.theftEvery = 5;
    r2.theftGain = 300;
    r2.theftList = 1;
    r2.expenseEvery = 8;
    r2.expenseList = 1;
    // The span refers to a table with static storage, so the returned rules stay valid after this
    // function ends; a local array here would dangle.
    r2.upgrades = kRival2Upgrades;
    r2.castle = Map(MapControl::WarBuilding3);
    r2.captures = kRival2Captures;
    r2.ownFlags = MapControl::EFlagImg2;
    r2.otherFlags = MapControl::EFlagImg1;
    r2.espionageEvery = 27;
    r2.sabotageEvery = 33;
    r2.assassinationEvery = 45;
    r2.paysBeforeAssassination = true;
    r2.playsCovertClips = false;
    r2.rebelsVillage = 3;
    r2.rebelsGuardWaypoint = 53;
    // RivalLords then gets GoesOn back, so this rival's armies and rebels still play after the
    // player's death.
    r2.assassinationDefeat = AssassinationDefeat::ObjectivesAndGoesOn;
    return r2;
}

RivalWarRules SharedRival2War() {
    RivalWarRules w2;
    w2.armies = kRival2Armies;
    w2.castle = Map(MapControl::WarBuilding3);
    w2.garrisonSign = Map(MapControl::EnemyGarisonImg2);
    w2.garrisonCamp = 4;
    w2.garrisonCampWaypoint = 0;
    w2.fieldCamp = 5;
    w2.declarationTurn = 78;
    w2.declarationEvent = false; // the other stage programs only post the messages
    w2.villageSite = "village1";
    w2.villageEnemyKind = 11;
    w2.villageRosterMode = 4;
    w2.siegeStrength = SiegeStrength::Engineers;
    w2.raiseAgainAt = 3;
    w2.poorRaise = kRival2PoorRaise;
    w2.raiseBands = kRival2RaiseBands;
    return w2;
}

RivalRules CampaignRivalRules() {
    RivalRules rules;
    // Upgrades and captures stay empty here, and assassinationDefeat keeps its default RealmFalls:
    // a successful attempt by rival lord 1 ends the turn before rival lord 2 plays.
    RivalEconomyRules& r1 = rules.rival1;
    r1.ownerCode = 2;
    r1.standingText = 107;
    r1.liftEvery = 8;
    r1.theftEvery = 3;
    r1.theftGain = 500;
    r1.theftList = 2;
    r1.expenseEvery = 6;
    r1.expenseList = 2;
    r1.castle = Map(MapControl::WarBuilding2);
    r1.ownFlags = MapControl::EFlagImg1;
    r1.otherFlags = MapControl::EFlagImg2;
    r1.espionageEvery = 20;
    r1.sabotageEvery = 18;
    r1.assassinationEvery = 24;
    r1.paysBeforeAssassination = false;
    r1.playsCovertClips = true;
    r1.rebelsVillage = 2;

    RivalWarRules& w1 = rules.war1;
    w1.castle = Map(MapControl::WarBuilding2);
    w1.garrisonSign = Map(MapControl::EnemyGarisonImg);
    w1.garrisonCamp = 1;
    w1.fieldCamp = 2;
    w1.declarationTurn = 33;
    w1.siegeEvent = true;
    w1.villageSite = "village1";
    w1.villageEnemyKind = 8;
    // A lost field army is raised again two turns on; a poor rival lord pays this much for his roster.
    w1.raiseAgainAt = 2;
    // The units left out here are zeros, not kKeepCount, so written as they stand they would empty
    // the army's counts.
    w1.poorRaise = {.minimumGold = 0, .gold = 3160, .people = 316};

    rules.rival2 = SharedRival2Economy();
    rules.war2 = SharedRival2War();

    rules.siege.castleWaypoint = 1;
    rules.siege.firstFortificationFlag = 5;
    // The order follows the fortification flags: keep1 goes with flag 5, castle1 with flag 9.
    rules.siege.sites = {"keep1", "bailey1", "fort1", "stronghold1", "castle1"};
    return rules;
}

} // namespace thornmere
