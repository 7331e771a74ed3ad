/*
 * Supplies what the stages have in common: start values, neutral forces and battle rules, plus two
 * searches in a stage's own tables. The three builders return their tables by value, so a stage
 * can take a copy and change single fields before its scenario runs on it. The set-up later reads
 * the start values in a fixed way: the row and scaling column of the difficulty first, then the
 * values common to every difficulty, and near the end the neutral forces with their draws on top.
 */
#include "scenario/StageData.h"

#include <array>

namespace thornmere {

namespace {

constexpr uint8_t kRebelRosterMode = 1;
constexpr uint8_t kGuardiansRosterMode = 0;

// Each row overwrites one unit of one force after the neutral table has been copied, so the monks
// set in CampaignNeutralForces stay. The rows draw in turn from the game's one random source;
// reordering them changes which unit gets which number.
constexpr std::array<NeutralDraw, 6> kGuardianDraws = {{
    {kCaveGuardians, UnitType::Archer, 300, 100},
    {kCaveGuardians, UnitType::ClubMan, 300, 100},
    {kCaveGuardians, UnitType::SwordMan, 300, 100},
    {kRuinsGuardians, UnitType::Archer, 500, 200},
    {kRuinsGuardians, UnitType::ClubMan, 500, 200},
    {kRuinsGuardians, UnitType::SwordMan, 500, 200},
}};

} // namespace

StageStartValues CampaignStartValues() {
    // One letter each, so that a row of RandomValues reads as three columns, difficulty 1 to 3. An
    // ore draw of 150 gives 300, 150 and, from 37.5 rounded, 38.
    constexpr StartScaling A = StartScaling::AsDrawn;
    constexpr StartScaling D = StartScaling::Doubled;
    constexpr StartScaling H = StartScaling::Halved;
    constexpr StartScaling Q = StartScaling::Quartered;
    constexpr Bool16 kTrue = Bool16::True();

    StageStartValues s;
    // Indexed by difficulty minus 1, like the scaling columns below, so both must keep the same
    // order.
    s.ByDifficulty = {{
        {.Morale = 50,
         .TaxRate = 10,
         .Stocks = {.BowStock = 200,
                    .ClubStock = 100,
                    .SwordStock = 50,
                    .CrossStock = 2,
                    .PlateStock = 50,
                    .ShieldStock = 60},
         .Leadership = 25,
         .Nobility = 1,
         .Diplomacy = 50,
         .Religion = 70,
         .TradeDiplomacyThreshold = 60},
        {.Morale = 25,
         .TaxRate = 10,
         .Stocks = {.BowStock = 145,
                    .ClubStock = 60,
                    .SwordStock = 42,
                    .CrossStock = 1,
                    .PlateStock = 12,
                    .ShieldStock = 40},
         .Leadership = 25,
         .Nobility = 1,
         .Diplomacy = 50,
         .Religion = 55,
         .TradeDiplomacyThreshold = 80},
        {.Morale = 10,
         .TaxRate = 10,
         .Stocks = {.BowStock = 10,
                    .ClubStock = 10,
                    .SwordStock = 10,
                    .CrossStock = 1,
                    .PlateStock = 10,
                    .ShieldStock = 10},
         .Leadership = 5,
         .Nobility = 1,
         .Diplomacy = 25,
         .Religion = 50,
         .TradeDiplomacyThreshold = 95},
    }};
    // The hardest difficulty halves the stocks but leaves the crops; the easiest doubles all but the people.
    s.RandomValues = {{
        {RealmValue::Gold, 3000, 1000, {D, A, H}},
        {RealmValue::Wood, 1000, 500, {D, A, H}},
        {RealmValue::Stone, 500, 100, {D, A, H}},
        {RealmValue::Ore, 500, 100, {D, A, Q}},
        {RealmValue::Crops, 5000, 4000, {D, A, A}},
        {RealmValue::Cattle, 300, 100, {D, A, H}},
        {RealmValue::People, 3000, 2000, {A, A, H}},
        {RealmValue::Happiness, 60, 40, {A, A, A}},
        {RealmValue::Health, 60, 40, {A, A, A}},
    }};

    // From here on the values do not depend on the difficulty and are set even when it lies
    // outside 1..3.
    s.MeatRations = kTrue;
    s.CropRations = kTrue;
    s.ChurchTax = 500;
    s.ScienceLevel = 1;
    s.ResearchTurns = 200;
    s.Guards = 1;
    s.GuardTraining = 200;
    s.AssassinLevel = 1;
    s.AssassinState = 200;
    s.ScoutState = 200;
    s.ConstructionTurns = 200;
    s.TradeGoodSold = 1;
    s.TradeGoodBought = 1;
    s.VillageState = {200, 100, 100};
    s.WindmillState = {200, 100, 100};
    s.OutpostState = {100, 100};
    s.PlayerSiegeTurns1 = 200;
    s.Rival1SiegeCountdown = 200;
    s.Rival2SiegeCountdown = 200;
    s.PlayerSiegeTurns2 = 200;
    s.Reserved360 = 200;

    s.ArmyWaypoint1 = 2; // the castle gate
    s.MovesLeft1 = 2;

    // The rival lords' realms; a stage that has them play sets the rest.
    s.Rival1 = {.RivalAlive = Bool16::False(),
                .RivalGold = 5000,
                .RivalTax = 0,
                .RivalMorale = 50,
                .RivalHappiness = 60,
                .RivalPeople = 2000};
    // With RivalAlive false the record is still copied into the state; for rival lord 1 that flag
    // also keeps PlaceRivalCastles from placing his castle, garrison mark and camp.
    s.Rival2 = {.RivalAlive = Bool16::False(),
                .RivalGold = 2000,
                .RivalTax = 50,
                .RivalMorale = 60,
                .RivalHappiness = 74,
                .RivalPeople = 4100};
    // A stage that replaces only this table still gets the guardians' draws over it; it must
    // change NeutralDraws as well to fix their numbers.
    s.Neutral = CampaignNeutralForces();
    s.NeutralDraws = kGuardianDraws;
    return s;
}

NeutralUnits CampaignNeutralForces() {
    NeutralUnits forces;
    forces.Force[kCaveGuardians] = {.Monk = 1};
    forces.Force[kRuinsGuardians] = {.Monk = 3};
    return forces;
}

BattleRules StandardBattleRules(const OutlawBattles& outlaws) {
    BattleRules rules;
    // The third value depends on the second: a force slot for NeutralForce, a village number for
    // the rebels. The first is not the row's position, as 12 directly follows 6.
    rules.fieldBattles = {{
        {1, FieldEnemy::NeutralForce, kOutlawBand1, outlaws.battlefields[0], outlaws.outlawRosterMode},
        {2, FieldEnemy::NeutralForce, kOutlawBand2, outlaws.battlefields[1], outlaws.outlawRosterMode},
        {3, FieldEnemy::NeutralForce, kOutlawBand3, outlaws.battlefields[2], outlaws.outlawRosterMode},
        {4, FieldEnemy::RebelsOfVillage1, 1, "village1", kRebelRosterMode},
        {5, FieldEnemy::RebelsOfVillage, 2, "village2", kRebelRosterMode},
        {6, FieldEnemy::RebelsOfVillage, 3, "village3", kRebelRosterMode},
        {12, FieldEnemy::NeutralForce, kCaveGuardians, "cave1", kGuardiansRosterMode},
        {13, FieldEnemy::NeutralForce, kRuinsGuardians, "ruins1", kGuardiansRosterMode},
    }};
    // Ordered from keep to castle, like the five fortification levels.
    rules.siegeBattlefields = {"keep1", "bailey1", "fort1", "stronghold1", "castle1"};
    rules.siegeRosterMode = outlaws.siegeRosterMode;
    return rules;
}

// The stage's rows are searched before the shared ones and the first match wins, so a stage
// replaces a shared site by listing the same image. The result points into the table itself, and
// is null when neither has the image.
const CastleSite* CastleSiteOf(const StageData& data, std::string_view image) {
    // Both elements must have the same span type for the braced list to compile, hence the
    // explicit conversion.
    for (const std::span<const CastleSite> rows :
         {data.CastleSites, std::span<const CastleSite>(kSharedCastleSites)}) {
        for (const CastleSite& row : rows) {
            if (row.image == image) return &row;
        }
    }
    return nullptr;
}

// Keeps the table's order and any repeated rows; empty when the stage withholds nothing in this
// dialog.
std::vector<std::string_view> WithheldIn(const StageData& data, std::string_view dialog) {
    std::vector<std::string_view> controls;
    for (const WithheldControl& row : data.Withheld) {
        if (row.dialog == dialog) controls.push_back(row.control);
    }
    return controls;
}

} // namespace thornmere
