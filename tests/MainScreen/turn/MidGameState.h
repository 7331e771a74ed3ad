/*
 * Builds the starting realm that the golden, soak and trace tests take and then alter field by
 * field. Each call returns a new state by value, so tests share nothing through it. The random
 * generator is not seeded here; callers do that themselves, and a caller that changes the
 * difficulty must apply its constants again.
 */
#pragma once
// A realm in the middle of a stage on difficulty 2: every site and plot kind in use, a construction and a
// blacksmith order running, both rival lords alive. The counts of workers agree with the slots and plots.

#include "core/GameState.h"

namespace thornmere::testing {

inline GameState MidGameState() {
    GameState s;
    s.StageNumber = 13;
    s.Difficulty = 2;
    ApplyDifficultyConstants(s.RulesTable, s.Difficulty);
    s.PlayerAlive = Bool16::True();
    s.TurnNumber = 57;
    s.Season = 2;
    s.Gold = 12000;
    s.Wood = 4000;
    s.Stone = 3000;
    s.Ore = 2500;
    s.Crops = 6000;
    s.Cattle = 900;
    s.People = 3200;
    s.Happiness = 60;
    s.Health = 70;
    s.TaxRate = 20;
    s.ScienceLevel = 4;
    s.ResearchTurns = 1;
    s.Guards = 2;
    s.GuardTraining = 200;
    s.Morale = 55.0F;
    s.MeatRations = Bool16::True();
    s.CropRations = Bool16::True();
    s.Leadership = 40;
    s.Nobility = 30;
    s.Diplomacy = 85;
    s.Religion = 45;
    s.AssassinLevel = 2;
    s.AssassinState = 200;
    s.ScoutState = 200;
    s.PlayerSiegeTurns1 = 200;
    s.PlayerSiegeTurns2 = 200;
    s.Rival1SiegeCountdown = 200;
    s.Rival2SiegeCountdown = 200;

    // The totals are written by hand, so a changed slot needs its used count, its workers and
    // IdlePeople changed too. One slot stands for 260 people in wood, 300 in stone and 185 in ore.
    s.WoodSlots = {1, 1, 0, 0, 0};
    s.WoodSlotsUsed = 2;
    s.WoodWorkers = 520;
    s.StoneSlots = {0, 0, 1, 0, 0};
    s.StoneSlotsUsed = 1;
    s.StoneWorkers = 300;
    s.OreSlots = {1, 0, 0, 0, 1};
    s.OreSlotsUsed = 2;
    s.OreWorkers = 370;
    // Three plots of 1 with 100 people each, two of 2 with 45 each, and one hired plot of 4, which
    // takes no workers.
    s.FieldState = {1, 1, 2, 0, 2, 4, 0, 1, 0, 0};
    s.CropWorkers = 300;
    s.CattleWorkers = 90;
    s.HiredPlots = 1;
    // 3200 people less 1580 at work leaves 1620 idle.
    s.IdlePeople = s.People - (520 + 300 + 370 + 300 + 90);

    s.ArmyExists1 = Bool16::True();
    s.ArmySize1 = 300;
    s.ArmyWaypoint1 = 2;
    s.SelectedArmy = 1;
    s.WeaponOrder = 1;
    s.ConstructionIndex = 7;
    s.ConstructionTurns = 3;
    s.BuiltFlags[0] = Bool16::True(); // blacksmith
    s.BuiltFlags[4] = Bool16::True(); // thieves' guild
    s.BuiltFlags[5] = Bool16::True(); // keep
    s.MonumentOwner = {1, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    s.VillageState = {200, 100, 100};
    s.WindmillState = {200, 100, 100};
    s.OutpostState = {100, 100};
    // Just below the diplomacy of 85 set above.
    s.TradeDiplomacyThreshold = 80;
    s.TradeSellPercent = 10;
    s.TradeBuyPercent = 10;
    s.TradeGoodSold = 1;
    s.TradeGoodBought = 3;
    s.CountyStock = {6200, 4300, 2100};
    // The army stands at waypoint 2 and not here, so nothing keeps the village from rising once
    // the people are unhappy.
    s.VillageWaypoint1 = 17;
    s.RebelArmySize = {100, 80, 0, 0};
    s.Rival1.RivalAlive = Bool16::True();
    s.Rival1.RivalGuards = 3;
    s.Rival1.RivalMorale = 40.0F;
    s.Rival2.RivalAlive = Bool16::True();
    s.Rival2.RivalGuards = 1;
    s.Rival2.RivalMorale = 30.0F;
    s.SelectedFieldImg = 1;
    s.CastlePosition = {610, 820};
    s.CastleView = {0, -700};
    s.SoundAvailable = Bool16::True();
    s.GameOptions.DeleteMessages = Bool16::True();
    s.GameOptions.ShowSelectors = Bool16::True();
    return s;
}

} // namespace thornmere::testing
