/*
 * Swaps stage 3's data, waypoint events and debug goal values into stage 2's scenario; the goal
 * test itself is inherited.
 */
#include "Level_3/Stage3Scenario.h"

#include "core/GameState.h"

namespace thornmere {

Stage3Scenario::Stage3Scenario() : Stage2Scenario(Stage3Data()) {}

Stage3Scenario::Stage3Scenario(const StageData& data) : Stage2Scenario(data) {}

Stage3Scenario::Stage3Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : Stage2Scenario(data, rivalLords) {}

WaypointEventTable Stage3Scenario::MarkerEvents() const {
    WaypointEventTable table = Stage2Scenario::MarkerEvents();
    // Stage 2's events are replaced, not extended; the table's other contents stay as inherited.
    table.events = Stage3WaypointEvents();
    return table;
}

// The debug "Victory" button: the band gone, village 2 plundered.
void Stage3Scenario::SetStageGoalValues(GameState& state) {
    state.OutlawArmyOn[0] = Bool16::False();
    // Index 1 is village 2; 99 just passes the objective's test for below 100.
    state.VillageState[1] = 99;
}

} // namespace thornmere
