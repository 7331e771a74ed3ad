#pragma once
// Stage 4's own values: the tables on which the shared scenario runs, its map as the map window lays it out
// (each site beside the waypoint whose event it belongs to) and its waypoint events. Stage 1 plays on the
// same map, so its tables are reachable one by one.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

// Everything of stage 4.
const StageData& Stage4Data();

// Its tables one by one, for stages that take some of them over.
StageStartValues Stage4StartValues();
std::span<const WaypointRow> Stage4Waypoints();
std::span<const MapPlacement> Stage4Layout();
std::span<const Encounter> Stage4Encounters();
std::span<const WaypointEvent> Stage4WaypointEvents();
// The markers that hiding and bringing to the front go over: all but the new army's marker.
std::span<const WaypointRange> Stage4Markers();

// Stage 4's goal: a spy at both rival lords, food, weapons and armour in store, and the fourth science.
bool Stage4GoalMet(const GameState& state);
// The debug "Victory" button: every goal value put exactly on its bound.
void SetStage4GoalValues(GameState& state);

} // namespace thornmere
