#pragma once
// Stage 7's own values: a war on the map it shares with stage 6 (58 waypoints, the player's fort at the
// north-west, rival lord 1's fort at the south-east end of the road), two allied armies waiting to join, and
// the tables on which the shared scenario runs.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

struct RivalRules;

// Everything of stage 7.
const StageData& Stage7Data();

// Its tables one by one, for stages that take some of them over.
StageStartValues Stage7StartValues();
std::span<const WaypointRow> Stage7Waypoints();
std::span<const MapPlacement> Stage7Layout();
std::span<const Encounter> Stage7Encounters();
std::span<const WaypointEvent> Stage7WaypointEvents();

// The goal: both allied armies have joined and rival lord 1 is dead.
bool Stage7GoalMet(const GameState& state);

// Rival lord 1's own castle, monuments, armies, war and siege on stage 13's economy; rival lord 2 absent.
const RivalRules& Stage7RivalRules();

} // namespace thornmere
