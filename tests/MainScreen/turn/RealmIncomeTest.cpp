// Research, guard training, the tournament, the thieves' guild, fortification income and county trade.
#include "turn/RealmIncome.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using testing::RecordingTurnHost;

// A counter at 1 only drops to 0 on the first call, with nothing gained or logged. The next call
// finds the 0 and completes the research, so it ends one turn later than the counter suggests.
TEST(Research, CountsDownAndCompletesAtTheTurnThatFindsZero) {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    state.ResearchTurns = 1;
    state.ScienceLevel = 3;
    RecordingTurnHost host(state);
    AdvanceResearch(state, host);
    EXPECT_EQ(state.ResearchTurns, 0);
    EXPECT_EQ(state.ScienceLevel, 3);
    EXPECT_TRUE(host.Trace.empty());

    // The crop gain is taken from the level just reached, not the one left behind: 4 x 250 = 1000.
    // Completion also puts the counter at 200.
    AdvanceResearch(state, host);
    EXPECT_EQ(state.ResearchTurns, 200);
    EXPECT_EQ(state.ScienceLevel, 4);
    EXPECT_EQ(state.People, 300);
    EXPECT_EQ(state.Crops, 1000);
    EXPECT_EQ(state.Cattle, 52);
    EXPECT_EQ(state.Happiness, 12);
    EXPECT_EQ(state.Health, 6);
    EXPECT_EQ(state.ArmouryStock.EnginerStock, 4);
    EXPECT_EQ(state.ArmouryStock.WarlordStock, 0);
    EXPECT_EQ(state.RulesTable.SmithItems[kBowRow].BatchSize, 32);
    EXPECT_EQ(state.RulesTable.SmithItems[kMaceRow].BatchSize, 11);
    EXPECT_EQ(state.RulesTable.SmithItems[kCrossRow].BatchSize, 1);
    EXPECT_EQ(host.Lines("log"), (std::vector<std::string>{"log 1 69"}));

    // A counter of 200 means that no research is running, so this call must not raise the level
    // again.
    state.ResearchTurns = 200;
    AdvanceResearch(state, host);
    EXPECT_EQ(state.ScienceLevel, 4);
}

TEST(Research, TheTenthLevelBringsAWarlord) {
    // Each pair holds the level before completion. Going from 8 to 9 brings no warlord, while
    // reaching 10 or 21 brings one, so the condition is a lower bound and not a match on level 10
    // alone.
    for (const auto& [level, warlords] : std::vector<std::pair<uint8_t, int>>{{8, 0}, {9, 1}, {20, 1}}) {
        GameState state;
        state.ScienceLevel = level;
        state.ResearchTurns = 0;
        RecordingTurnHost host(state);
        AdvanceResearch(state, host);
        EXPECT_EQ(state.ArmouryStock.WarlordStock, warlords) << "from level " << int{level};
    }
}

// Level 131 gives 131 x 250 = 32750, which still fits a signed 16-bit value. Level 132 gives
// 33000, which wraps to -32536, so the second completion lowers the crops from 32750 to 214.
// Computing the product in a wider type would break this expectation.
TEST(Research, TheCropGainIsA16BitProduct) {
    GameState state;
    state.ScienceLevel = 130;
    state.ResearchTurns = 0;
    RecordingTurnHost host(state);
    AdvanceResearch(state, host);
    EXPECT_EQ(state.Crops, 32750);
    state.ScienceLevel = 131;
    state.ResearchTurns = 0;
    AdvanceResearch(state, host);
    EXPECT_EQ(state.Crops, 32750 + (132 * 250 - 65536));
}

// The counter works as in research: the first call uses up the 1, the second finds 0 and adds the
// guard, and the reset to 200 makes the third call do nothing. The single log line confirms that
// the guard joins once.
TEST(GuardTraining, AGuardJoinsTwoTurnsAfterTheCounterShowsOne) {
    GameState state;
    state.GuardTraining = 1;
    state.Guards = 2;
    RecordingTurnHost host(state);
    TrainCastleGuard(state, host);
    EXPECT_EQ(state.Guards, 2);
    TrainCastleGuard(state, host);
    EXPECT_EQ(state.Guards, 3);
    EXPECT_EQ(state.Nobility, 2);
    EXPECT_EQ(state.GuardTraining, 200);
    TrainCastleGuard(state, host);
    EXPECT_EQ(state.Guards, 3);
    EXPECT_EQ(host.Lines("log"), (std::vector<std::string>{"log 2 70"}));
}

