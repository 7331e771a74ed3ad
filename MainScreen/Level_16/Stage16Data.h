#pragma once
// Stage 16's own values: a county without rival lords, one road from the castle in the south-east west and
// north to treasure chest 1 at its eastern end, with a branch west to the tavern and one north-east by the
// chapel to the hut; three outlaw bands on the road, village 1's rebels should they rise, and the tables on
// which the shared scenario runs. Stage 17 takes its scout and its battle lookup.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

struct GameState;

// Everything of stage 16.
const StageData& Stage16Data();

// Its tables one by one, for the stages that take some of them over.
StageStartValues Stage16StartValues();
std::span<const WaypointRow> Stage16Waypoints();
std::span<const MapPlacement> Stage16Layout();
std::span<const Encounter> Stage16Encounters();
std::span<const WaypointEvent> Stage16WaypointEvents();
// The markers that hiding and bringing to the front go over: 1 to 35, not the spare 62.
std::span<const WaypointRange> Stage16Markers();
// Flag element 1 over the tavern, 2 over the chapel, 3 over the hut.
std::span<const MonumentFlag> Stage16MonumentFlags();

// Seven in ten succeed, without a clip: target 1 the tavern, 2 the chapel, 3 the hut. Stage 17's map has the
// same three monuments and sends its scout the same way.
ScoutRules Stage16Scout();

// Where stage 16's battle lookup fights the three outlaw bands (1 and 3 on "field4", 2 on "field3", the short
// roster), the sieges with full rosters; stage 17 runs the same lookup with its own fields.
OutlawBattles Stage16OutlawBattles();
OutlawBattles Stage17OutlawBattles();

// The debug "Victory" button: the stronghold, morale 90 and leadership 75; no army changes and no
// stronghold is drawn.
void SetStage16GoalValues(GameState& state);

} // namespace thornmere
