// The covert units: prices, what OK and Cancel do, the mission picks, and the countdowns that the end of turn
// then runs down to the end of each mission.

#include "rivals/Covert.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"
#include "support/RecordingTurnHost.h"
#include "turn/MissionsAndUnrest.h"
#include "turn/RealmIncome.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

constexpr std::size_t kStatue = 7;

GameState CovertState(int32_t gold) {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    state.Gold = gold;
    state.TurnNumber = 3;
    state.Guards = 1;
    state.GuardTraining = kCovertIdle;
    state.ScoutState = kCovertIdle;
    state.AssassinState = kCovertIdle;
    state.AssassinLevel = 1;
    return state;
}

TEST(Covert, AssassinPriceWithAndWithoutTheStatue) {
    struct Row {
        bool statue;
        int32_t gold;
        CovertOkResult result;
        int32_t goldAfter;
    };
    for (const Row& row :
         {Row{true, 2904, CovertOkResult::Sent, 0}, Row{true, 2903, CovertOkResult::TooLittleGold, 2903},
          Row{false, 4150, CovertOkResult::Sent, 0}, Row{false, 4149, CovertOkResult::TooLittleGold, 4149}}) {
        GameState state = CovertState(row.gold);
        state.MonumentOwner[kStatue] = row.statue ? 1 : 2;
        PickAssassinMission(state, 1, 0);
        EXPECT_EQ(CovertPageFor(state, CovertPage::Assassin).Price, row.statue ? "2904" : "4150");
        EXPECT_EQ(CovertOk(state, CovertPage::Assassin), row.result) << row.gold;
        EXPECT_EQ(state.Gold, row.goldAfter) << row.gold;
        EXPECT_EQ(state.AssassinState, row.result == CovertOkResult::Sent ? 2 : kCovertIdle) << row.gold;
    }
}

// The recall refunds the price of the moment: an assassin paid with the statue held and recalled after it was
// lost brings back the full price.
TEST(Covert, RecallRefundsThePriceOfTheMoment) {
    struct Row {
        bool statueWhenSent, statueWhenRecalled;
        int32_t refund;
    };
    for (const Row& row :
         {Row{true, true, 2904}, Row{false, false, 4150}, Row{true, false, 4150}, Row{false, true, 2904}}) {
        GameState state = CovertState(5000);
        state.MonumentOwner[kStatue] = row.statueWhenSent ? 1 : 0;
        PickAssassinMission(state, 2, 3);
        ASSERT_EQ(CovertOk(state, CovertPage::Assassin), CovertOkResult::Sent);
        const int32_t gold = state.Gold;
        state.MonumentOwner[kStatue] = row.statueWhenRecalled ? 1 : 0;
        EXPECT_TRUE(CovertRecall(state, CovertPage::Assassin));
        EXPECT_EQ(state.Gold - gold, row.refund);
        EXPECT_EQ(state.AssassinState, kCovertIdle);
        EXPECT_EQ(state.AssassinMission, 0);
        EXPECT_EQ(state.AssassinTarget, 2); // the rival aimed at stays
    }
    // Nothing out: nothing refunded, the pick is dropped all the same.
    GameState state = CovertState(100);
    PickAssassinMission(state, 1, 1);
    EXPECT_FALSE(CovertRecall(state, CovertPage::Assassin));
    EXPECT_EQ(state.Gold, 100);
    EXPECT_EQ(state.AssassinMission, 0);
}

TEST(Covert, GuardPricesAndTrainingCountdown) {
    struct Row {
        uint8_t guards;
        int32_t price;
        uint8_t training;
    };
    for (const Row& row :
         {Row{1, 700, 0}, Row{3, 2100, 1}, Row{6, 4200, 2}, Row{47, 32900, 15}, Row{200, 140000, 66}}) {
        GameState state = CovertState(200000);
        state.Guards = row.guards;
        EXPECT_EQ(CovertPageFor(state, CovertPage::Guard).Price, std::to_string(row.price));
        ASSERT_EQ(CovertOk(state, CovertPage::Guard), CovertOkResult::Sent);
        EXPECT_EQ(state.Gold, 200000 - row.price) << int{row.guards};
        EXPECT_EQ(state.GuardTraining, row.training);
        // The guard joins after training + 1 ends of turn.
        testing::RecordingTurnHost host(state);
        for (int turn = 0; turn < row.training; ++turn) TrainCastleGuard(state, host);
        EXPECT_EQ(state.Guards, row.guards);
        TrainCastleGuard(state, host);
        EXPECT_EQ(state.Guards, row.guards + 1);
        EXPECT_EQ(state.GuardTraining, kCovertIdle);
    }
    // The refund of a guard in training is what was paid; too little gold is refused.
    GameState state = CovertState(2100);
    state.Guards = 3;
    ASSERT_EQ(CovertOk(state, CovertPage::Guard), CovertOkResult::Sent);
    EXPECT_EQ(CovertPageFor(state, CovertPage::Guard).Hint, (TableText{4, 29}));
    EXPECT_TRUE(CovertRecall(state, CovertPage::Guard));
    EXPECT_EQ(state.Gold, 2100);
    state.Gold = 2099;
    EXPECT_EQ(CovertOk(state, CovertPage::Guard), CovertOkResult::TooLittleGold);
}

