// The tournament offer: the prize in steps of 100 within the gold, the cost of 3500 and the prize in 32 bits,
// accepting and refusing.

#include "rivals/Tournament.h"
#include "core/GameState.h"

#include <gtest/gtest.h>

#include <vector>

namespace thornmere {
namespace {

GameState Offer(int32_t gold, int16_t diplomacy = 50) {
    GameState state;
    state.Gold = gold;
    state.Diplomacy = diplomacy;
    return state;
}

// Raises until the first refusal; the prizes reached, and the refusal.
std::pair<std::vector<int16_t>, PrizeRaise> RaiseAll(GameState& state) {
    std::vector<int16_t> prizes;
    for (;;) {
        const PrizeRaise raised = RaiseTournamentPrize(state);
        if (raised != PrizeRaise::Raised) return {prizes, raised};
        prizes.push_back(state.TournamentPrize);
    }
}

TEST(Tournament, PrizeLimitsByGold) {
    struct Row {
        int32_t gold;
        int16_t highest;
        bool accepted;
    };
    for (const Row& row : {Row{4000, 500, true}, Row{4050, 600, false}, Row{3500, 0, true},
                           Row{3000, 0, false}, Row{3601, 200, false}}) {
        GameState state = Offer(row.gold);
        const auto [prizes, refusal] = RaiseAll(state);
        EXPECT_EQ(refusal, PrizeRaise::TooLittleGold) << row.gold;
        EXPECT_EQ(state.TournamentPrize, row.highest) << row.gold;
        EXPECT_EQ(prizes.size(), static_cast<size_t>(row.highest / 100)) << row.gold;
        EXPECT_EQ(AcceptTournament(state), row.accepted) << row.gold;
        if (row.accepted) {
            EXPECT_EQ(state.Gold, row.gold - 3500 - row.highest);
            EXPECT_TRUE(state.TournamentHeld.isTrue());
            EXPECT_EQ(state.Diplomacy, 53);
        } else {
            EXPECT_EQ(state.Gold, row.gold);
            EXPECT_FALSE(state.TournamentHeld.isTrue());
            EXPECT_EQ(state.Diplomacy, 50);
        }
    }
}

TEST(Tournament, LoweringMakesTheOfferAffordable) {
    GameState state = Offer(4050);
    RaiseAll(state);
    ASSERT_EQ(state.TournamentPrize, 600);
    EXPECT_FALSE(AcceptTournament(state));
    EXPECT_TRUE(LowerTournamentPrize(state));
    EXPECT_EQ(state.TournamentPrize, 500);
    EXPECT_TRUE(AcceptTournament(state));
    EXPECT_EQ(state.Gold, 50);
    EXPECT_EQ(state.TournamentPrize, 500); // kept for the end of turn
    // Lowering at 0 does nothing.
    GameState none = Offer(4000);
    EXPECT_FALSE(LowerTournamentPrize(none));
    EXPECT_EQ(none.TournamentPrize, 0);
}

TEST(Tournament, RefusingCostsDiplomacyAndClears) {
    GameState state = Offer(9000, 1);
    RaiseTournamentPrize(state);
    RefuseTournament(state);
    EXPECT_EQ(state.Diplomacy, -1); // the end of turn keeps it at 0 later
    EXPECT_EQ(state.TournamentPrize, 0);
    EXPECT_FALSE(state.TournamentHeld.isTrue());
    EXPECT_EQ(state.Gold, 9000);
}

// With a fortune the prize stops at 32700, and the cost of 36200 is paid in full.
TEST(Tournament, LargePrizesStayWithinTheirFieldAndCostIn32Bits) {
    GameState state = Offer(1000000);
    const auto [prizes, refusal] = RaiseAll(state);
    EXPECT_EQ(refusal, PrizeRaise::AtLimit);
    EXPECT_EQ(state.TournamentPrize, 32700);
    EXPECT_EQ(TournamentCost(state), 36200);
    ASSERT_TRUE(AcceptTournament(state));
    EXPECT_EQ(state.Gold, 1000000 - 36200);
    // Just above 32700 gold the cost no longer fits 16 bits and is still compared right.
    GameState edge = Offer(32800 + 3500);
    RaiseAll(edge);
    EXPECT_EQ(edge.TournamentPrize, 32700);
    EXPECT_TRUE(AcceptTournament(edge));
    EXPECT_EQ(edge.Gold, 100);
}

} // namespace
} // namespace thornmere
