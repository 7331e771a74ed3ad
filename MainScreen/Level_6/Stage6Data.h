#pragma once
// Stage 6's own values: a war on stage 7's map (the same 58 waypoints and graph, three markers a pixel off),
// the player in a keep with one army, rival lord 1 in a bailey at the far end of the road, and two outlaw
// bands blocking the north-east and the south-west roads.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

struct RivalRules;

// Everything of stage 6.
const StageData& Stage6Data();

StageStartValues Stage6StartValues();
std::span<const WaypointRow> Stage6Waypoints();
std::span<const MapPlacement> Stage6Layout();
std::span<const Encounter> Stage6Encounters();
std::span<const WaypointEvent> Stage6WaypointEvents();

// The goal: the fort stands and rival lord 1 is dead.
bool Stage6GoalMet(const GameState& state);

// Stage 7's rival lord 1 with stage 6's castle upgrades, armies and gathered field armies.
const RivalRules& Stage6RivalRules();

} // namespace thornmere
