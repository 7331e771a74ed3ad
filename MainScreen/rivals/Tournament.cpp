/*
 * Keeps the tournament offer in the game state: raising and lowering change only the prize, and
 * the cost is derived from it on demand, so accepting charges the current prize.
 */
#include "rivals/Tournament.h"

#include "core/GameState.h"

namespace thornmere {

int32_t TournamentCost(const GameState& state) {
    return kTournamentBaseCost + state.TournamentPrize;
}

PrizeRaise RaiseTournamentPrize(GameState& state) {
    // With 3650 gold, prizes 0 and 100 are below 150 and go up; at 200 the cost is 3700 and the
    // next raise is refused.
    if (int64_t{state.TournamentPrize} >= int64_t{state.Gold} - kTournamentBaseCost)
        return PrizeRaise::TooLittleGold;
    // Tested before adding, since 32700 + 100 would not fit 16 bits.
    if (state.TournamentPrize > kTournamentPrizeLimit - kTournamentPrizeStep) return PrizeRaise::AtLimit;
    state.TournamentPrize = static_cast<int16_t>(state.TournamentPrize + kTournamentPrizeStep);
    return PrizeRaise::Raised;
}

bool LowerTournamentPrize(GameState& state) {
    if (state.TournamentPrize <= 0) return false;
    state.TournamentPrize = static_cast<int16_t>(state.TournamentPrize - kTournamentPrizeStep);
    return true;
}

bool AcceptTournament(GameState& state) {
    const int32_t cost = TournamentCost(state);
    if (state.Gold < cost) return false;
    state.Diplomacy = static_cast<int16_t>(state.Diplomacy + 3);
    state.Gold -= cost;
    state.TournamentHeld = Bool16::True();
    return true;
}

void RefuseTournament(GameState& state) {
    state.Diplomacy = static_cast<int16_t>(state.Diplomacy - 2);
    state.TournamentHeld = Bool16::False();
    state.TournamentPrize = 0;
}

} // namespace thornmere