// Draw is the value forced on the random generator, and Prize is the stake set before the
// decision. Gold starts at 1000 and nobility at 50 in each row.
struct TournamentRow {
    int32_t Draw;
    int16_t Prize;
    int32_t GoldAfter;
    int16_t NobilityAfter;
    const char* Result;
};

class Tournament : public ::testing::TestWithParam<TournamentRow> {};

TEST_P(Tournament, IsDecidedByOneDrawAfterAReseed) {
    const TournamentRow& row = GetParam();
    GameState state;
    testing::MakeRepeatable(state, 5);
    state.TournamentHeld = Bool16::True();
    state.TournamentPrize = row.Prize;
    state.Gold = 1000;
    state.Nobility = 50;
    state.Morale = 10.0F;
    // The tournament reseeds the generator before drawing, so fixing the current seed is not
    // enough. The helper arranges the state so that the draw after the reseed, in the range 100 to
    // 199, gives the row's value.
    testing::SeedForDrawAfterReseed(state, 100, 100, row.Draw);
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    DecideTournament(state, host);
    EXPECT_EQ(state.Gold, row.GoldAfter);
    EXPECT_EQ(state.Nobility, row.NobilityAfter);
    // Happiness gains 20 and morale gains 5 whether the tournament is won or lost. The held flag
    // and the prize are cleared in both cases, so one tournament is not decided twice.
    EXPECT_EQ(state.Happiness, 20);
    EXPECT_FLOAT_EQ(state.Morale, 15.0F);
    EXPECT_FALSE(state.TournamentHeld.isSet());
    EXPECT_EQ(state.TournamentPrize, 0);
    EXPECT_EQ(host.Trace, (std::vector<std::string>{"FromTourLbl +20", "log 1 74", row.Result}));
}

// A draw of 149 loses and 150 wins. Winning adds three times the prize, so 1000 + 3 x 500 = 2500,
// and 2 nobility; losing costs 2 nobility but takes no gold here. The bound 10922 is the largest
// stake whose triple, 32766, fits 16 signed bits.
INSTANTIATE_TEST_SUITE_P(Outcomes, Tournament,
                         ::testing::Values(TournamentRow{149, 500, 1000, 48, "log 1 76"},
                                           TournamentRow{150, 500, 2500, 52, "log 1 75"},
                                           TournamentRow{199, 0, 1000, 52, "log 1 75"},
                                           // Three times a stake above 10922 is still a gain.
                                           TournamentRow{150, 20000, 61000, 52, "log 1 75"},
                                           TournamentRow{150, 32700, 99100, 52, "log 1 75"}));

// An unchanged generator state proves that neither the reseed nor the draw takes place, so a turn
// without a tournament does not shift later random results.
TEST(Tournament, NotHeldDrawsNothing) {
    GameState state;
    testing::MakeRepeatable(state, 5);
    const uint32_t before = state.Random.State();
    RecordingTurnHost host(state);
    DecideTournament(state, host);
    EXPECT_EQ(state.Random.State(), before);
    EXPECT_TRUE(host.Trace.empty());
}

TEST(Tournament, WithSevenLinesTheOutcomeLineIsDropped) {
    GameState state;
    testing::MakeRepeatable(state, 5);
    state.TournamentHeld = Bool16::True();
    // The log holds eight lines. With seven present, the announcement takes index 7 and fills it,
    // and the win or loss line that follows has no room.
    state.MessageLog.MessageCount1 = 7;
    RecordingTurnHost host(state);
    DecideTournament(state, host);
    EXPECT_EQ(state.MessageLog.MessageCount1, 8);
    EXPECT_EQ(state.MessageLog.MsgLbl[7], CampaignText(74));
}

