#include "Level_15/Stage15Scenario.h"

namespace thornmere {

Stage15Scenario::Stage15Scenario() : SharedScenario(Stage15Data()) {}

Stage15Scenario::Stage15Scenario(const StageData& data) : SharedScenario(data) {}

Stage15Scenario::Stage15Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : SharedScenario(data, rivalLords) {}

// The sites answer a click whose split is still pending: the village and windmill 1 flash and the monuments
// and the outpost are claimed although no camp walks.
WaypointEventTable Stage15Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    table.events = Stage15WaypointEvents();
    table.thenAfterPendingSplit = true;
    return table;
}

// The stage is won when every tested line of its objectives holds: the objectives screen and the end of turn
// judge by the same tests, on the army totals the test has just written.
bool Stage15Scenario::StageGoalMet(const GameState& state) const {
    return AllObjectivesMet(state);
}

void Stage15Scenario::SetStageGoalValues(GameState& state) {
    SetStage15GoalValues(state);
}

} // namespace thornmere
