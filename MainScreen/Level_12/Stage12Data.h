#pragma once
// Stage 12's own values: a county without rival lords whose road runs from outpost 1 (1) by 2 north-east to a
// fork at 6 (the old battlefield's branch east, 22 to 25) and north to a fork at 9 (the hut's branch west, 10
// to 15, and the castle's east, 16 to 21, by village 1 at the castle gate, 20); a spur leaves 2 southwards to
// 27. The tables on which the shared scenario runs. Stage 11 plays on the same markers: its graph, marker
// lists, restore, layout and several waypoint events are these tables.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>
#include <vector>

namespace thornmere {

struct GameState;

// Everything of stage 12.
const StageData& Stage12Data();

// Its tables one by one, for the stage that takes some of them over.
StageStartValues Stage12StartValues();
std::span<const WaypointRow> Stage12Waypoints();
std::span<const MapPlacement> Stage12Layout();
std::span<const Encounter> Stage12Encounters();
std::span<const WaypointEvent> Stage12WaypointEvents();
// The markers that hiding and bringing to the front go over: 1 to 27, not the spare 62.
std::span<const WaypointRange> Stage12Markers();
// The old battlefield's flag is element 1, the hut's element 2.
std::span<const MonumentFlag> Stage12MonumentFlags();
std::span<const OutpostFlag> Stage12OutpostFlags();
// Over villages 1 and 2.
std::span<const SkullPlace> Stage12Skulls();
// Seven in ten succeed, without a clip: target 1 the old battlefield, 2 the hut.
ScoutRules Stage12Scout();
// The special-units button's mini-map icons: the old battlefield, the hut, no third.
std::span<const ScoutIcon> Stage12ScoutIcons();

// The graph's rows built afresh, for a map that walks some of its markers otherwise.
std::vector<WaypointRow> Stage12WaypointRows();
// The same rows with the castle rule on the step from `gate` into `castle` alone (stage 12's is 20 into 21):
// for a map whose castle stands on another of these markers, every other step open at any time.
std::vector<WaypointRow> Stage12WaypointRowsWithCastleAt(uint8_t gate, uint8_t castle);

// The debug "Victory" button: the castle built, diplomacy 80 and outlaw bands 1 and 2 gone; no picture
// changes.
void SetStage12GoalValues(GameState& state);

} // namespace thornmere
