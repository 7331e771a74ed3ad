#pragma once
// Food and health in the realm update: the plots' harvest, the rations the people eat, two fixed turns of the
// health, and the health bands, from a slow decline through the plague down to a great dying.

#include "turn/TurnHost.h"

namespace thornmere {

struct GameState;

void ProduceAndEatFood(GameState& state, TurnHost& host); // realm update step 14
void ApplyHealth(GameState& state, TurnHost& host);       // 15

} // namespace thornmere
