// The shared versions of the map handlers that a stage's scenario may replace.

#include "core/TutorialHooks.h"
#include "map/MapCommands.h"
#include "map/MapWindowSteps.h"
#include "scenario/Scenario.h"

namespace thornmere {

void Scenario::MapForm_KeyUp(GameState& state, MapCommands& map, TutorialHooks& tutorial, int keyCode,
                             int shift) {
    // Ctrl+Enter is the end-turn button's click, the stage's version of it included.
    if (keyCode == kEnterKey && (shift & kShiftCtrl) != 0) return EndTurnBtn_Click(state, map, tutorial);
    MapKeyUp(state, map, tutorial, keyCode, shift);
}

void Scenario::EndTurnBtn_Click(GameState& state, MapCommands& map, TutorialHooks& tutorial) {
    EndTurnBtnClick(state, map, tutorial);
}

void Scenario::MapForm_Load(GameState&, MapWindowSteps& window, TutorialHooks& tutorial) {
    window.SharedLoad();
    tutorial.MapLoaded();
}

void Scenario::MapForm_Activate(GameState&, MapWindowSteps& window, TutorialHooks& tutorial) {
    window.SharedActivate();
    tutorial.MapActivated();
}

std::unique_ptr<TutorialProgram> Scenario::MakeTutorial(GameState& /*state*/) const {
    return nullptr;
}

} // namespace thornmere
