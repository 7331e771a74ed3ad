// One end of turn through the recording host: every window action of every step, in the order of the steps.
#include "turn/EndTurnModule.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"
#include "turn/MidGameState.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using testing::FakeRivalLords;
using testing::FakeScoutMission;
using testing::RecordingTurnHost;

// A turn that reaches turn 24 in spring with something due in nearly every step.
GameState BusyTurn() {
    GameState state = testing::MidGameState();
    testing::MakeRepeatable(state, 4242);
    state.TurnNumber = 23;
    state.Season = 2; // spring after the update
    state.Difficulty = 3;
    state.ArmyExists2 = Bool16::True();
    state.Morale = 74.0F;
    state.Leadership = state.Nobility = state.Diplomacy = state.Religion = 60; // status dialog
    state.TradeDiplomacyThreshold = 95;                                        // the trade lapses
    state.ResearchTurns = 0;
    state.GuardTraining = 0;
    state.TournamentHeld = Bool16::True();
    state.TournamentPrize = 1000;
    state.MeatRations = state.CropRations = Bool16::False();
    state.Health = 25;   // plague after the hunger
    state.Happiness = 0; // the village rises
    state.AssassinState = 0;
    state.AssassinMission = 1;
    state.AssassinTarget = 2;
    state.PlayerSiegeTurns1 = 0;
    state.WeaponOrder = 9; // chain mail: 700 ore
    state.Ore = 0;
    state.ConstructionIndex = 6;
    state.ConstructionTurns = 0;
    state.VillageState = {1, 100, 100};
    state.WindmillState = {200, 100, 100};
    state.MessageLog.MessageCount1 = 8; // emptied at the start of the turn
    state.PendingMovie = {0, 0, 0};
    return state;
}

// The first seed whose turn wins the tournament and floods the plots, so that the trace shows both.
uint32_t SeedForABusyTurn() {
    for (uint32_t seed = 1;; ++seed) {
        GameState trial = BusyTurn();
        trial.Random.Seed(seed);
        RecordingTurnHost quiet(trial);
        FakeRivalLords rivals;
        FakeScoutMission scout;
        EndTurn(trial, quiet, rivals, scout);
        if (trial.FieldState[0] == kPlotFlooded && !quiet.Lines("log 1 75").empty()) return seed;
    }
}

TEST(EndTurnTrace, OneTurnShowsItsStepsInTheirFixedOrder) {
    GameState state = BusyTurn();
    state.Random.Seed(SeedForABusyTurn());
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    host.HiddenImages = {Map(MapControl::VillageImg, 3)};
    FakeRivalLords rivals(&host);
    FakeScoutMission scout(&host);

    EndTurn(state, host, rivals, scout);

    const auto label = [](const char* name, int32_t value) {
        return std::string("label ") + name + " " + std::to_string(value);
    };
    const std::vector<std::string> expected = {
        // 1, 2: the hint line and the message log emptied
        "hint -",
        // 3: army moves
        "picture Camp1StatusImg CampStatusRes1",
        "picture Camp2StatusImg CampStatusRes1",
        // 9: the realm update, now on turn 24 in spring
        "event 2 text 107 hide OkAniBtn",                // 4 leader status
        "church tax " + std::to_string(state.ChurchTax), // 5
        "church stake",                                  // 6
        "log 1 69",                                      // 7 research
        "log 2 70",                                      // 8 guard
        "FromTourLbl +20",                               // 9 tournament, won
        "log 1 74",
        "log 1 75",
        "log 1 81",         // 11 guild bonus (even turn)
        "plot 1 CropsRes3", // 14 the plots' spring picture
        "plot 2 CropsRes3",
        "plot 8 CropsRes3",
        "skull 1", // 15 plague (village 3 hidden)
        "skull 2",
        "log 1 98",
        "scout",    // 16
        "log 2 83", // 17 rival lord 2 murdered
        "hide AssassinStatusImg",
        "log 1 87",  // 18 the county trade lapses
        "plunder 1", // 19 the village rises
        "show RebelionArmyImg1",
        "event 3 text 110 hide OkAniBtn",
        "flash RebelionArmyImg1",
        "event 4 text 111 hide none",      // 21 turn 24
        "event 14 text 117 hide Noanibtn", // 22 the siege is ready
        // 10: the blacksmith is short of ore
        "clear BlacksmithLbl",
        "clear ProduceWeaponLbl",
        "blacksmith reset",
        "log 1 68",
        // 11: village 1 repaired, the keep finished; list 1 is full after this
        "picture VillageImg1 VillageRes1",
        "log 2 71",
        "flash VillageImg1",
        "castle KeepRes 610,820",
        "scroll 0,-700",
        "clear BuildLbl",
        "clear SeassonLbl",
        "flash WarBuilding",
        "log 1 72",
        // 13: the spring flood takes the plots in use among 1, 3, 4, 7, 9 (crops on 1, cattle on 3); its line
        // finds list 1 full
        "legend 1 2 2 6",
        "plot 1 FloodRes",
        "legend 1 2 1 7",
        "plot 3 FloodRes",
        // 14
        "rivals",
        // 15: clamping and shortages, the warnings dropped from the full list
        "colour CropsLbl 0",
        "colour CattleLbl 0",
        "colour PeopleLbl 0",
        "colour HappinessLbl 255",
        "colour HealthLbl 255",
        // 16: top bar
        label("GoldLbl", state.Gold),
        label("WoodLbl", state.Wood),
        label("StoneLbl", state.Stone),
        label("OreLbl", state.Ore),
        label("CropsLbl", state.Crops),
        label("CattleLbl", state.Cattle),
        label("PeopleLbl", state.People),
        label("HappinessLbl", state.Happiness),
        label("HealthLbl", state.Health),
        // 17, 18, 19
        "fauna \\sounds\\fauna03.wav",
        "movie 101",
        "pointer",
    };
    EXPECT_EQ(host.Trace, expected);
    EXPECT_EQ(state.TurnNumber, 24);
    EXPECT_EQ(state.Season, 3);
    EXPECT_EQ(state.MessageLog.MessageCount1, 8);
    EXPECT_EQ(state.PendingEvent, 0);
    EXPECT_EQ(rivals.Turns, 1);
    EXPECT_EQ(scout.Calls, 1);
}

} // namespace
} // namespace thornmere
