// The battle hand-over's rules: the set-up bytes of three typical battles laid out by hand, the survivors
// written back, and the outcomes that are refused.

#include "battle/BattleModule.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace thornmere {
namespace {

using Bytes = std::vector<uint8_t>;

// Builds expected bytes field by field: a length-prefixed text, Int16 and Int32 little-endian, single bytes.
struct Layout {
    Bytes bytes;
    // The length takes one byte, so a text may have at most 255 characters. An empty text is a
    // single zero byte.
    Layout& Text(std::string_view text) {
        bytes.push_back(static_cast<uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Masking each half also gives the two's complement bytes of a negative value: -13 becomes F3
    // FF.
    Layout& I16(int v) {
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        return *this;
    }
    // The lowest byte comes first: 65280 is 0xFF00 and becomes 00 FF 00 00.
    Layout& I32(int64_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Layout& B(std::initializer_list<int> values) {
        for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Layout& Counts(std::initializer_list<int> counts) {
        for (int c : counts) I16(c);
        return *this;
    }
};

// The common starting point of the tests; each one changes only what its case needs. Values with a
// fraction, such as morale 62.7, are deliberate test input, because the set-up holds whole numbers
// and the rounding shows: 62.7 is handed over as 62.
GameState Stage13() {
    GameState state;
    state.StageNumber = 13;
    state.PlayerAlive = Bool16::True();
    state.ScienceLevel = 6;
    state.Season = 3;
    state.Morale = 62.7F;
    state.ScrollSpeed = 1.0F;
    state.SoundAvailable = Bool16::True();
    state.DisplaySettings.FullDetail = Bool16::True();
    state.DisplaySettings.FadesOff = Bool16::True();
    state.DisplaySettings.AntiAliasing = 1;
    // The volumes -3500 and 0 appear in the set-up as the bytes 65 and 100.
    state.GameOptions.MusicVolume = -3500;
    state.GameOptions.SoundVolume = 0;
    state.GameOptions.MapAnimations = Bool16::True();
    // A fixed seed makes the random draws the same on each run.
    state.Random.Seed(7);
    return state;
}

Bytes Encoded(const BattleSetupFile& setup) {
    // A set-up that cannot be encoded turns into an empty vector, so the comparison fails with a
    // readable difference instead of reading an empty optional.
    return EncodeBattleSetupFile(setup).value_or(Bytes{});
}

TEST(BattleSetupGolden, ArmyCampAgainstOutlaws) {
    GameState state = Stage13();
    ArmyUnits& camp = state.ArmyUnits1;
    // The camp's 30 engineers are split: 24 go into the battle and 6 stay out, remembered in the
    // returned HandedBattle.
    camp.Archer = 100, camp.Helebarder = 50, camp.ClubMan = 30, camp.SwordMan = 20, camp.Cavalry = 10;
    camp.HCavalry = 5, camp.Enginer = 30, camp.LongBow = 7, camp.Warlord = 1, camp.Monk = 2;
    RivalArmyUnits& band = state.NeutralUnits.Force[0];
    // The 9 long bows have no place in the short roster, so they must not turn up in the expected
    // bytes.
    band.ClubMan = 40, band.SwordMan = 25, band.Archer = 15, band.LongBow = 9;

    BattleSetupFile setup;
    const HandedBattle battle = PrepareBattle(state, setup, BattleLaunch{"field2", 0, 2, 0, 1, 2, 1, 37.9F});

    // Unit columns run Archer, Helebarder, ClubMan, SwordMan, TwoHand, Cavalry, HCavalry,
    // Champion, Templar, Paladin, Enginer; a full roster adds LongBow, Warlord and Monk. That
    // makes 14 counts against 11, and the flag just before the counts tells which length follows.
    // The enemy's 37.9 is written as 37.
    const Bytes expected = Layout{}
                               .Text("\\level13\\field2.cbf")
                               .I16(0)                                        // AutoCalcCode: fought
                               .I16(0)                                        // SetupReserved
                               .B({1, 1, 0, 0, 2, 1, 1, 65, 100, 1, 0, 0, 2}) // science .. ArmyCount
                               .Text("First Host")
                               .I32(65280)
                               .B({0})
                               .I16(62)
                               .B({0}) // army 0, full roster
                               .Counts({100, 50, 30, 20, 0, 10, 5, 0, 0, 0, 24, 7, 1, 2})
                               .Text("Viking army")
                               .I32(255)
                               .B({1})
                               .I16(37)
                               .B({1}) // army 1, short roster
                               .Counts({15, 0, 40, 25, 0, 0, 0, 0, 0, 0, 0})
                               .bytes;
    EXPECT_EQ(Encoded(setup), expected);
    EXPECT_EQ(battle.EnginersKeptBack, 6);
    EXPECT_EQ(state.TempArmy.Units.Enginer, 0);
    // The test never set the kind itself; PrepareBattle took it from the launch.
    EXPECT_EQ(state.EnemyKind, 2);
}

TEST(BattleSetupGolden, VillageMilitiaAgainstRivalLord) {
    GameState state = Stage13();
    // Season 2 brings the "_winter" suffix and the 2 in the third byte of the block, while low
    // detail adds "_low" before it.
    state.Season = 2;
    state.DisplaySettings.FullDetail = Bool16::False();
    // Without sound both volume bytes become 0, although the options still hold -3500 and 0.
    state.SoundAvailable = Bool16::False();
    // The militia stands in work slot 0, the same slot that holds the outlaws in the other
    // battles, but here it fights on the player's side as army 0.
    RivalArmyUnits& militia = state.NeutralUnits.Force[0];
    militia.Templar = 70, militia.Paladin = 150;
    RivalArmyUnits& attacker = state.Rival1.RivalArmyUnits[1];
    attacker.Archer = 80, attacker.SwordMan = 60, attacker.Cavalry = 20, attacker.Enginer = 5,
    attacker.LongBow = 9;

    BattleSetupFile setup;
    PrepareBattle(state, setup, BattleLaunch{"village1", 0, 2, 0, 4, 8, 5, 41.0F});

    // The militia uses the short roster, unlike an army camp, so both sides write 11 counts. It
    // still carries the player's morale of 62. The attacker's 9 long bows are left out.
    const Bytes expected = Layout{}
                               .Text("\\level13\\village1_low_winter.cbf")
                               .I16(0)
                               .I16(0)
                               .B({1, 1, 2, 0, 2, 1, 1, 0, 0, 1, 0, 0, 2}) // snow, no sound
                               .Text("")
                               .I32(65280)
                               .B({0})
                               .I16(62)
                               .B({1}) // the militia has no name
                               .Counts({0, 0, 0, 0, 0, 0, 0, 0, 70, 150, 0})
                               .Text("Enemy army") // roster mode 5 names no Vikings
                               .I32(255)
                               .B({1})
                               .I16(41)
                               .B({1})
                               .Counts({80, 0, 0, 60, 0, 20, 0, 0, 0, 0, 5})
                               .bytes;
    EXPECT_EQ(Encoded(setup), expected);
}

TEST(BattleSetupGolden, CastleDefence) {
    GameState state = Stage13();
    // Automatic calculation turns the first number after the path from 0 into 505.
    state.GameOptions.AutoCalc = Bool16::True();
    state.DisplaySettings.FadesOff = Bool16::False();
    state.DisplaySettings.SystemCursor = Bool16::True();
    state.ScrollSpeed = 0.5F;
    state.ScienceLevel = 5;
    ArmyUnits& camp = state.ArmyUnits2;
    // In this defence the 10 engineers go in undivided, in contrast to the field battle, where 6
    // of 30 stayed out.
    camp.SwordMan = 300, camp.Paladin = 40, camp.Enginer = 10, camp.Monk = 3;
    // Enemy kind 9 picks army 2 of the first rival, as kind 8 picked army 1 in the village battle.
    RivalArmyUnits& besieger = state.Rival1.RivalArmyUnits[2];
    besieger.Helebarder = 120, besieger.TwoHand = 90, besieger.Champion = 12, besieger.Enginer = 17;

    BattleSetupFile setup;
    // The value -12.5 must come out as -13. Together with 37.9 becoming 37, this pins rounding
    // down rather than cutting off the fraction or rounding to the nearest.
    PrepareBattle(state, setup, BattleLaunch{"fort1", 2, 2, 0, 2, 9, 1, -12.5F});

    const Bytes expected = Layout{}
                               .Text("\\level13\\fort1.cbf")
                               .I16(505) // computed
                               .I16(0)
                               .B({0, 1, 0, 1, 0, 0, 1, 65, 100, 1, 0, 2, 2}) // defence of the castle
                               .Text("The Lions")
                               .I32(65280)
                               .B({0})
                               .I16(62)
                               .B({0})
                               .Counts({0, 0, 0, 300, 0, 0, 0, 0, 0, 40, 10, 0, 0, 3})
                               .Text("Viking army")
                               .I32(255)
                               .B({1})
                               .I16(-13)
                               .B({1})
                               .Counts({0, 120, 0, 0, 90, 0, 0, 12, 0, 0, 17})
                               .bytes;
    EXPECT_EQ(Encoded(setup), expected);
}

// ---- The outcome

BattleResultFile Outcome(uint8_t won, std::array<int16_t, 14> army0, std::array<int16_t, 14> army1,
                         uint8_t shortEnemy = 1) {
    // Lists shorter than 14 leave the remaining counts at zero, so {50} means 50 archers and
    // nothing else. Army 0 is marked as a full roster, and the enemy as a short one unless the
    // caller says otherwise.
    BattleResultFile outcome;
    outcome.ArmyCount = 2;
    outcome.PlayerWon = won;
    outcome.Armies[0] = {0, army0};
    outcome.Armies[1] = {shortEnemy, army1};
    return outcome;
}

TEST(ReadBattleResult, CampTakesSurvivorsAndKeepsEngineersWhoStayedOut) {
    GameState state = Stage13();
    state.ArmyUnits1.Archer = 100;
    state.ArmyUnits1.Enginer = 30;
    state.ArmyUnits1.Monk = 4;
    state.NeutralUnits.Force[0].ClubMan = 40;
    // Warlords come after the 11 columns of the short roster, so the battle program never hears of
    // these two and its outcome cannot account for them.
    state.NeutralUnits.Force[0].Warlord = 2; // not handed over in a short roster
    BattleSetupFile setup;
    const HandedBattle battle = PrepareBattle(state, setup, BattleLaunch{"field2", 0, 2, 0, 1, 2, 1, 30.0F});

    // Position 10 holds the engineers and position 13 the monks, so the camp returns with 60
    // archers, 20 engineers and 3 monks. The band returns with 11 club men at position 2.
    const auto outcome = Outcome(1, {60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 3}, {0, 0, 11});
    // The check comes first and stops the test on failure, since the write-back below relies on an
    // outcome that fits the battle.
    ASSERT_EQ(CheckBattleResult({BattleFileState::Ok, outcome}, battle), BattleResultCheck::Ok);
    ReadBattleResult(state, outcome, battle);
    EXPECT_EQ(state.ArmyUnits1.Archer, 60);
    EXPECT_EQ(state.ArmyUnits1.Enginer, 26); // 20 survivors of the 24, and the 6 who stayed out
    EXPECT_EQ(state.ArmyUnits1.Monk, 3);
    // 60 archers, 26 engineers and 3 monks: the size is counted anew with the engineers who stayed
    // out.
    EXPECT_EQ(state.ArmySize1, 89);
    // The win adds 15 to the morale of 62.7. The fraction survives because only the copy in the
    // set-up was rounded.
    EXPECT_FLOAT_EQ(state.Morale, 77.7F);
    // Outlaw band 2 keeps its survivors and the Warlords it never sent; the work slot is empty.
    EXPECT_EQ(state.NeutralUnits.Force[2].ClubMan, 11);
    // The survivors go to the slot of the band's kind, not back to work slot 0, and the units that
    // were not sent have to move along with them.
    EXPECT_EQ(state.NeutralUnits.Force[2].Warlord, 2);
    // The work slot has to be empty afterwards, or the next band placed there could inherit these
    // units.
    EXPECT_EQ(state.NeutralUnits.Force[0], RivalArmyUnits{});
}

TEST(ReadBattleResult, MilitiaGetsNothingBackWhileTheRivalMoraleMoves) {
    GameState state = Stage13();
    state.NeutralUnits.Force[0].Paladin = 150;
    state.Rival1.RivalArmyUnits[1].Archer = 80;
    state.Rival1.RivalArmyUnits[1].LongBow = 9;
    state.Rival1.RivalMorale = 40;
    BattleSetupFile setup;
    const HandedBattle battle =
        PrepareBattle(state, setup, BattleLaunch{"village1", 0, 2, 0, 4, 8, 5, 40.0F});
    // The player's side won without survivors, and the rival keeps 30 of his 80 archers.
    const auto outcome = Outcome(1, {}, {30});
    ReadBattleResult(state, outcome, battle);
    // A win by the militia leaves the player's morale alone, whereas the camp's win raised it.
    EXPECT_FLOAT_EQ(state.Morale, 62.7F);
    EXPECT_EQ(state.Rival1.RivalArmyUnits[1].Archer, 30);
    EXPECT_EQ(state.Rival1.RivalArmyUnits[1].LongBow, 9); // not handed over: kept
    // The lost battle costs the rival 15 points, from 40 down to 25.
    EXPECT_FLOAT_EQ(state.Rival1.RivalMorale, 25);
}

TEST(CheckBattleResult, RefusesOutcomesThatDoNotFitTheBattle) {
    GameState state = Stage13();
    state.ArmyUnits1.Archer = 100;
    state.NeutralUnits.Force[0].ClubMan = 40;
    BattleSetupFile setup;
    const HandedBattle battle = PrepareBattle(state, setup, BattleLaunch{"field2", 0, 2, 0, 1, 1, 1, 30.0F});
    // The outcome that fits is a lost battle, so defeat alone is no ground for refusal. The three
    // altered copies each differ from it in one value, which ties each refusal to a single cause.
    const auto fine = Outcome(0, {50}, {0, 0, 30});
    BattleResultFile oneArmy = fine;
    oneArmy.ArmyCount = 1;
    BattleResultFile negative = fine;
    // A negative count needs its own check: -1 is below the 40 club men sent, so a comparison with
    // the number sent would let it pass.
    negative.Armies[1].UnitCounts[2] = -1;
    BattleResultFile grown = fine;
    // One more than the 100 archers sent, the smallest growth that must be refused.
    grown.Armies[0].UnitCounts[0] = 101;

    const struct {
        BattleFileRead<BattleResultFile> read;
        BattleResultCheck check;
    } rows[] = {
        {{BattleFileState::Ok, fine}, BattleResultCheck::Ok},
        {{BattleFileState::Missing, {}}, BattleResultCheck::Missing},
        {{BattleFileState::Short, {}}, BattleResultCheck::Short},
        {{BattleFileState::Invalid, {}}, BattleResultCheck::Invalid},
        {{BattleFileState::Ok, oneArmy}, BattleResultCheck::TooFewArmies},
        {{BattleFileState::Ok, negative}, BattleResultCheck::NegativeCount},
        {{BattleFileState::Ok, grown}, BattleResultCheck::MoreSurvivors},
    };
    for (const auto& row : rows) EXPECT_EQ(CheckBattleResult(row.read, battle), row.check);
}

TEST(TakeBattleMove, MovesNeverFallBelowZero) {
    // Army 2 spends a move of MovesLeft2: 3 becomes 2, and 1 becomes 0 with the no-moves flag set.
    // Starting from 0 it must stay 0, since an unsigned byte would wrap to 255. Army 4 leaves this
    // counter at 2 and shows another name entry.
    const struct {
        uint8_t army;
        uint8_t moves;
        uint8_t after;
        bool noMoves;
        int16_t entry;
    } rows[] = {{2, 3, 2, false, 113}, {2, 1, 0, true, 113}, {2, 0, 0, true, 113}, {4, 2, 2, false, 115}};
    for (const auto& row : rows) {
        GameState state = Stage13();
        state.SelectedArmy = row.army;
        state.MovesLeft2 = row.moves;
        state.ArmyUnits2.Archer = 5;
        const ResultsPanel panel = TakeBattleMove(state);
        EXPECT_EQ(state.MovesLeft2, row.after);
        EXPECT_EQ(panel.ArmyNameEntry, row.entry);
        EXPECT_EQ(panel.NoMovesLeft, row.noMoves);
        // The panel shows 62.7 as 62, rounded down as in the set-up.
        EXPECT_EQ(panel.Morale, 62);
    }
}

TEST(DrawPlunder, OnlyAClearWinPays) {
    // The value 2 is neither the 0 of a defeat nor the 1 of a win, and it must pay nothing, so a
    // test for "not zero" would be wrong in DrawPlunder.
    for (uint8_t won : {0, 1, 2}) {
        // A fresh state for each round keeps crops from one draw out of the next, so the stock can
        // be compared directly with the plunder.
        GameState state = Stage13();
        const Plunder plunder = DrawPlunder(state, won);
        EXPECT_EQ(plunder.Drawn, won == 1);
        EXPECT_EQ(state.Crops, plunder.Crops);
        // Without a draw there are no amounts to hold against the ranges below, whose lower bounds
        // are all above zero.
        if (won != 1) continue;
        // Both ends count as valid: crops can take 500 values, from 300 to 799, and cattle 30
        // values, from 10 to 39.
        EXPECT_TRUE(plunder.Crops >= 300 && plunder.Crops <= 799);
        EXPECT_TRUE(plunder.Cattle >= 10 && plunder.Cattle <= 39);
        for (int32_t v : {plunder.Wood, plunder.Stone, plunder.Ore}) EXPECT_TRUE(v >= 100 && v <= 399);
    }
}

} // namespace
} // namespace thornmere
