#pragma once
// The last computing steps of an end of turn: what the new season brings, then the values brought back into
// their ranges, the shortages reported, and workers released while the people cannot supply them.

#include "turn/TurnHost.h"

namespace thornmere {

struct GameState;

void ApplySeasonEffects(GameState& state, TurnHost& host); // end of turn step 13
void ClampAndReport(GameState& state, TurnHost& host);     // 15

// People at work on the sites and plots, summed in 16 bits as the rules count them.
int16_t CountWorkers(const GameState& state);

} // namespace thornmere
