/*
 * Gives the rival lords' turn its shared ways to report to the player and to place or hide army
 * camps; a camp's flag in the game state is set first, then the map object is made to match.
 */
#include "rivals/RivalTurnContext.h"

#include "turn/TurnMath.h"

namespace thornmere {

void PostRivalMessage(RivalTurn& turn, uint8_t list, int16_t entry) {
    PostLogMessage(turn.state, turn.host, list, CampaignText(entry));
}

void ShowRivalEvent(RivalTurn& turn, uint8_t event, int16_t entry) {
    OpenEventDialog(turn.state, turn.host, event, entry, EventButton::OkAniBtn);
}

bool EnemyCampShown(const GameState& state, uint8_t camp) {
    // Camps count from 1 and the array from 0, so camp 5 reads element 4; a number outside the
    // array counts as hidden.
    return camp >= 1 && camp <= state.EnemyCampShown.size() && state.EnemyCampShown[camp - 1U].isTrue();
}

void ShowEnemyCamp(GameState& state, ScenarioView& map, uint8_t camp, bool shown) {
    if (camp < 1 || camp > state.EnemyCampShown.size()) return;
    state.EnemyCampShown[camp - 1U] = Bool16::From(shown);
    map.SetObjectVisible(Map(MapControl::EnemyCampImg, camp), shown);
}

void CampAtBattlefield(RivalTurn& turn, uint8_t camp) {
    const MapRect anchor = turn.map.ObjectRect(Map(MapControl::BattleFieldImg));
    turn.map.MoveObject(Map(MapControl::EnemyCampImg, camp), anchor.left,
                        static_cast<int16_t>(anchor.top - 25));
    ShowEnemyCamp(turn, camp, true);
}

void FlashWhenSelectorsShown(RivalTurn& turn, MapObject object) {
    if (turn.state.GameOptions.ShowSelectors.isTrue()) turn.map.FlashObject(object);
}

} // namespace thornmere
