#pragma once
// The rival lords' and covert units' dialogs over the map: the covert units dialog `GuardFrm`, the leader
// profile `LeaderFrm`, the tournament offer `TournamentFrm` and the developer windows `Tools1` and `Tools2`.
//
// By window name (MapDialogWindows::ShowDialog):
//   "GuardFrm"                    the special-units button: the mini map's markers placed, no page chosen;
//                                 after a page call below, the dialog of that call is shown as it is
//   "GuardFrm.AssassinBtn_Click", "GuardFrm.ScoutBtn_Click", "GuardFrm.GuardBtn_Click"
//                                 the dialog made and switched to the page, to be shown by "GuardFrm"
//   "LeaderFrm"                   the profile `LeaderSelector` names
//   "TournamentFrm"               the end of turn's offer
//   "Tools1"                      both developer windows, modeless, owned by the map

#include "rivals/Covert.h"

#include <string_view>

class QWidget;

namespace thornmere {

class MapDialogWindows;
struct GameState;

// Opens the window when it is one of this family's; false for any other name.
bool ShowCovertDialog(MapDialogWindows& host, std::string_view window);

// The realm overview's covert unit pictures: the dialog locked on the page (for the assassin with OK hidden
// until the page finds no assassin away; the scout's page with the markers placed as the special-units
// button places them).
void ShowLockedCovertPage(MapDialogWindows& host, CovertPage page);

// The end-turn button's refresh of the developer windows, shown or not; nothing before they were first made.
void RefreshRivalToolsWindows(QWidget& map);

} // namespace thornmere
