#pragma once
// The start values that the campaign's stages share, written out from the tables as a test expects them: the
// realm by difficulty with its drawn values, the fixed realm counters, and the cave's and ruins' guardians
// drawn after them. The stage's test adds its own army, buildings, forces and rivals (and its own armoury
// where it has one).

#include "core/GameState.h"

#include <cstdint>

namespace thornmere::test {

// n / d rounded to the nearest whole number, an exact half to the even neighbour.
inline int32_t DivideHalfToEven(int32_t n, int32_t d) {
    const int32_t q = n / d;
    const int32_t twice = 2 * (n % d);
    if (twice > d) return q + 1;
    if (twice == d) return q % 2 == 0 ? q : q + 1;
    return q;
}

// The realm by difficulty (1..3; another difficulty sets and draws nothing), the random values drawn in the
// order gold, wood, stone, ore, crops, cattle, people, happiness, health; then the values every difficulty
// shares, the last turn's copies among them.
inline void ExpectRealmStart(SavedState& s, int difficulty, VbRandom& random) {
    constexpr Bool16 T = Bool16::True();
    const auto draw = [&](double span, double base) { return random.Draw(span, base); };
    if (difficulty >= 1 && difficulty <= 3) {
        const int32_t gold = draw(3000, 1000), wood = draw(1000, 500), stone = draw(500, 100),
                      ore = draw(500, 100), crops = draw(5000, 4000), cattle = draw(300, 100),
                      people = draw(3000, 2000);
        s.Happiness = static_cast<int16_t>(draw(60, 40));
        s.Health = static_cast<int16_t>(draw(60, 40));
        s.TaxRate = 10;
        s.Nobility = 1;
        switch (difficulty) {
        case 1:
            s.Morale = 50;
            s.Gold = 2 * gold, s.Wood = 2 * wood, s.Stone = 2 * stone, s.Ore = 2 * ore;
            s.Crops = 2 * crops, s.Cattle = 2 * cattle, s.People = people;
            s.ArmouryStock = {.BowStock = 200,
                              .ClubStock = 100,
                              .SwordStock = 50,
                              .CrossStock = 2,
                              .PlateStock = 50,
                              .ShieldStock = 60};
            s.Leadership = 25, s.Diplomacy = 50, s.Religion = 70;
            break;
        case 2:
            s.Morale = 25;
            s.Gold = gold, s.Wood = wood, s.Stone = stone, s.Ore = ore, s.Crops = crops, s.Cattle = cattle;
            s.People = people;
            s.ArmouryStock = {.BowStock = 145,
                              .ClubStock = 60,
                              .SwordStock = 42,
                              .CrossStock = 1,
                              .PlateStock = 12,
                              .ShieldStock = 40};
            s.Leadership = 25, s.Diplomacy = 50, s.Religion = 55;
            break;
        default:
            s.Morale = 10;
            s.Gold = DivideHalfToEven(gold, 2), s.Wood = DivideHalfToEven(wood, 2);
            s.Stone = DivideHalfToEven(stone, 2), s.Ore = DivideHalfToEven(ore, 4), s.Crops = crops;
            s.Cattle = DivideHalfToEven(cattle, 2), s.People = DivideHalfToEven(people, 2);
            s.ArmouryStock = {.BowStock = 10,
                              .ClubStock = 10,
                              .SwordStock = 10,
                              .CrossStock = 1,
                              .PlateStock = 10,
                              .ShieldStock = 10};
            s.Leadership = 5, s.Diplomacy = 25, s.Religion = 50;
            break;
        }
    }
    s.MeatRations = T, s.CropRations = T;
    s.PrevGold = s.Gold, s.PrevWood = s.Wood, s.PrevStone = s.Stone, s.PrevOre = s.Ore, s.PrevCrops = s.Crops;
    s.PrevCattle = s.Cattle, s.PrevPeople = s.People, s.PrevHappiness = s.Happiness, s.PrevHealth = s.Health;
    s.IdlePeople = s.People;
    s.ChurchTax = 500, s.ScienceLevel = 1, s.ResearchTurns = 200, s.Guards = 1, s.GuardTraining = 200;
    s.AssassinLevel = 1, s.AssassinState = 200, s.ScoutState = 200, s.ConstructionTurns = 200;
    s.TradeGoodSold = 1, s.TradeGoodBought = 1;
    s.VillageState = {200, 100, 100};
    s.WindmillState = {200, 100, 100};
    s.OutpostState = {100, 100};
    s.PlayerSiegeTurns1 = 200, s.Rival1SiegeCountdown = 200, s.Rival2SiegeCountdown = 200;
    s.PlayerSiegeTurns2 = 200;
    s.Reserved360 = 200;
}

// A stage's first turn as its set-up leaves it: the stage's number, the player alive in turn 1 and season 1,
// army camp 1 selected at the castle gate (2) with two moves, and the realm by difficulty drawn from
// `random` (see ExpectRealmStart). The stage's test adds the army's soldiers.
inline SavedState ExpectStageStart(uint8_t stage, int difficulty, VbRandom& random) {
    SavedState s;
    s.StageNumber = stage;
    s.PlayerAlive = Bool16::True();
    s.TurnNumber = 1;
    s.Season = 1;
    s.ArmyExists1 = Bool16::True();
    s.ArmyWaypoint1 = 2;
    s.MovesLeft1 = 2;
    s.SelectedArmy = 1;
    ExpectRealmStart(s, difficulty, random);
    return s;
}

// The armoury the later stages (14 to 17) start with by difficulty, longbows among it; another difficulty
// keeps what `s` holds.
inline void ExpectLaterStagesArmoury(SavedState& s, int difficulty) {
    switch (difficulty) {
    case 1:
        s.ArmouryStock = {.BowStock = 50,
                          .LongBowStock = 300,
                          .ClubStock = 50,
                          .SwordStock = 50,
                          .CrossStock = 5,
                          .PlateStock = 50,
                          .ShieldStock = 60};
        break;
    case 2:
        s.ArmouryStock = {.BowStock = 30,
                          .LongBowStock = 150,
                          .ClubStock = 30,
                          .SwordStock = 30,
                          .CrossStock = 2,
                          .PlateStock = 30,
                          .ShieldStock = 30};
        break;
    case 3:
        s.ArmouryStock = {.BowStock = 10,
                          .LongBowStock = 50,
                          .ClubStock = 10,
                          .SwordStock = 10,
                          .CrossStock = 1,
                          .PlateStock = 10,
                          .ShieldStock = 10};
        break;
    default:
        break;
    }
}

// How the ruins' guardian counts are drawn: `span` values from `base` (200 to 699 unless a stage says).
struct RuinsDraw {
    double span = 500;
    double base = 200;
};
// The stronger ruins of the later stages and the tutorial: 300 to 1099 each.
inline constexpr RuinsDraw kStrongRuins{800, 300};

// The cave's guardians (force 4, 100 to 399 each) and the ruins' (force 5, drawn as `ruins` says): a monk or
// three, and three counts each drawn in the order archers, clubmen, swordsmen.
inline void ExpectGuardians(SavedState& s, VbRandom& random, RuinsDraw ruins = {}) {
    auto& forces = s.NeutralUnits.Force;
    forces[4].Monk = 1;
    forces[4].Archer = static_cast<int16_t>(random.Draw(300, 100));
    forces[4].ClubMan = static_cast<int16_t>(random.Draw(300, 100));
    forces[4].SwordMan = static_cast<int16_t>(random.Draw(300, 100));
    forces[5].Monk = 3;
    forces[5].Archer = static_cast<int16_t>(random.Draw(ruins.span, ruins.base));
    forces[5].ClubMan = static_cast<int16_t>(random.Draw(ruins.span, ruins.base));
    forces[5].SwordMan = static_cast<int16_t>(random.Draw(ruins.span, ruins.base));
}

// The campaign's two rival lords' realms, neither of them in play.
inline void ExpectIdleRivalLords(SavedState& s) {
    s.Rival1.RivalAlive = Bool16::False();
    s.Rival1.RivalGold = 5000, s.Rival1.RivalMorale = 50, s.Rival1.RivalHappiness = 60;
    s.Rival1.RivalPeople = 2000;
    s.Rival2.RivalAlive = Bool16::False();
    s.Rival2.RivalGold = 2000, s.Rival2.RivalTax = 50, s.Rival2.RivalMorale = 60;
    s.Rival2.RivalHappiness = 74, s.Rival2.RivalPeople = 4100;
}

} // namespace thornmere::test
