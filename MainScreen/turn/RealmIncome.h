#pragma once
// The countdowns and incomes of the realm update: research, castle guard training and the tournament's
// outcome; the thieves' guild, the fortification income and the county trade.

#include "turn/TurnHost.h"

namespace thornmere {

struct GameState;

void AdvanceResearch(GameState& state, TurnHost& host);   // realm update step 7
void TrainCastleGuard(GameState& state, TurnHost& host);  // 8
void DecideTournament(GameState& state, TurnHost& host);  // 9
void DrawThievesBonus(GameState& state, TurnHost& host);  // 11
void LoseThievesGuild(GameState& state, TurnHost& host);  // 12
void CollectFortificationIncome(GameState& state);        // 13
void TradeWithCounties(GameState& state, TurnHost& host); // 18

} // namespace thornmere
