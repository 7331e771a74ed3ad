#pragma once
// The assassin's mission and the unrest of the realm update: the assassin reaches his target and the mission
// is decided; deep unhappiness without an army at the first village makes it rise, and its rebels live off
// the realm's stocks until an army beats them.

#include "turn/TurnHost.h"

namespace thornmere {

struct GameState;

void DecideAssassinMission(GameState& state, TurnHost& host); // realm update step 17
void ApplyUnrest(GameState& state, TurnHost& host);           // 19
void DrainStocksByRebels(GameState& state);                   // 20

} // namespace thornmere
