#pragma once
// Stage 8's own values: a county without rival lords (the castle at the west of the middle road, the cave at
// the north-east, the tavern and the chest on the northern loop, the great chapel at the south-east end), and
// the tables on which the shared scenario runs. Stage 10 plays on the same map: its graph, its flag sites and
// its skull are these tables.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>
#include <vector>

namespace thornmere {

// Everything of stage 8.
const StageData& Stage8Data();

// Its tables one by one, for stages that take some of them over.
StageStartValues Stage8StartValues();
std::span<const WaypointRow> Stage8Waypoints();
std::span<const MapPlacement> Stage8Layout();
std::span<const Encounter> Stage8Encounters();
std::span<const WaypointEvent> Stage8WaypointEvents();
std::span<const WalkEdge> Stage8PlacedOnMarker();
std::span<const MonumentFlag> Stage8MonumentFlags();
std::span<const SkullPlace> Stage8Skulls();
// The special-units button's mini-map icons: the tavern, the great chapel, no third.
std::span<const ScoutIcon> Stage8ScoutIcons();

// The graph's rows built afresh, for a map that moves a marker of it.
std::vector<WaypointRow> Stage8WaypointRows();

} // namespace thornmere
