#pragma once
// The end of turn's work on things that take turns: one batch of the blacksmith's order, the repair of
// damaged villages and windmills, and the building under construction.

#include "turn/TurnHost.h"

namespace thornmere {

struct GameState;

void ProduceWeapons(GameState& state, TurnHost& host);      // end of turn step 10
void AdvanceConstruction(GameState& state, TurnHost& host); // 11

} // namespace thornmere
