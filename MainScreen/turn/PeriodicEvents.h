#pragma once
// The dialogs of the realm update that come on fixed turn cycles: the church's tax and stake demands, the
// tournament offer, eight events of the realm, and the news that the player's siege of a rival castle is
// ready. Each dialog is modal; its answer acts on the game state before the update goes on.

#include "turn/TurnHost.h"

#include <cstdint>

namespace thornmere {

struct GameState;

void DemandChurchTax(GameState& state, TurnHost& host);       // realm update step 5
void DemandStake(GameState& state, TurnHost& host);           // 6
void OfferTournament(GameState& state, TurnHost& host);       // 10
void ShowPeriodicEvents(GameState& state, TurnHost& host);    // 21
void CountDownPlayerSieges(GameState& state, TurnHost& host); // 22

// The church tax the church asks of the realm: 40 % of the people, lowered by the held cross and chapels and
// raised by the tavern.
int32_t ChurchTaxDemanded(const GameState& state);

} // namespace thornmere
