#pragma once
// Stage 13's own values: the tables on which the shared scenario runs, its map as the map window lays it out
// (each site beside the waypoint whose event it belongs to), its waypoint events and its rival lords.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

struct RivalRules;

// Everything of stage 13.
const StageData& Stage13Data();

// Its tables one by one, for stages that take some of them over.
StageStartValues Stage13StartValues();
std::span<const WaypointRow> Stage13Waypoints();
std::span<const MapPlacement> Stage13Layout();
std::span<const Encounter> Stage13Encounters();
std::span<const WaypointEvent> Stage13WaypointEvents();

// Rival lord 1's own script, rival lord 2's shared one with the event dialog opened for his war.
const RivalRules& Stage13RivalRules();

} // namespace thornmere
