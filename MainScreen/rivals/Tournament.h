#pragma once
// The tournament offered every eleventh turn: it costs 3500 gold and the prize, which the player raises and
// lowers in steps of 100. Accepting pays and raises diplomacy by 3; refusing lowers it by 2. The next end of
// turn holds a paid tournament.

#include <cstdint>

namespace thornmere {

struct GameState;

inline constexpr int32_t kTournamentBaseCost = 3500;
inline constexpr int16_t kTournamentPrizeStep = 100;
// The largest prize a save's 16-bit prize holds in steps of 100.
inline constexpr int16_t kTournamentPrizeLimit = 32700;

// The cost of the tournament with the prize offered, in 32 bits.
[[nodiscard]] int32_t TournamentCost(const GameState& state);

enum class PrizeRaise : uint8_t {
    Raised,
    TooLittleGold, // the hint "too little gold"
    AtLimit,       // the prize cannot grow further; nothing shown
};
// Raises the prize by 100 while it is below the gold beyond the base cost (only the prize before the step
// is compared, so the last step may take the cost up to 99 above the gold).
PrizeRaise RaiseTournamentPrize(GameState& state);
// Lowers the prize by 100 while it is above 0; false at 0.
bool LowerTournamentPrize(GameState& state);
// Pays and marks the tournament held; false (nothing changes) while the gold is below the cost.
bool AcceptTournament(GameState& state);
void RefuseTournament(GameState& state);

} // namespace thornmere
