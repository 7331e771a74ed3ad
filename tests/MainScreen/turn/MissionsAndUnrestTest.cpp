// The assassin's mission, the village's rising and the rebels' drain.
#include "turn/MissionsAndUnrest.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using testing::RecordingTurnHost;

// The countdown is already at 0, so the next DecideAssassinMission settles the mission. Turn 3 is
// no multiple of 8, so his level stays 3. Both rivals start alive with equal morale, so harm to
// the wrong one would show.
GameState AssassinAtTarget(uint8_t mission, uint8_t target) {
    GameState state;
    testing::MakeRepeatable(state, 11);
    state.TurnNumber = 3;
    state.AssassinLevel = 3;
    state.AssassinState = 0;
    state.AssassinMission = mission;
    state.AssassinTarget = target;
    state.Rival1.RivalAlive = state.Rival2.RivalAlive = Bool16::True();
    state.Rival1.RivalMorale = state.Rival2.RivalMorale = 40.0F;
    return state;
}

// The comparison is strict: at level 3 he fails against 3 guards and succeeds against 2.
TEST(Assassin, AMurderNeedsFewerGuardsThanHisLevel) {
    for (const auto& [guards, dies] :
         std::vector<std::pair<uint8_t, bool>>{{3, false}, {2, true}, {0, true}}) {
        GameState state = AssassinAtTarget(1, 2);
        state.Rival2.RivalGuards = guards;
        RecordingTurnHost host(state);
        host.RecordSounds = false;
        DecideAssassinMission(state, host);
        EXPECT_EQ(state.Rival2.RivalAlive.isSet(), !dies) << int{guards} << " guards";
        EXPECT_TRUE(state.Rival1.RivalAlive.isSet());
        // The first entry of PendingMovie is 1 for a success and 2 for a failure.
        EXPECT_EQ(state.PendingMovie[0], dies ? 1 : 2);
        EXPECT_EQ(host.Trace,
                  (std::vector<std::string>{dies ? "log 2 83" : "log 2 84", "hide AssassinStatusImg"}));
        // State and mission are reset so that he can be sent again, but the target keeps its last
        // value.
        EXPECT_EQ(state.AssassinState, 200);
        EXPECT_EQ(state.AssassinMission, 0);
        EXPECT_EQ(state.AssassinTarget, 2);
        // The outcome shows no event dialog, so no event code may wait for the next dialog to act on.
        EXPECT_EQ(state.PendingEvent, 0);
    }
}

// The two draws lie on either side of the limit. Success takes 25 from the rival's morale, 40 to
// 15, and leaves him alive; failure changes nothing about him.
TEST(Assassin, ASabotageSucceedsOnADrawOf150OrMore) {
    for (const auto& [draw, succeeds] : std::vector<std::pair<int32_t, bool>>{{149, false}, {150, true}}) {
        GameState state = AssassinAtTarget(2, 1);
        testing::SeedForDrawAfterReseed(state, 100, 100, draw);
        RecordingTurnHost host(state);
        DecideAssassinMission(state, host);
        EXPECT_FLOAT_EQ(state.Rival1.RivalMorale, succeeds ? 15.0F : 40.0F);
        EXPECT_EQ(state.PendingMovie[0], succeeds ? 1 : 2);
        EXPECT_EQ(state.PendingEvent, 0);
        EXPECT_TRUE(state.Rival1.RivalAlive.isSet());
    }
}

// Target 0 ends like any failed mission, with message 84 and clip 2.
TEST(Assassin, NoTargetFailsWithoutTouchingAnyone) {
    GameState state = AssassinAtTarget(1, 0);
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    DecideAssassinMission(state, host);
    EXPECT_EQ(host.Lines("log"), (std::vector<std::string>{"log 2 84"}));
    EXPECT_EQ(state.PendingMovie[0], 2);
    EXPECT_TRUE(state.Rival1.RivalAlive.isSet());
    EXPECT_TRUE(state.Rival2.RivalAlive.isSet());
}

// Four updates only count 4 down to 0 and leave no trace in the host. The update that finds 0
// decides, so a start value of n is settled at update n + 1.
TEST(Assassin, SentWithFourIsDecidedAtTheFifthUpdate) {
    GameState state = AssassinAtTarget(1, 1);
    state.AssassinState = 4;
    RecordingTurnHost host(state);
    for (int update = 1; update <= 4; ++update) {
        DecideAssassinMission(state, host);
        EXPECT_EQ(state.AssassinState, 4 - update);
    }
    EXPECT_TRUE(host.Trace.empty());
    DecideAssassinMission(state, host);
    EXPECT_EQ(state.AssassinState, 200);
    EXPECT_FALSE(state.Rival1.RivalAlive.isSet());
}

// Turns 8, 16 and 200 are multiples of 8 and raise the level by one; turn 9 does not. State 200
// means that no mission is decided, so the rise does not depend on one.
TEST(Assassin, HisLevelRisesEveryEighthTurnWhetherOrNotHeIsOut) {
    for (const auto& [turn, level] :
         std::vector<std::pair<uint8_t, int>>{{8, 4}, {9, 3}, {200, 4}, {16, 4}}) {
        GameState state;
        state.TurnNumber = turn;
        state.AssassinLevel = 3;
        state.AssassinState = 200;
        RecordingTurnHost host(state);
        DecideAssassinMission(state, host);
        EXPECT_EQ(state.AssassinLevel, level) << "turn " << int{turn};
    }
}

