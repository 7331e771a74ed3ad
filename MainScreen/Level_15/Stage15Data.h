#pragma once
// Stage 15's own values: a county without rival lords (the castle at the east end of the main road, the
// dolmen on the northern branch, the obelisk on the western spur, outpost 1 and the ruins on the southern
// road), and the tables on which the shared scenario runs. Stage 14 plays on the same map: its graph,
// markers, flag sites, skull, new-army marker, scout and most of its waypoint events are these tables.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>
#include <vector>

namespace thornmere {

struct GameState;

// Everything of stage 15.
const StageData& Stage15Data();

// Its tables one by one, for the stages that take some of them over.
StageStartValues Stage15StartValues();
std::span<const WaypointRow> Stage15Waypoints();
std::span<const MapPlacement> Stage15Layout();
std::span<const Encounter> Stage15Encounters();
std::span<const WaypointEvent> Stage15WaypointEvents();
// The markers that hiding and bringing to the front go over: 1 to 42 and 50 to 54, not the spare 62.
std::span<const WaypointRange> Stage15Markers();
std::span<const MonumentFlag> Stage15MonumentFlags();
std::span<const OutpostFlag> Stage15OutpostFlags();
std::span<const SkullPlace> Stage15Skulls();
// Seven in ten succeed, without a clip: target 1 the dolmen, 2 the obelisk.
ScoutRules Stage15Scout();
// The special-units button's mini-map icons: the dolmen, the obelisk, no third.
std::span<const ScoutIcon> Stage15ScoutIcons();

// The graph's rows built afresh, for a map that walks some of its markers otherwise.
std::vector<WaypointRow> Stage15WaypointRows();
// The markers' places and links before their walking rules, and the rules of the click handlers the stage
// writes out (the others take the direction the places give).
std::span<const WaypointRow> Stage15MarkerPlaces();
std::span<const OwnWalkRule> Stage15OwnWalkRules();

// The debug "Victory" button: 200 templars and 300 champions in the recruiting scratch, morale 80 and no
// outlaw band; no army changes and the bands' pictures stay.
void SetStage15GoalValues(GameState& state);

} // namespace thornmere
