/*
 * Runs the shared scenario on stage 13's tables, or on tables the caller hands in, and swaps in
 * the stage's own waypoint events.
 */
#include "Level_13/Stage13Scenario.h"

namespace thornmere {

Stage13Scenario::Stage13Scenario() : SharedScenario(Stage13Data()) {}

Stage13Scenario::Stage13Scenario(RivalLordsTurn& rivalLords) : SharedScenario(Stage13Data(), rivalLords) {}

Stage13Scenario::Stage13Scenario(const StageData& data) : SharedScenario(data) {}

Stage13Scenario::Stage13Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : SharedScenario(data, rivalLords) {}

WaypointEventTable Stage13Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    // Replaces the base's events rather than adding to them, and takes stage 13's even when the
    // constructor was given other tables; the table's other fields stay the base's.
    table.events = Stage13WaypointEvents();
    return table;
}

} // namespace thornmere