// Happiness is one below the limit of 20 and the only placed army is away from the village at 17,
// so ApplyUnrest lets the village rise unless a test changes one of the two.
GameState UnhappyRealm() {
    GameState state;
    testing::MakeRepeatable(state, 21);
    state.Happiness = 19;
    state.VillageWaypoint1 = 17;
    state.ArmyWaypoint1 = 2;
    state.People = 2000;
    state.GameOptions.ShowSelectors = Bool16::True();
    return state;
}

TEST(Unrest, HappinessOf20IsNoUnrest) {
    GameState state = UnhappyRealm();
    state.Happiness = 20;
    RecordingTurnHost host(state);
    ApplyUnrest(state, host);
    EXPECT_TRUE(host.Trace.empty());
    EXPECT_EQ(state.Happiness, 20);
}

// An army at the village's waypoint turns the unrest into a gain of 5, 19 to 24, and it may be any
// of the three. The conditional below yields the field itself, so the assignment places just the
// chosen army.
TEST(Unrest, AnArmyAtTheVillageKeepsOrder) {
    for (const int camp : {1, 2, 3}) {
        GameState state = UnhappyRealm();
        (camp == 1 ? state.ArmyWaypoint1 : camp == 2 ? state.ArmyWaypoint2 : state.ArmyWaypoint3) = 17;
        RecordingTurnHost host(state);
        ApplyUnrest(state, host);
        EXPECT_EQ(state.Happiness, 24);
        EXPECT_TRUE(host.Trace.empty());
        EXPECT_FALSE(state.RebelArmyOn[0].isSet());
    }
}

TEST(Unrest, TheVillageRisesAndItsRebelsGrowAtOnce) {
    GameState state = UnhappyRealm();
    // A copy taken before the call foretells its draws. This holds only while ApplyUnrest draws
    // the two growths first and in this order; an earlier draw added there would break the match.
    VbRandom replay = state.Random;
    const int32_t growthA = replay.Draw(50, 10);
    const int32_t growthB = replay.Draw(30, 10);
    RecordingTurnHost host(state);
    host.OnPlunder = [](GameState& s) { s.VillageState[0] = 3; };
    ApplyUnrest(state, host);
    EXPECT_TRUE(state.RebelArmyOn[0].isTrue());
    EXPECT_EQ(state.SelectedVillage, 1);
    EXPECT_EQ(state.VillageState[0], 3);
    // Both sizes start at 0, so after the first turn they equal the growth alone.
    EXPECT_EQ(state.RebelArmySize[0], growthA);
    EXPECT_EQ(state.RebelArmySize[1], growthB);
    EXPECT_EQ(host.Trace,
              (std::vector<std::string>{"plunder 1", "show RebelionArmyImg1", "sound 4 mob01.wav",
                                        "event 3 text 110 hide OkAniBtn", "flash RebelionArmyImg1"}));

    // The next unhappy turn: no second plunder, the rebels grow again; without selectors no flash.
    state.GameOptions.ShowSelectors = Bool16::False();
    // The rebels are already out, so this turn only makes them grow and shows nothing in the
    // windows.
    host.Trace.clear();
    ApplyUnrest(state, host);
    EXPECT_TRUE(host.Trace.empty());
    EXPECT_GT(state.RebelArmySize[0], growthA);
}

// The limit is tested on the first size before growth, so 495 may still pass 500: a draw of 10 to
// 59 gives 505 to 554. At 500 both sizes stop, the second one too, although it is only 40.
TEST(Unrest, RebelsStopGrowingFrom500) {
    for (const auto& [size, grows] : std::vector<std::pair<int16_t, bool>>{{495, true}, {500, false}}) {
        GameState state = UnhappyRealm();
        state.RebelArmyOn[0] = Bool16::True();
        state.RebelArmySize[0] = size;
        state.RebelArmySize[1] = 40;
        RecordingTurnHost host(state);
        ApplyUnrest(state, host);
        if (grows) {
            EXPECT_GE(state.RebelArmySize[0], 505);
            EXPECT_LE(state.RebelArmySize[0], 554);
            EXPECT_GE(state.RebelArmySize[1], 50);
        } else {
            EXPECT_EQ(state.RebelArmySize[0], 500);
            EXPECT_EQ(state.RebelArmySize[1], 40);
        }
    }
}

// The 300 and 200 rebels together take half their number, 250, from ore, which falls from 1000 to
// 750. Gold, crops, wood and stone may go negative here, 100 - 250 = -150, and are left for a
// later step of the turn to limit; cattle ends at 0.
TEST(Unrest, RebelsLiveOffTheStocksEveryTurn) {
    GameState state;
    state.RebelArmyOn[0] = Bool16::True();
    state.RebelArmySize[0] = 300;
    state.RebelArmySize[1] = 200;
    state.Gold = state.Crops = state.Cattle = state.Wood = state.Stone = 100;
    state.Ore = 1000;
    DrainStocksByRebels(state);
    EXPECT_EQ(state.Gold, -150);
    EXPECT_EQ(state.Crops, -150);
    EXPECT_EQ(state.Cattle, 0);
    EXPECT_EQ(state.Wood, -150);
    EXPECT_EQ(state.Stone, -150);
    EXPECT_EQ(state.Ore, 750);

    // The sizes are still 300 and 200, so it is the flag and not the sizes that stops the drain.
    state.RebelArmyOn[0] = Bool16::False();
    DrainStocksByRebels(state);
    EXPECT_EQ(state.Ore, 750);
}

} // namespace
} // namespace thornmere
