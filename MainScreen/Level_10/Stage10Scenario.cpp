#include "Level_10/Stage10Scenario.h"

namespace thornmere {

Stage10Scenario::Stage10Scenario() : Stage8Scenario(Stage10Data()) {}

Stage10Scenario::Stage10Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : Stage8Scenario(data, rivalLords) {}

// Stage 8's events and its walk of 7 and 13 put on the marker, without the chest: the road blocks are the
// map's encounters.
WaypointEventTable Stage10Scenario::MarkerEvents() const {
    WaypointEventTable table = Stage8Scenario::MarkerEvents();
    table.events = Stage10WaypointEvents();
    return table;
}

void Stage10Scenario::SetStageGoalValues(GameState& state) {
    SetStage10GoalValues(state);
}

} // namespace thornmere
