#pragma once
// What every step of the rival lords' turn works with, and the few things they all do: report to the player,
// open the event dialog, and show or hide a rival army's camp on the map (kept in the game state, which the
// map mirrors).

#include "core/GameState.h"
#include "rivals/RivalRules.h"
#include "scenario/ScenarioView.h"
#include "turn/TurnHost.h"

#include <cstdint>

namespace thornmere {

struct RivalTurn {
    GameState& state;
    TurnHost& host;
    ScenarioView& map; // the host's map, or one that shows nothing
    const RivalRules& rules;
};

// Whether the rival lords' turn goes on after a step: it stops at once when the player's realm fell. A
// rival's assassin who killed the player leaves it to the rival lords' rules what follows.
enum class RivalTurnEnd : uint8_t { GoesOn, RealmFell, PlayerAssassinated };

// A text of table 1 posted to message list 1 or 2 (the one message-log routine).
void PostRivalMessage(RivalTurn& turn, uint8_t list, int16_t entry);

// The event dialog with a text of table 1, its OK button hidden; the turn goes on once it has closed.
void ShowRivalEvent(RivalTurn& turn, uint8_t event, int16_t entry);

// Rival army camp `EnemyCamp1Img`..`EnemyCamp5Img` shown or hidden: the state records it and the map follows.
// The battle consequences and the restore of a saved game show and hide the camps through it too.
void ShowEnemyCamp(GameState& state, ScenarioView& map, uint8_t camp, bool shown);
inline void ShowEnemyCamp(RivalTurn& turn, uint8_t camp, bool shown) {
    ShowEnemyCamp(turn.state, turn.map, camp, shown);
}
[[nodiscard]] bool EnemyCampShown(const GameState& state, uint8_t camp);
// The camp stands at the battlefield (25 pixels above the anchor `BattleFieldImg`, at its left) and shows.
void CampAtBattlefield(RivalTurn& turn, uint8_t camp);

// The map flashes the object once, when the player wants the map's selectors.
void FlashWhenSelectorsShown(RivalTurn& turn, MapObject object);

} // namespace thornmere