struct GuildRow {
    uint8_t Turn;
    bool Redrawn;
    bool Lost;
};

class ThievesGuild : public ::testing::TestWithParam<GuildRow> {};

TEST_P(ThievesGuild, RedrawsOnEvenTurnsAndIsLostOnTurnsDivisibleBy9) {
    const GuildRow& row = GetParam();
    GameState state;
    testing::MakeRepeatable(state, 9);
    state.TurnNumber = row.Turn;
    state.BuiltFlags[4] = Bool16::True();
    // These values lie outside the drawn range of 100 to 199, so a redraw cannot be mistaken for
    // the old income.
    state.GuildIncome = {1, 2, 3, 4};
    // The copy must be taken before the calls. It then repeats the same reseed and four draws from
    // the same starting state, which gives the expected bonuses without fixed numbers.
    VbRandom replay = state.Random;
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    DrawThievesBonus(state, host);
    LoseThievesGuild(state, host);

    std::vector<std::string> expected;
    if (row.Redrawn) {
        replay.Randomize();
        std::array<uint8_t, 4> drawn{};
        for (auto& bonus : drawn) bonus = static_cast<uint8_t>(replay.Draw(100, 100));
        EXPECT_EQ(state.GuildIncome, drawn);
        for (const uint8_t bonus : state.GuildIncome) {
            EXPECT_GE(bonus, 100);
            EXPECT_LE(bonus, 199);
        }
        expected.emplace_back("log 1 81");
    } else {
        EXPECT_EQ(state.GuildIncome, (std::array<uint8_t, 4>{1, 2, 3, 4}));
    }
    if (row.Lost) expected.emplace_back("log 1 82");
    EXPECT_EQ(state.BuiltFlags[4].isSet(), !row.Lost);
    EXPECT_EQ(host.Trace, expected);
}

// Turn 18 is both even and divisible by 9, so the bonus is drawn first and the guild is lost
// afterwards. Turns 9 and 27 are odd and show a loss without a redraw.
INSTANTIATE_TEST_SUITE_P(Turns, ThievesGuild,
                         ::testing::Values(GuildRow{4, true, false}, GuildRow{5, false, false},
                                           GuildRow{9, false, true}, GuildRow{18, true, true},
                                           GuildRow{27, false, true}));

// Turn 18 would trigger both calls if the guild stood, so the unchanged income and empty trace
// show that each of them depends on the built flag.
TEST(ThievesGuild, WithoutTheGuildNothingHappens) {
    GameState state;
    state.TurnNumber = 18;
    state.GuildIncome = {150, 150, 150, 150};
    RecordingTurnHost host(state);
    DrawThievesBonus(state, host);
    LoseThievesGuild(state, host);
    EXPECT_EQ(state.GuildIncome[0], 150);
    EXPECT_TRUE(host.Trace.empty());
}

struct FortRow {
    std::size_t Flag; // BuiltFlags entry
    int32_t People;
    int32_t GoldChange;
    int16_t NobilityChange;
};

class FortificationIncome : public ::testing::TestWithParam<FortRow> {};

TEST_P(FortificationIncome, ByTheLevelReached) {
    const FortRow& row = GetParam();
    GameState state;
    state.BuiltFlags[row.Flag] = Bool16::True();
    state.People = row.People;
    state.Gold = 10000;
    CollectFortificationIncome(state);
    EXPECT_EQ(state.Gold, 10000 + row.GoldChange);
    EXPECT_EQ(state.Nobility, row.NobilityChange);
}

// With 3210 people, entry 5 pays 2 percent (64.2, kept as 64), entry 6 pays 5, entry 7 pays 6 and
// entry 9 pays 8, while entry 8 costs 10. Entry 4 is the thieves' guild and pays nothing here. For
// -49 people, 2 percent is -0.98, which becomes -1 and not 0.
INSTANTIATE_TEST_SUITE_P(Levels, FortificationIncome,
                         ::testing::Values(FortRow{5, 3210, 64, 0}, FortRow{5, 49, 0, 0},
                                           FortRow{6, 3210, 160, 0}, FortRow{7, 3210, 192, 1},
                                           FortRow{8, 3210, -321, 0}, FortRow{9, 3210, 256, 2},
                                           FortRow{4, 3210, 0, 0},
                                           // People below zero before the bounds: rounded down.
                                           FortRow{5, -49, -1, 0}));

