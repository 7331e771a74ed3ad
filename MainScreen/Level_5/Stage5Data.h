#pragma once
// Stage 5's own values: a county without rival lords whose one road runs from the castle (1) by its gate (2)
// north-east to a crossroads (16), with village 1 at the end of a southern spur (7), the statue at the west
// end (25) and the cave at the east end (30); and the tables on which the shared scenario runs. Its
// map-window handlers are stage 4's, so its tables start from stage 4's.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

struct GameState;

// Everything of stage 5.
const StageData& Stage5Data();

// Its tables one by one.
StageStartValues Stage5StartValues();
std::span<const WaypointRow> Stage5Waypoints();
std::span<const MapPlacement> Stage5Layout();
std::span<const Encounter> Stage5Encounters();
std::span<const WaypointEvent> Stage5WaypointEvents();
// The markers that hiding and bringing to the front go over: 1 to 30, not the new army's.
std::span<const WaypointRange> Stage5Markers();

// The debug "Victory" button: diplomacy and the goal's four army totals in the recruiting scratch, each on
// its bound; no army changes.
void SetStage5GoalValues(GameState& state);

} // namespace thornmere
