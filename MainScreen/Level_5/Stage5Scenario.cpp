#include "Level_5/Stage5Scenario.h"

namespace thornmere {

Stage5Scenario::Stage5Scenario() : SharedScenario(Stage5Data()) {}

Stage5Scenario::Stage5Scenario(const StageData& data) : SharedScenario(data) {}

Stage5Scenario::Stage5Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : SharedScenario(data, rivalLords) {}

// The village's and the windmill's flashes and the statue's claim answer a click whose split is still pending
// as well, as the shared table has it.
WaypointEventTable Stage5Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    table.events = Stage5WaypointEvents();
    return table;
}

// The stage is won when both lines of its objectives hold: the objectives screen and the end of turn judge by
// the same tests, on the army totals the goal test has just written.
bool Stage5Scenario::StageGoalMet(const GameState& state) const {
    return AllObjectivesMet(state);
}

void Stage5Scenario::SetStageGoalValues(GameState& state) {
    SetStage5GoalValues(state);
}

} // namespace thornmere
