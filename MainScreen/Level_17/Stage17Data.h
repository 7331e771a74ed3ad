#pragma once
// Stage 17's own values: the last campaign stage, a county without rival lords whose road of ten waypoints
// runs from the castle in the north-east down to outlaw band 2 in the south-west, with band 1 half-way; the
// army of 4026 at the gate, and the tables on which the shared scenario runs.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

struct GameState;

// Everything of stage 17.
const StageData& Stage17Data();

// Its tables one by one.
StageStartValues Stage17StartValues();
std::span<const WaypointRow> Stage17Waypoints();
std::span<const MapPlacement> Stage17Layout();
std::span<const Encounter> Stage17Encounters();
std::span<const WaypointEvent> Stage17WaypointEvents();
// The markers that hiding and bringing to the front go over: 1 to 10, not the spare 62.
std::span<const WaypointRange> Stage17Markers();

// Morale and leadership at every difficulty, whatever the difficulty's row gave.
inline constexpr float kStage17Morale = 90.0F;
inline constexpr int16_t kStage17Leadership = 90;

// Where a map of the given size stands so that it is centred in the window: half the difference of the two
// widths and of the two heights, each rounded half to even; negative when the map is the larger.
MapPoint CentredMapPosition(MapRect window, MapRect map);

// The debug "Victory" button: outlaw bands 1 and 2 leave the map; band 3 and the army stay.
void SetStage17GoalValues(GameState& state);

} // namespace thornmere
