#pragma once
// Stage 9's own values: rival lord 1 in a stronghold from the first turn, beside the siege waypoint 51 at the
// end of a branch north of the player's road; the player's fort at the south-east, village 1 on the southern
// road, the ancient dolmen, the statue and the chapel at the ends of their branches, and the tables on which
// the shared scenario runs.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

struct RivalRules;

// Everything of stage 9.
const StageData& Stage9Data();

// Its tables one by one.
StageStartValues Stage9StartValues();
std::span<const WaypointRow> Stage9Waypoints();
std::span<const MapPlacement> Stage9Layout();
std::span<const Encounter> Stage9Encounters();
std::span<const WaypointEvent> Stage9WaypointEvents();

// The army total the goal and the objectives screen read: the three camps' stored sizes, whether the camps
// exist or not.
int16_t Stage9ArmyStrength(const GameState& state);

// Rival lord 1's monuments, garrison, field army, war and siege on the campaign's rival rules; rival lord 2
// absent.
const RivalRules& Stage9RivalRules();

} // namespace thornmere
