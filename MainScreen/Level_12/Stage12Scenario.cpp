#include "Level_12/Stage12Scenario.h"

namespace thornmere {

Stage12Scenario::Stage12Scenario() : SharedScenario(Stage12Data()) {}

Stage12Scenario::Stage12Scenario(const StageData& data) : SharedScenario(data) {}

Stage12Scenario::Stage12Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : SharedScenario(data, rivalLords) {}

// The sites answer a click whose split is still pending: the outpost and the monuments are claimed and the
// windmill and the village flash although no camp walks.
WaypointEventTable Stage12Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    table.events = Stage12WaypointEvents();
    return table;
}

// The stage is won when the three tested lines of its objectives hold: the objectives screen and the end of
// turn judge by the same tests.
bool Stage12Scenario::StageGoalMet(const GameState& state) const {
    return AllObjectivesMet(state);
}

void Stage12Scenario::SetStageGoalValues(GameState& state) {
    SetStage12GoalValues(state);
}

} // namespace thornmere
