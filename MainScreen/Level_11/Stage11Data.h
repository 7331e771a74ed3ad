#pragma once
// Stage 11's own values: a war on stage 12's markers with the player's keep at the south-west end of the
// road (1, entered from its gate, 2) and rival lord 1's castle at the north-east end (21, in front of which
// his garrison camps), village 1 on the spur (27), village 2 below the rival's castle (20), an allied army
// waiting at the old battlefield's road (22) and outlaw band 1 on the hut's road (14). The tables on which
// stage 12's scenario runs here.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

struct GameState;
struct RivalRules;

// Everything of stage 11.
const StageData& Stage11Data();

// Its tables one by one.
StageStartValues Stage11StartValues();
std::span<const WaypointRow> Stage11Waypoints();
std::span<const MapPlacement> Stage11Layout();
std::span<const Encounter> Stage11Encounters();
std::span<const WaypointEvent> Stage11WaypointEvents();

// Rival lord 1 plays the campaign's economy and covert actions with his own captures, armies, war and siege;
// rival lord 2 takes no part.
const RivalRules& Stage11RivalRules();

// The debug "Victory" button: rival lord 1 is dead; no picture changes.
void SetStage11GoalValues(GameState& state);

} // namespace thornmere
