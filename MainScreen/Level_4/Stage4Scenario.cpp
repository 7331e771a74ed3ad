/*
 * Runs the shared scenario on stage 4's tables or a caller's, while goal and waypoint events stay
 * stage 4's either way.
 */
#include "Level_4/Stage4Scenario.h"

namespace thornmere {

Stage4Scenario::Stage4Scenario() : SharedScenario(Stage4Data()) {}

Stage4Scenario::Stage4Scenario(const StageData& data) : SharedScenario(data) {}

void Stage4Scenario::SetStageGoalValues(GameState& state) {
    SetStage4GoalValues(state);
}

bool Stage4Scenario::StageGoalMet(const GameState& state) const {
    return Stage4GoalMet(state);
}

WaypointEventTable Stage4Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    // Only the events are replaced; whatever else the shared table sets is kept.
    table.events = Stage4WaypointEvents();
    return table;
}

} // namespace thornmere
