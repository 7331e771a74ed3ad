/*
 * Checks how a battle set-up is turned into a result, from the bare computation up to the files in
 * a game folder. Set-ups built in memory go through FightBattle, where one parameterised test
 * holds rules that fit any battle and single tests pin the edge cases. The last part writes a
 * set-up into a temporary folder, lets RunBattle work on it with a counting callback in place of
 * the player, and reads back the status and result files.
 */
#include "BattleStandIn.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numeric>

namespace thornmere::standin {
namespace {

// Fills the sword and archer slots with `men` each, so Army(0, 300) hands over 300 + 300 + 10
// monks = 610. With shortRoster 1 the monk slot is left alone.
BattleArmy Army(uint8_t team, int16_t men, int16_t morale = 50, uint8_t shortRoster = 0) {
    BattleArmy army;
    army.Team = team;
    army.Morale = morale;
    army.ShortRoster = shortRoster;
    army.UnitCounts[static_cast<std::size_t>(UnitSlot::SwordMan)] = men;
    army.UnitCounts[static_cast<std::size_t>(UnitSlot::Archer)] = men;
    if (shortRoster != 1) army.UnitCounts[static_cast<std::size_t>(UnitSlot::Monk)] = 10;
    return army;
}

// The index is not checked: the list must not hold more armies than setup.Armies has room for.
BattleSetupFile MakeSetup(std::initializer_list<BattleArmy> armies) {
    BattleSetupFile setup;
    setup.BattlefieldPath = "\\level13\\field2.cbf";
    setup.ArmyCount = static_cast<uint8_t>(armies.size());
    std::size_t i = 0;
    for (const BattleArmy& army : armies) setup.Armies[i++] = army;
    return setup;
}

// The initial 0 makes the sum an int; an army of 30000 per slot comes to 60010, more than an
// int16_t holds.
int Men(const std::array<int16_t, UnitSlotCount>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// An empty `chosen` leaves the decision to the armies' strength.
struct FightCase {
    const char* name;
    BattleSetupFile setup;
    std::optional<BattleOutcome> chosen;
    bool playerWins;
};

// GoogleTest finds this by argument-dependent lookup and names the row in a failure instead of
// dumping the struct's bytes.
void PrintTo(const FightCase& c, std::ostream* os) {
    *os << c.name;
}

class FightBattleTest : public ::testing::TestWithParam<FightCase> {};

// Whoever wins, the survivors and the losses add up to the men handed over, and the losing side loses more.
TEST_P(FightBattleTest, DecidesAndCountsTheLosses) {
    const FightCase& c = GetParam();
    const BattleResultFile result = FightBattle(c.setup, c.chosen);

    EXPECT_EQ(result.PlayerWon, c.playerWins ? 1 : 0);
    ASSERT_EQ(result.ArmyCount, c.setup.ArmyCount);
    int playerMen = 0;
    int enemyMen = 0;
    int playerLeft = 0;
    int enemyLeft = 0;
    for (int i = 0; i < c.setup.ArmyCount; ++i) {
        const auto& army = c.setup.Armies[static_cast<std::size_t>(i)];
        const auto& survivors = result.Armies[static_cast<std::size_t>(i)];
        EXPECT_EQ(survivors.ShortRoster, army.ShortRoster);
        // Compared slot by slot, since the sums alone would not show one unit growing at another's
        // cost.
        for (std::size_t s = 0; s < UnitSlotCount; ++s) {
            EXPECT_GE(survivors.UnitCounts[s], 0);
            EXPECT_LE(survivors.UnitCounts[s], army.UnitCounts[s]);
        }
        (OnPlayersSide(c.setup, i) ? playerMen : enemyMen) += Men(army.UnitCounts);
        (OnPlayersSide(c.setup, i) ? playerLeft : enemyLeft) += Men(survivors.UnitCounts);
    }
    // These differences are ints while the result's losses are capped at 32767, so each row must
    // keep a side's losses within that.
    EXPECT_EQ(result.PlayerLosses, playerMen - playerLeft);
    EXPECT_EQ(result.EnemyLosses, enemyMen - enemyLeft);
    // The factor 1.0 forces a floating-point division; in integers any partial loss would come out
    // as 0.
    const double playerShare = playerMen > 0 ? 1.0 * result.PlayerLosses / playerMen : 0;
    const double enemyShare = enemyMen > 0 ? 1.0 * result.EnemyLosses / enemyMen : 0;
    // With one side empty both shares can be 0, and 0 < 0 would contradict the win expected of a
    // lone army.
    if (enemyMen > 0 && playerMen > 0) {
        EXPECT_EQ(playerShare < enemyShare, c.playerWins);
    }

    // What the stand-in writes is what a stage program can read.
    const auto bytes = EncodeBattleResultFile(result);
    // Must stop the test here, as the bytes are dereferenced next.
    ASSERT_TRUE(bytes);
    const auto decoded = DecodeBattleResultFile(*bytes);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.record, result);
}

// In the ally row team 0 fields 210 + 210 = 420 men against 310 + 30 = 340; the first army's 210
// alone would be the fewer. The row names become test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Battles, FightBattleTest,
    ::testing::Values(
        FightCase{"StrongerPlayerWins", MakeSetup({Army(0, 300), Army(1, 100)}), std::nullopt, true},
        FightCase{"WeakerPlayerLoses", MakeSetup({Army(0, 100), Army(1, 300)}), std::nullopt, false},
        FightCase{"ATieIsLost", MakeSetup({Army(0, 100), Army(1, 100)}), std::nullopt, false},
        FightCase{"MoraleWeighs", MakeSetup({Army(0, 100, 100), Army(1, 110, 0)}), std::nullopt, true},
        FightCase{"AllyOnThePlayersTeamCounts",
                  MakeSetup({Army(0, 100), Army(1, 150), Army(0, 100), Army(3, 10)}), std::nullopt, true},
        FightCase{"ChosenWinOverAStrongerEnemy", MakeSetup({Army(0, 50), Army(1, 500)}), BattleOutcome::Win,
                  true},
        FightCase{"ChosenLoss", MakeSetup({Army(0, 500), Army(1, 50)}), BattleOutcome::Lose, false},
        FightCase{"ShortRosters", MakeSetup({Army(0, 300, 50, 1), Army(1, 100, 50, 1)}), std::nullopt, true},
        FightCase{"ALoneArmy", MakeSetup({Army(0, 100)}), std::nullopt, true}),
    [](const auto& row) { return std::string(row.param.name); });

// A count below 0 is no one: it neither fights nor comes back below 0.
TEST(FightBattle, NegativeCountsFightAsNone) {
    // The short roster matters: otherwise 10 monks would stand against the player and there would
    // be a real fight.
    const BattleResultFile result = FightBattle(MakeSetup({Army(0, 100), Army(1, -50, 50, 1)}), std::nullopt);
    EXPECT_EQ(result.PlayerWon, 1);
    EXPECT_EQ(result.PlayerLosses, 0);
    EXPECT_EQ(result.Armies[1].UnitCounts[static_cast<std::size_t>(UnitSlot::Archer)], 0);
}

// The parameterised test only asks that losses match the survivors, which a winner with needless
// losses would also pass.
TEST(FightBattle, ALoneArmyThatWinsLosesNoOne) {
    const BattleResultFile result = FightBattle(MakeSetup({Army(0, 100)}), std::nullopt);
    EXPECT_EQ(result.PlayerLosses, 0);
}

// The enemy hands over 3 x 64010 = 192030 men against 60010, so the win has to be chosen.
TEST(FightBattle, LossesBeyondTheFieldWidthAreCapped) {
    const BattleResultFile result = FightBattle(
        MakeSetup({Army(0, 30000), Army(1, 32000), Army(1, 32000), Army(1, 32000)}), BattleOutcome::Win);
    EXPECT_EQ(result.EnemyLosses, 32767);
}

TEST(ParseBattleOutcome, TakesWinOrLoseInAnyCase) {
    EXPECT_EQ(ParseBattleOutcome("win"), BattleOutcome::Win);
    EXPECT_EQ(ParseBattleOutcome("WIN"), BattleOutcome::Win);
    EXPECT_EQ(ParseBattleOutcome("Lose"), BattleOutcome::Lose);
    // The whole text must match: neither a longer word nor a leading space is accepted.
    for (const char* other : {"", "draw", "wins", " win"}) EXPECT_FALSE(ParseBattleOutcome(other)) << other;
}

struct AskCase {
    const char* name;
    bool computed;
    bool shortForm;
    std::optional<BattleOutcome> given;
    bool asks;
    int playerWon; // of the outcome written for a set-up with armies
};

void PrintTo(const AskCase& c, std::ostream* os) {
    *os << c.name;
}

class RunBattleAsking : public ::testing::TestWithParam<AskCase> {};

// The player is asked only when the set-up wants a fought battle and no outcome is given; the answer decides.
TEST_P(RunBattleAsking, AsksOnlyForAFoughtBattleWithoutAGivenOutcome) {
    const AskCase& c = GetParam();
    // A fresh folder for each row, so a missing result file cannot be hidden by one left from
    // another row.
    QTemporaryDir dir;
    const GameFolder folder(QFile::encodeName(dir.path()).toStdString());
    const int16_t code = c.computed ? ComputedBattleCode : 0;
    if (c.shortForm) {
        ASSERT_TRUE(WriteShortBattleSetupFile(folder, {.AutoCalcCode = code}));
    } else {
        BattleSetupFile setup = MakeSetup({Army(0, 300), Army(1, 100)});
        setup.AutoCalcCode = code;
        ASSERT_TRUE(WriteBattleSetupFile(folder, setup));
    }

    int asked = 0;
    const auto ask = [&](const std::string&) {
        ++asked;
        // The opposite of what strength gives (610 men against 210), so a lost battle shows that
        // the answer was used.
        return BattleOutcome::Lose;
    };
    EXPECT_EQ(RunBattle(folder, c.given, ask), BattleRun::Fought);

    EXPECT_EQ(asked, c.asks ? 1 : 0);
    EXPECT_EQ(ReadBattleStatusFile(folder).record.BattleStatus, 2);
    const auto result = ReadBattleResultFile(folder);
    EXPECT_EQ(result.state, c.shortForm ? BattleFileState::Missing : BattleFileState::Ok);
    if (!c.shortForm) {
        EXPECT_EQ(result.record.PlayerWon, c.playerWon);
    }
}

// ComputedIgnoresTheGivenOutcome expects a win although a loss is given. The short rows' last
// value is not compared, as they leave no result file.
INSTANTIATE_TEST_SUITE_P(SetUps, RunBattleAsking,
                         // The player's army is the stronger one; the player answers "lose" when asked.
                         ::testing::Values(AskCase{"Fought", false, false, std::nullopt, true, 0},
                                           AskCase{"Computed", true, false, std::nullopt, false, 1},
                                           AskCase{"ComputedIgnoresTheGivenOutcome", true, false,
                                                   BattleOutcome::Lose, false, 1},
                                           AskCase{"Given", false, false, BattleOutcome::Lose, false, 0},
                                           AskCase{"ShortFought", false, true, std::nullopt, true, 0},
                                           AskCase{"ShortComputed", true, true, std::nullopt, false, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace thornmere::standin