// Goods are numbered 1 wood, 2 stone and 3 ore, and 0 means no good on that side. The selling
// share applies to the realm's own stock, the buying share to the county stock.
struct TradeRow {
    uint8_t Sold, SellPercent, Bought, BuyPercent;
    int32_t Gold, Wood, Stone, Ore; // after
};

class CountyTrade : public ::testing::TestWithParam<TradeRow> {};

TEST_P(CountyTrade, SellsThenBuysByTheAgreement) {
    const TradeRow& row = GetParam();
    GameState state;
    // Diplomacy equal to the threshold is enough for trade; only a lower value ends the agreement.
    state.TradeDiplomacyThreshold = 80;
    state.Diplomacy = 80;
    state.TradeGoodSold = row.Sold;
    state.TradeSellPercent = row.SellPercent;
    state.TradeGoodBought = row.Bought;
    state.TradeBuyPercent = row.BuyPercent;
    state.Gold = 100;
    state.Wood = 470;
    state.Stone = 1000;
    state.Ore = 500;
    state.CountyStock = {6000, 4000, 1000};
    state.TradeBreakShown = Bool16::True();
    RecordingTurnHost host(state);
    TradeWithCounties(state, host);
    EXPECT_EQ(state.Gold, row.Gold);
    EXPECT_EQ(state.Wood, row.Wood);
    EXPECT_EQ(state.Stone, row.Stone);
    EXPECT_EQ(state.Ore, row.Ore);
    EXPECT_FALSE(state.TradeBreakShown.isSet());
    EXPECT_TRUE(host.Trace.empty());
}

// In the third row, 30 percent of 1000 stone brings 162 gold, then 20 percent of the counties'
// 6000 wood adds 1200 and costs 1000. Gold ends at -738, so a purchase is not limited by the gold
// at hand.
INSTANTIATE_TEST_SUITE_P(
    Agreements, CountyTrade,
    ::testing::Values(TradeRow{1, 100, 0, 0, 300, 0, 1000, 500},    // wood 470 at 100 %: + 200 gold
                      TradeRow{0, 100, 3, 10, -42, 470, 1000, 600}, // ore 1000 offered at 10 %: - 142, + 100
                      TradeRow{2, 30, 1, 20, 100 + 162 - 1000, 1670, 700, 500},
                      TradeRow{3, 50, 2, 0, 100 + 200, 470, 1000, 250},
                      TradeRow{1, 0, 1, 0, 100, 470, 1000, 500})); // shares of 0 trade nothing

TEST(CountyTrade, BelowTheThresholdTheAgreementLapsesOnceToWood) {
    GameState state;
    state.TradeDiplomacyThreshold = 95;
    state.Diplomacy = 94;
    state.TradeGoodSold = 3;
    state.TradeGoodBought = 2;
    state.TradeSellPercent = 40;
    state.TradeBuyPercent = 20;
    state.Ore = 1000;
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    TradeWithCounties(state, host);
    // The second call finds the break already reported and stays silent. Both goods have gone back
    // to 1 while the percentages are kept, and the unchanged ore shows that nothing was sold on
    // the lapsing turn.
    TradeWithCounties(state, host);
    EXPECT_EQ(state.TradeGoodSold, 1);
    EXPECT_EQ(state.TradeGoodBought, 1);
    EXPECT_EQ(state.TradeSellPercent, 40);
    EXPECT_EQ(state.TradeBuyPercent, 20);
    EXPECT_EQ(state.Ore, 1000);
    EXPECT_EQ(host.Trace, (std::vector<std::string>{"log 1 87"}));

    state.Diplomacy = 95; // recovers: trade resumes and a later lapse is told again
    TradeWithCounties(state, host);
    state.Diplomacy = 10;
    TradeWithCounties(state, host);
    EXPECT_EQ(host.Lines("log").size(), 2U);
}

} // namespace
} // namespace thornmere
