#include "Level_11/Stage11Scenario.h"

#include "core/GameState.h"

namespace thornmere {

Stage11Scenario::Stage11Scenario() : Stage12Scenario(Stage11Data()) {}

Stage11Scenario::Stage11Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : Stage12Scenario(data, rivalLords) {}

// Stage 12's handling of a click (its sites answer a pending split too) with stage 11's events; the
// encounters are stage 11's table.
WaypointEventTable Stage11Scenario::MarkerEvents() const {
    WaypointEventTable table = Stage12Scenario::MarkerEvents();
    table.events = Stage11WaypointEvents();
    return table;
}

void Stage11Scenario::SetStageGoalValues(GameState& state) {
    SetStage11GoalValues(state);
}

} // namespace thornmere
