#pragma once
// The realm update of one end of turn: the season and turn counters, the monuments and the leader's
// attributes, then the rest of the realm's year in a fixed order. Several steps show a modal dialog; the
// update goes on once it has closed, and the player's answer already counts for the later steps.

#include "turn/TurnHost.h"

namespace thornmere {

struct GameState;

void UpdateRealm(GameState& state, TurnHost& host, ScoutMission& scout);

// Its first steps.
void AdvanceCounters(GameState& state);                   // 1
void ApplyMonuments(GameState& state);                    // 2
void ApplyLeaderAttributes(GameState& state);             // 3
void ApplyLeaderStatus(GameState& state, TurnHost& host); // 4

// The leader's standing: the mean of the four attributes, their sum taken in 16 bits.
int LeaderStatus(const GameState& state);

} // namespace thornmere
