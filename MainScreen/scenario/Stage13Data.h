#pragma once
// Stage 13's own values: the tables on which the shared scenario runs, and its map as the map window lays it
// out (each site beside the waypoint whose event it belongs to).

#include "scenario/StageData.h"

#include <span>

namespace thornmere {

// Everything of stage 13, the shared defaults.
const StageData& Stage13Data();

// Its tables one by one, for stages that take some of them over.
StageStartValues Stage13StartValues();
std::span<const WaypointRow> Stage13Waypoints();
std::span<const MapPlacement> Stage13Layout();
std::span<const Encounter> Stage13Encounters();

} // namespace thornmere
