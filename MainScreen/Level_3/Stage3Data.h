#pragma once
// Stage 3's own values: a small county without rival lords (the castle at the south-west, the road north to
// the junction at 14, windmill 1 and village 1 to the west of it, windmill 2 and village 2 to the east behind
// outlaw band 1), and the tables on which stage 2's scenario runs here.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

// Everything of stage 3.
const StageData& Stage3Data();

// Its tables one by one.
std::span<const WaypointRow> Stage3Waypoints();
std::span<const MapPlacement> Stage3Layout();
std::span<const Encounter> Stage3Encounters();
std::span<const WaypointEvent> Stage3WaypointEvents();

} // namespace thornmere
