#pragma once
// A rival lord's realm and covert actions, the same steps for both rival lords with each one's own values:
// taxes, people, monuments, leader, church, guards, feasts, theft, castle, captures, assassins, espionage,
// sabotage and the attempt on the player's life; after his armies, the rebels of his realm. Every value may
// leave its range here; the turn's closing phase clamps them.

#include "core/RivalState.h"
#include "rivals/RivalTurnContext.h"

#include <cstddef>

namespace thornmere {

// The rival's own values that the steps need besides his record.
template <std::size_t Armies> struct RivalSide {
    RivalState<Armies>& rival;
    const RivalEconomyRules& rules;
    Bool16& standingShown;                // the rise in standing was announced
    const std::array<int16_t, 2>& anchor; // the castle pictures' centre
    float& otherRivalMorale;              // what sabotage lowers
};

// Steps 1 to 22, in their order; PlayerAssassinated (the player dead, nothing shown yet) when the attempt on
// the player's life succeeded.
template <std::size_t Armies> RivalTurnEnd PlayRivalRealm(RivalTurn& turn, RivalSide<Armies>& side);
// The last step: rebels in the rival's realm.
template <std::size_t Armies> void PlayRivalRebels(RivalTurn& turn, RivalSide<Armies>& side);

// Single steps, for the steps' own tests.
// Tax by happiness band: up to 10 none, 11..30 10 %, 31..60 50 %, 61..75 60 %, 76..100 80 %, above 100 as it
// was.
template <std::size_t Armies> void SetTaxByHappiness(RivalState<Armies>& rival);
// Guard hiring and training.
template <std::size_t Armies> void HireGuards(RivalState<Armies>& rival);

} // namespace thornmere
