#pragma once
// Stage 10's own values: stage 8's county (its map with `WalkTo27` a pixel further right, its graph, flag
// sites and skull) with three outlaw bands blocking its roads at 16, 23 and 54, a fort and a large army
// at the gate, and no rival lord in play.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

// Everything of stage 10.
const StageData& Stage10Data();

// Its tables one by one.
StageStartValues Stage10StartValues();
std::span<const WaypointRow> Stage10Waypoints();
std::span<const MapPlacement> Stage10Layout();
std::span<const Encounter> Stage10Encounters();
std::span<const WaypointEvent> Stage10WaypointEvents();

// The debug "Victory" button's values: the stronghold, the goal's army totals in the scratch, leadership.
void SetStage10GoalValues(GameState& state);

} // namespace thornmere