TEST(Covert, OkNeedsGoldFirstThenAPick) {
    GameState state = CovertState(100);
    // Short of gold: the hint, even with nothing picked.
    EXPECT_EQ(CovertOk(state, CovertPage::Assassin), CovertOkResult::TooLittleGold);
    EXPECT_EQ(CovertOk(state, CovertPage::Scout), CovertOkResult::TooLittleGold);
    state.Gold = 10000;
    EXPECT_EQ(CovertOk(state, CovertPage::Assassin), CovertOkResult::Nothing);
    EXPECT_EQ(CovertOk(state, CovertPage::Scout), CovertOkResult::Nothing);
    EXPECT_EQ(CovertOk(state, CovertPage::None), CovertOkResult::Nothing);
    EXPECT_EQ(state.Gold, 10000);
    // A unit away: OK does nothing.
    state.ScoutTarget = 1;
    ASSERT_EQ(CovertOk(state, CovertPage::Scout), CovertOkResult::Sent);
    state.ScoutTarget = 2;
    EXPECT_EQ(CovertOk(state, CovertPage::Scout), CovertOkResult::Nothing);
    EXPECT_EQ(state.ScoutState, 1);
}

// Row 3 of either list is the killing (4 turns), any other row lowers the morale (2 turns); each list aims at
// its own rival.
TEST(Covert, MissionPicksAndTheirCountdowns) {
    struct Row {
        uint8_t rival;
        int row;
        uint8_t mission, countdown;
    };
    for (const Row& row : {Row{1, 3, 1, 4}, Row{1, 0, 2, 2}, Row{2, 3, 1, 4}, Row{2, 4, 2, 2}}) {
        GameState state = CovertState(5000);
        PickAssassinMission(state, row.rival, row.row);
        EXPECT_EQ(state.AssassinTarget, row.rival);
        EXPECT_EQ(state.AssassinMission, row.mission);
        ASSERT_EQ(CovertOk(state, CovertPage::Assassin), CovertOkResult::Sent);
        EXPECT_EQ(state.AssassinState, row.countdown);
    }
}

// The killing strikes at the fifth end of turn after it was sent: four count down, the fifth decides.
TEST(Covert, AssassinCountdownEndsInTheMission) {
    GameState state = CovertState(5000);
    state.AssassinLevel = 3;
    state.Rival1.RivalAlive = Bool16::True();
    state.Rival1.RivalGuards = 2;
    PickAssassinMission(state, 1, 3);
    ASSERT_EQ(CovertOk(state, CovertPage::Assassin), CovertOkResult::Sent);
    testing::RecordingTurnHost host(state);
    for (int turn = 0; turn < 4; ++turn) {
        DecideAssassinMission(state, host);
        EXPECT_TRUE(state.Rival1.RivalAlive.isTrue());
    }
    DecideAssassinMission(state, host);
    EXPECT_FALSE(state.Rival1.RivalAlive.isTrue());
    EXPECT_EQ(state.AssassinState, kCovertIdle);
    EXPECT_TRUE(CovertPageFor(state, CovertPage::Assassin).Price.has_value());
}

using test::NoRivalLords;

// The scout reaches the dolmen, the cross or the statue after 1, 2 or 4 turns, and decides at the next end of
// turn.
TEST(Covert, ScoutTravelTimesAndCountdown) {
    struct Row {
        uint8_t target;
        uint8_t turns;
    };
    for (const Row& row : {Row{1, 1}, Row{2, 2}, Row{3, 4}}) {
        GameState state = CovertState(2600);
        state.ScoutTarget = row.target;
        EXPECT_EQ(ScoutTravelTurns(row.target), row.turns);
        ASSERT_EQ(CovertOk(state, CovertPage::Scout), CovertOkResult::Sent);
        EXPECT_EQ(state.Gold, 0);
        EXPECT_EQ(state.ScoutState, row.turns);
        EXPECT_TRUE(CovertPageFor(state, CovertPage::Scout).Away);
        NoRivalLords rivals;
        const StageData data = Stage13Data();
        Stage13Scenario scenario(data, rivals);
        test::FakeScenarioView view(data);
        testing::RecordingTurnHost log(state);
        for (int turn = 0; turn < row.turns; ++turn) {
            scenario.ResolveScoutMission(state, view, log);
            EXPECT_NE(state.ScoutState, kCovertIdle);
        }
        scenario.ResolveScoutMission(state, view, log);
        EXPECT_EQ(state.ScoutState, kCovertIdle);
        EXPECT_EQ(state.ScoutTarget, 0);
        EXPECT_EQ(state.MessageLog.MessageCount2, 1);
    }
}

TEST(Covert, PagesOfferWhatTheStateAllows) {
    GameState state = CovertState(0);
    state.Rival1.RivalAlive = Bool16::True();
    state.Rival2.RivalAlive = Bool16::True();
    state.Rival1Relation = 100;
    state.Rival2Relation = 99;
    CovertPageView assassin = CovertPageFor(state, CovertPage::Assassin);
    EXPECT_TRUE(assassin.AssassinList1);
    EXPECT_FALSE(assassin.AssassinList2);
    EXPECT_EQ(assassin.Level, "1");
    EXPECT_TRUE(assassin.Hint.Empty());
    state.Rival2Relation = 100;
    state.Rival1.RivalAlive = Bool16::False();
    assassin = CovertPageFor(state, CovertPage::Assassin);
    EXPECT_FALSE(assassin.AssassinList1);
    EXPECT_TRUE(assassin.AssassinList2);
    // An assassin away: the notice, no price and no lists.
    state.AssassinState = 3;
    assassin = CovertPageFor(state, CovertPage::Assassin);
    EXPECT_TRUE(assassin.Away);
    EXPECT_FALSE(assassin.Price.has_value());
    EXPECT_FALSE(assassin.AssassinList2);
    EXPECT_EQ(assassin.Hint, (TableText{4, 31}));
    const CovertPageView scout = CovertPageFor(state, CovertPage::Scout);
    EXPECT_TRUE(scout.MiniMap);
    EXPECT_EQ(scout.Price, "2600");
    EXPECT_EQ(scout.Level, "");
    EXPECT_EQ(scout.Portrait, "sold15res");
}

} // namespace
} // namespace thornmere
