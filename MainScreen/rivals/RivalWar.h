#pragma once
// The rival lords' armies and wars: each rival's scripted armies, his declaration of war, the attack on the
// player's village, the siege of the player's castle and the re-raising of a lost field army; and, in the
// turn's closing phase, the battle of a siege that has run out.

#include "dialogs/EventEffects.h" // SiegeTurnsFor: a siege's length, the same for every besieger
#include "rivals/RivalTurnContext.h"

#include <cstdint>

namespace thornmere {

// Rival lord 1's army steps, in their order, on the rules' `war1`.
void PlayRival1War(RivalTurn& turn);
// Rival lord 2's army steps, in their order, on the rules' `war2`.
void PlayRival2War(RivalTurn& turn);

// The siege countdown of rival lord 1 or 2 has reached 0: the siege battle, or the fall of the realm when no
// army camp defends the castle. A siege with no besieging army, or against a castle with no fortification,
// simply ends.
RivalTurnEnd StartRivalSiegeBattle(RivalTurn& turn, uint8_t rival);

// ---- Shared by both rivals' scripts

// The script's army of this turn, if any: paid, raised and set in place. The garrison sign goes over the
// castle and the garrison camp shows when the row says so; a spy at the rival's court reports the army.
template <std::size_t Armies>
void RaiseScriptedArmies(RivalTurn& turn, RivalState<Armies>& rival, const RivalWarRules& war,
                         uint8_t spyRelation);

// War is declared: the countdown starts at 5, the alarm sounds, the battlefield flashes, the player is
// offered his armies to send, the field army camps at the battlefield, and the player is told.
void DeclareWar(RivalTurn& turn, const RivalWarRules& war, uint8_t& warCountdown, uint8_t& fieldArmyPlace,
                uint8_t fieldCamp);

// The village militia (7 % of the player's people as Templars, 15 % as Paladins) meets the rival's army at
// village 1 — only when the attacking army is raised.
void LaunchVillageBattle(RivalTurn& turn, const RivalWarRules& war, Bool16 attackerRaised, float rivalMorale);

} // namespace thornmere
