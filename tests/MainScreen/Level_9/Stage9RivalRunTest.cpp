// A seeded stage-9 game of 46 turns through the recording host: rival lord 1 plays from the first turn in
// his stronghold, meets four guards with his assassins at turn 24, sets his garrison and raises his field
// army by the script, declares war at turn 33 with only a message, fights the village battle (lost by the
// militia) at 37, besieges the castle for four turns from 40 and fights the siege battle at 44 against the
// army camp in the castle (the assassins' turn and the reviewed trace are in the stages' table). Besides: his
// first economy phase, the guards' price past 16 bits, the siege's enemy, the undefended castle, the rebels
// of village 2.

#include "support/RivalRun.h"

#include "Level_9/Stage9Data.h"
#include "rivals/RivalEconomy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace thornmere::testing {
namespace {

constexpr Bool16 T = Bool16::True();

struct Stage9Run : RivalRun {
    std::vector<std::array<int, 3>> armySums; // after each turn

    explicit Stage9Run(uint8_t guards, int turns = 46)
        : RivalRun(Stage9Data(), Stage9RivalRules(), 909, guards) {
        Play(turns, [this](const GameState& s) {
            const auto& armies = s.Rival1.RivalArmyUnits;
            armySums.push_back({UnitSum(armies[0]), UnitSum(armies[1]), UnitSum(armies[2])});
        });
    }
};

// The stage's start values through the first economy phase alone: the rest of turn 1 is kept still (no guard
// hired, no stronghold upkeep, the region's health moving no happiness).
TEST(Stage9RivalRun, TheFirstEconomyPhaseFromTheStartValues) {
    GameState state;
    RivalTestHost host{state, Stage9Data()};
    RivalLords rivals{Stage9RivalRules()};
    StartStage(state, Stage9Data(), 909);
    state.Rival1.RivalGuardTraining = 5;
    state.Rival1.RivalCastleLevel = {};
    state.Health = 25;
    rivals.RunRivalLordsTurn(state, host);
    const RivalState<3>& r = state.Rival1;
    EXPECT_EQ(r.RivalTax, 50);
    EXPECT_EQ(r.RivalGold, 6000);
    EXPECT_FLOAT_EQ(r.RivalMorale, 51.0F);
    EXPECT_EQ(r.RivalHappiness, 47);
    EXPECT_EQ(r.RivalDiplomacy, 7);
    EXPECT_EQ((r.RivalLeadership + r.RivalNobility + r.RivalDiplomacy + r.RivalReligion) / 4, 21);
    EXPECT_FALSE(state.StatusEventFlag1.isSet());
    EXPECT_TRUE(host.EventCodes.empty());
}

TEST(Stage9RivalRun, GarrisonWarVillageBattleAndSiegeComeOnTheirTurns) {
    Stage9Run run(4);
    ASSERT_TRUE(run.state.PlayerAlive.isTrue());
    // The garrison starts with 2665 men and is set anew at 12 and 22; the field army is raised at 28.
    EXPECT_EQ(run.armySums[10][0], 2665);
    EXPECT_EQ(run.armySums[11][0], 691);
    EXPECT_EQ(run.armySums[21][0], 874);
    EXPECT_EQ(run.armySums[27][1], 491);
    EXPECT_EQ(run.armySums[34][0], 984);
    EXPECT_TRUE(Holds(run.trace[27], " on=-1,-1,0 place=1,0,0 ")) << run.trace[27];
    // No castle upgrade: the stronghold stands throughout.
    for (const std::string& line : run.trace) EXPECT_TRUE(Holds(line, " castle=0,0,0,-1,0 ")) << line;
    // The declaration opens no dialog; the siege does.
    EXPECT_EQ(run.EventsOf({22, 23, 24}), (std::vector<std::pair<uint8_t, uint8_t>>{{40, 23}}));
    EXPECT_TRUE(Holds(run.trace[32], " war=4 ")) << run.trace[32]; // 5 at 33, counted down
    // Four turns of siege from turn 40, by army 2's 20 heavy horsemen: 3 left after it.
    EXPECT_TRUE(Holds(run.trace[39], " siege=3")) << run.trace[39];
    EXPECT_TRUE(Holds(run.trace[39], " place=1,3,0 ")) << run.trace[39];
    EXPECT_EQ(run.state.Rival1.RivalArmyUnits[1].HCavalry, 20);

    ASSERT_EQ(run.host.map.battleTurns, (std::vector<uint8_t>{37, 44}));
    const float villageMorale = std::floor(run.moraleAtBattle[0]);
    EXPECT_EQ(run.host.map.battles[0], (BattleLaunch{"village1", 0, 2, 0, 4, 8, 5, villageMorale}));
    EXPECT_EQ(run.host.map.battles[1], (BattleLaunch{"fort1", 2, 2, 0, 1, 8, 0, run.moraleAtBattle[1]}));
}

// The guards' threshold and price are whole numbers however many guards the rival has: at 44, 47 and 60
// guards the next costs 30800, 32900 and 42000 gold and needs 2000 more than that in the treasury.
TEST(Stage9RivalGuards, ThePriceGrowsPast16Bits) {
    for (const auto& [guards, price] : {std::pair<uint8_t, int32_t>{44, 30800}, {47, 32900}, {60, 42000}}) {
        for (const int32_t spare : {2000, 1999}) {
            SCOPED_TRACE(std::to_string(guards) + " guards, " + std::to_string(spare) + " spare");
            RivalState<3> r;
            r.RivalGuards = guards;
            r.RivalGuardTraining = 200;
            r.RivalGold = price + spare;
            HireGuards(r);
            const bool hired = spare == 2000;
            EXPECT_EQ(r.RivalGold, hired ? spare : price + spare);
            EXPECT_EQ(r.RivalGuardTraining, hired ? guards / 3 - 1 : 200);
        }
    }
}

// The siege battle is fought against the army that besieges: army 3 alone is enemy kind 9.
TEST(Stage9RivalSiege, TheBesiegingArmyIsTheEnemy) {
    struct Row {
        std::array<uint8_t, 3> places;
        uint8_t enemyKind;
    };
    for (const Row& r : {Row{{1, 3, 0}, 8}, Row{{1, 0, 3}, 9}}) {
        GameState state;
        RivalTestHost host{state, Stage9Data()};
        RivalLords rivals{Stage9RivalRules()};
        StartStage(state, Stage9Data(), 909);
        state.TurnNumber = 5;
        state.ArmyWaypoint1 = 1;
        state.Rival1.RivalArmyOn = {T, Bool16::From(r.places[1] == 3), Bool16::From(r.places[2] == 3)};
        state.Rival1.RivalArmyState = r.places;
        state.Rival1SiegeCountdown = 0;
        rivals.RunRivalLordsTurn(state, host);
        ASSERT_EQ(host.map.battles.size(), 1U) << int{r.enemyKind};
        EXPECT_EQ(host.map.battles[0].Battlefield, "fort1");
        EXPECT_EQ(host.map.battles[0].EnemyKind, r.enemyKind);
        EXPECT_EQ(state.Rival1SiegeCountdown, 201);
    }
}

// A siege that runs out with no army camp in the castle ends the realm on the objectives screen's defeat
// view, without a battle or the event dialog.
TEST(Stage9RivalSiege, AnUndefendedCastleFallsToTheObjectivesScreen) {
    GameState state;
    RivalTestHost host{state, Stage9Data()};
    RivalLords rivals{Stage9RivalRules()};
    StartStage(state, Stage9Data(), 909);
    state.TurnNumber = 5;
    state.Rival1.RivalArmyOn[1] = T;
    state.Rival1.RivalArmyState[1] = kRivalArmyBesieging;
    state.Rival1SiegeCountdown = 0;
    rivals.RunRivalLordsTurn(state, host);
    EXPECT_FALSE(state.PlayerAlive.isSet());
    EXPECT_TRUE(host.map.Called("ShowObjectives"));
    EXPECT_TRUE(host.map.battles.empty());
    EXPECT_TRUE(host.EventCodes.empty());
}

// Rival lord 1's unhappy people rise in village 2, where its image stands, whatever army camps the player has
// off the map; the plunder is the rebels', so the player's gold, diplomacy and religion stay as they were.
TEST(Stage9Rebels, Village2RisesAndSparesThePlayersRealm) {
    GameState state;
    RivalTestHost host{state, Stage9Data()};
    RivalLords rivals{Stage9RivalRules()};
    StartStage(state, Stage9Data(), 909);
    state.Rival1.RivalHappiness = 0; // stays below 20 after the turn's gains
    state.Rival1.RivalLeadership = 0;
    state.Rival1.RivalNobility = 0;
    state.TurnNumber = 5;
    const MapRect design = host.map.ObjectRect(Map(MapControl::RebelionArmyImg, 2));
    const int32_t gold = state.Gold;
    const auto diplomacy = state.Diplomacy;
    const auto religion = state.Religion;
    rivals.RunRivalLordsTurn(state, host);

    EXPECT_TRUE(state.RebelArmyOn[1].isTrue());
    EXPECT_EQ(state.VillageState[1], 3);
    EXPECT_GE(state.RebelArmySize[2], 20);
    EXPECT_LE(state.RebelArmySize[2], 69);
    EXPECT_EQ(state.Gold, gold);
    EXPECT_EQ(state.Diplomacy, diplomacy);
    EXPECT_EQ(state.Religion, religion);
    EXPECT_EQ(host.map.ObjectRect(Map(MapControl::RebelionArmyImg, 2)), design);
    EXPECT_TRUE(host.map.IsShown(Map(MapControl::RebelionArmyImg, 2)));

    // The next turn puts them down for their price and, while the rival stays unhappy, they rise again.
    const int32_t rivalGold = state.Rival1.RivalGold;
    state.TurnNumber = 7;
    rivals.RunRivalLordsTurn(state, host);
    EXPECT_TRUE(state.RebelArmyOn[1].isTrue());
    EXPECT_LT(state.Rival1.RivalGold, rivalGold - 3000);
}

} // namespace
} // namespace thornmere::testing
