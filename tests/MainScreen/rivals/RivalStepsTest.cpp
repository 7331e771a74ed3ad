// The rival lords' single rules as tables: tax bands, guard training, the re-raising of a lost field army.

#include "rivals/RivalEconomy.h"
#include "rivals/RivalWar.h"
#include "support/RivalTestHost.h"

#include <gtest/gtest.h>

namespace thornmere::testing {
namespace {

TEST(RivalTax, FollowsTheHappinessBands) {
    struct Row {
        int32_t happiness;
        uint8_t tax;
    };
    constexpr uint8_t kBefore = 37; // a tax no band sets: shows that a band left it alone
    // Both edges of the inner bands are tested: up to 10 no tax, to 30 a tax of 10, to 60 of 50,
    // to 75 of 60 and to 100 of 80. Above 100 no band applies and the old tax stays.
    const Row rows[] = {{-5, 0},  {10, 0},  {11, 10}, {30, 10},  {31, 50},      {60, 50},
                        {61, 60}, {75, 60}, {76, 80}, {100, 80}, {101, kBefore}};
    for (const Row& row : rows) {
        RivalState<3> rival;
        rival.RivalTax = kBefore;
        rival.RivalHappiness = row.happiness;
        SetTaxByHappiness(rival);
        EXPECT_EQ(rival.RivalTax, row.tax) << "happiness " << row.happiness;
    }
}

TEST(RivalGuards, AreTrainedByTheNumberAlreadyHired) {
    struct Row {
        uint8_t guards;
        int32_t gold;
        int32_t goldAfterPaying;
        int callsUntilTrained; // the call that pays counts as the first
    };
    // A guard costs 700 for each one already hired and 2000 must remain, so with no guards exactly
    // 2000 is enough. Two guards cost 1400, leaving 8600; nine cost 6300, leaving 3700. The
    // waiting time is a third of the guards, rounded down: 9 / 3 = 3 turns after the one that
    // pays.
    const Row rows[] = {
        {0, 2000, 2000, 1},  // nothing to pay, trained at once
        {2, 10000, 8600, 1}, // fewer than three: trained in the turn it was paid for
        {9, 10000, 3700, 4}, // three more turns after the turn of payment
    };
    for (const Row& row : rows) {
        RivalState<3> rival;
        rival.RivalGuards = row.guards;
        rival.RivalGold = row.gold;
        // 200 means that nobody is in training; it has to return to that value once the guard has
        // joined.
        rival.RivalGuardTraining = 200;
        int calls = 0;
        // The limit of ten calls keeps a guard who never arrives from hanging the test; the count
        // then fails the comparison.
        while (rival.RivalGuards == row.guards && calls < 10) {
            HireGuards(rival);
            ++calls;
            // The whole price is due on the first call, so the gold is checked here, before the
            // later calls that only count down.
            if (calls == 1) {
                EXPECT_EQ(rival.RivalGold, row.goldAfterPaying) << "guards " << int{row.guards};
            }
        }
        EXPECT_EQ(calls, row.callsUntilTrained) << "guards " << int{row.guards};
        EXPECT_EQ(rival.RivalGuardTraining, 200);
        // Nobility rises once for each guard, not once for each call: the row with four calls also
        // ends at 2.
        EXPECT_EQ(rival.RivalNobility, 2);
    }
}

TEST(RivalGuards, TooLittleGoldHiresNobody) {
    RivalState<3> rival;
    rival.RivalGuards = 3;
    rival.RivalGold = 4099; // 3 x 700 + 2000 = 4100 needed
    rival.RivalGuardTraining = 200;
    HireGuards(rival);
    EXPECT_EQ(rival.RivalGold, 4099);
    EXPECT_EQ(rival.RivalGuards, 3);
    EXPECT_EQ(rival.RivalGuardTraining, 200);
}

// ---- Re-raising a field army that was beaten away before the attack

struct RaiseRow {
    const char* name;
    uint8_t rival;
    uint8_t warCountdown;
    int32_t gold;
    bool fieldArmyOn;  // rival 1's army 2, rival 2's army 2
    bool secondArmyOn; // rival 1's army 3
    bool raised;       // entry 92 posted
    int32_t goldAfter;
    int16_t archers; // of the army raised (rival 1: army 3 when the band raises it, else army 2)
    uint8_t camp;    // the camp now at the battlefield; 0 none
};

class ReRaising : public ::testing::TestWithParam<RaiseRow> {};

TEST_P(ReRaising, RaisesOnItsCountdownByTheRivalsGold) {
    const RaiseRow& row = GetParam();
    GameState state;
    StartStage13(state);
    state.TurnNumber = 5; // no scripted army
    RivalTestHost host(state);
    // The war phase is called directly, without the frame of the turn, so no countdown moves and
    // no value is clamped before the checks.
    RivalTurn turn{state, host, host.map, Stage13RivalRules()};
    if (row.rival == 1) {
        RivalState<3>& r = state.Rival1;
        r.RivalGold = row.gold;
        r.RivalArmyOn[1] = Bool16::From(row.fieldArmyOn);
        r.RivalArmyOn[2] = Bool16::From(row.secondArmyOn);
        state.Rival1WarCountdown = row.warCountdown;
        PlayRival1War(turn);
        // Camp 3 belongs to rival 1's army 3, at index 2; camp 2 belongs to his army 2, at index
        // 1.
        const std::size_t army = row.camp == 3 ? 2 : 1;
        EXPECT_EQ(r.RivalGold, row.goldAfter);
        // Without a camp at the battlefield there is no army to look at, and the row checks only
        // the gold, the log entry and that no camp is shown.
        if (row.camp != 0) {
            EXPECT_EQ(r.RivalArmyUnits[army].Archer, row.archers);
            EXPECT_TRUE(r.RivalArmyOn[army].isTrue());
            EXPECT_EQ(r.RivalArmyState[army], kRivalArmyOnField);
        }
    } else {
        RivalState<2>& r = state.Rival2;
        r.RivalAlive = Bool16::True();
        r.RivalGold = row.gold;
        r.RivalArmyOn[1] = Bool16::From(row.fieldArmyOn);
        state.Rival2WarCountdown = row.warCountdown;
        PlayRival2War(turn);
        EXPECT_EQ(r.RivalGold, row.goldAfter);
        if (row.camp != 0) {
            EXPECT_EQ(r.RivalArmyUnits[1].Archer, row.archers);
        }
    }
    EXPECT_EQ(host.Lines("log 2 92").size(), row.raised ? 1U : 0U);
    // State and map are checked together, because the state decides later raisings and the picture
    // is what the player sees. Camp 1 is left out of the loop.
    for (uint8_t camp = 2; camp <= 5; ++camp) {
        EXPECT_EQ(EnemyCampShown(state, camp), camp == row.camp) << "camp " << int{camp};
        EXPECT_EQ(host.map.Object(Map(MapControl::EnemyCampImg, camp)).visible, camp == row.camp);
    }
    if (row.camp != 0) {
        // The raised camp has to stand at the battlefield, level with its left edge and 25 above
        // its top.
        const MapRect anchor = host.map.ObjectRect(Map(MapControl::BattleFieldImg));
        const MapRect camp = host.map.ObjectRect(Map(MapControl::EnemyCampImg, row.camp));
        EXPECT_EQ(camp.left, anchor.left);
        EXPECT_EQ(camp.top, anchor.top - 25);
    }
}

// Rival 1 raises at countdown 2 and rival 2 at 3, and each has a row with the other's number where
// nothing happens. At 3000 gold a new army costs 3160 and may leave a debt, 3000 - 3160 = -160,
// while an army still on hand returns free of charge. With both armies on hand the log entry still
// comes, but no camp. The rows at 7999 and 8000 mark the edge between two bands.
INSTANTIATE_TEST_SUITE_P(
    Rivals, ReRaising,
    ::testing::Values(RaiseRow{"Rival1PoorWithoutArmies", 1, 2, 3000, false, false, true, -160, 160, 2},
                      RaiseRow{"Rival1PoorArmy2Returns", 1, 2, 3000, true, false, true, 3000, 0, 2},
                      RaiseRow{"Rival1PoorArmy3Returns", 1, 2, 3000, false, true, true, 3000, 0, 3},
                      RaiseRow{"Rival1PoorBothArmiesNothingChanges", 1, 2, 3000, true, true, true, 3000, 0,
                               0},
                      RaiseRow{"Rival1FirstBand", 1, 2, 7999, true, false, true, 7999 - 4530, 200, 3},
                      RaiseRow{"Rival1SecondBandAt8000", 1, 2, 8000, false, false, true, 150, 450, 3},
                      RaiseRow{"Rival1ThirdBand", 1, 2, 12000, false, false, true, 12000 - 9370, 460, 3},
                      RaiseRow{"Rival1NotAtCountdown3", 1, 3, 12000, false, false, false, 12000, 0, 0},
                      RaiseRow{"Rival2PoorWithoutArmy", 2, 3, 3000, false, false, true, -160, 160, 5},
                      RaiseRow{"Rival2SecondBandAt8000", 2, 3, 8000, false, false, true, 950, 300, 5},
                      RaiseRow{"Rival2NotAtCountdown2", 2, 2, 8000, false, false, false, 8000, 0, 0}),
    [](const ::testing::TestParamInfo<RaiseRow>& param) { return std::string(param.param.name); });

TEST(RivalSiegeLength, FollowsTheBesiegersStrength) {
    // The stronger the besieger, the shorter the siege. The pairs stand on both sides of each
    // step, so 10 still takes six turns and 11 only four, and from 31 on it takes two.
    const std::pair<int32_t, uint8_t> rows[] = {{0, 6}, {10, 6}, {11, 4}, {20, 4}, {21, 3}, {30, 3}, {31, 2}};
    for (const auto& [strength, turns] : rows) EXPECT_EQ(SiegeTurnsFor(strength), turns) << strength;
}

} // namespace
} // namespace thornmere::testing
