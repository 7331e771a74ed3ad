#pragma once
// Stage 2's own values: the tables on which the shared scenario runs, its map as the map window lays it out
// (each site beside the waypoint whose event it belongs to) and its waypoint events. No rival lord plays.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

// Everything of stage 2.
const StageData& Stage2Data();

// Its tables one by one, for stages that take some of them over.
std::span<const WaypointRow> Stage2Waypoints();
std::span<const MapPlacement> Stage2Layout();
std::span<const Encounter> Stage2Encounters();
std::span<const WaypointEvent> Stage2WaypointEvents();

// The goods a village gives when it joins the realm.
inline constexpr StockGift kVillageJoiningGift{150, 230, 100, 300};

// Where an army raised at the outpost stands on the stage-2 map.
inline constexpr uint8_t kStage2OutpostWaypoint = 62;

} // namespace thornmere
