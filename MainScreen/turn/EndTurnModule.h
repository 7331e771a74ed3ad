#pragma once
// The end of one turn: one call turns the whole realm from one season to the next, in a fixed order. Later
// steps read what earlier ones wrote and the random draws come in this order, so the order is part of the
// rules. The season and the turn counter advance inside the realm update (step 9): the steps before it still
// see the old season and turn.

#include "turn/TurnHost.h"

namespace thornmere {

struct GameState;

void EndTurn(GameState& state, TurnHost& host, RivalLordsTurn& rivals, ScoutMission& scout);

// The driver's own steps, by their number in the end of turn.
void GiveArmyMoves(GameState& state, TurnHost& host);            // 3
void CopyLastTurnValues(GameState& state);                       // 4
void CollectGold(GameState& state);                              // 5
void CollectGoods(GameState& state);                             // 6
void ApplyTaxDiscontent(GameState& state);                       // 7
void ChangePopulation(GameState& state);                         // 8
void CountIdlePeople(GameState& state);                          // 12
void ShowTopBar(const GameState& state, TurnHost& host);         // 16
void PlaySeasonAmbience(const GameState& state, TurnHost& host); // 17
void ShowPendingClips(const GameState& state, TurnHost& host);   // 18

} // namespace thornmere
