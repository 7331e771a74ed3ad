#include "Level_9/Stage9Scenario.h"

#include "core/GameState.h"

namespace thornmere {

Stage9Scenario::Stage9Scenario() : SharedScenario(Stage9Data()) {}

Stage9Scenario::Stage9Scenario(RivalLordsTurn& rivalLords) : SharedScenario(Stage9Data(), rivalLords) {}

Stage9Scenario::Stage9Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : SharedScenario(data, rivalLords) {}

WaypointEventTable Stage9Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    table.events = Stage9WaypointEvents();
    return table;
}

// The army total is written before the test, on every call, so that the objectives screen shows what the last
// end of turn counted.
void Stage9Scenario::CheckStageVictory(GameState& state, ScenarioView& view) {
    state.ArmyStrengthSum = Stage9ArmyStrength(state);
    SharedScenario::CheckStageVictory(state, view);
}

// Every tested line of the objectives holds: the objectives screen and the end of turn judge alike.
bool Stage9Scenario::StageGoalMet(const GameState& state) const {
    return AllObjectivesMet(state);
}

// The debug "Victory" button: rival lord 1 is out of the game, the army total, science and morale at their
// goals; no army changes.
void Stage9Scenario::SetStageGoalValues(GameState& state) {
    state.Rival1.RivalAlive = Bool16::False();
    state.ArmyStrengthSum = 1000;
    state.ScienceLevel = 10;
    state.Morale = 75.0F;
}

} // namespace thornmere
