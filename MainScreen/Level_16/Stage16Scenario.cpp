#include "Level_16/Stage16Scenario.h"

namespace thornmere {

Stage16Scenario::Stage16Scenario() : SharedScenario(Stage16Data()) {}

Stage16Scenario::Stage16Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : SharedScenario(data, rivalLords) {}

// The sites answer a click whose split is still pending: the village and the windmill flash, the chest opens
// and the monuments are claimed although no camp walks.
WaypointEventTable Stage16Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    table.events = Stage16WaypointEvents();
    table.thenAfterPendingSplit = true;
    return table;
}

// The stage is won when every tested line of its objectives holds: the objectives screen and the end of turn
// judge by the same tests.
bool Stage16Scenario::StageGoalMet(const GameState& state) const {
    return AllObjectivesMet(state);
}

void Stage16Scenario::SetStageGoalValues(GameState& state) {
    SetStage16GoalValues(state);
}

} // namespace thornmere
