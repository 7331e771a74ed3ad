#include "Level_7/Stage7Scenario.h"

#include "core/GameState.h"

namespace thornmere {

Stage7Scenario::Stage7Scenario() : SharedScenario(Stage7Data()) {}

Stage7Scenario::Stage7Scenario(RivalLordsTurn& rivalLords) : SharedScenario(Stage7Data(), rivalLords) {}

Stage7Scenario::Stage7Scenario(const StageData& data) : SharedScenario(data) {}

Stage7Scenario::Stage7Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : SharedScenario(data, rivalLords) {}

WaypointEventTable Stage7Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    table.events = Stage7WaypointEvents();
    return table;
}

bool Stage7Scenario::StageGoalMet(const GameState& state) const {
    return Stage7GoalMet(state);
}

// The debug "Victory" button: the allies count as joined (their pictures stay, no units join) and rival lord
// 1 as dead.
void Stage7Scenario::SetStageGoalValues(GameState& state) {
    state.AlliesWaiting1 = Bool16::False();
    state.AlliesWaiting2 = Bool16::False();
    state.Rival1.RivalAlive = Bool16::False();
}

} // namespace thornmere
