#pragma once
// Stage 14's own values: stage 15's county (its map, graph, markers, flag sites, skull, scout and most of its
// waypoint events) in a poor realm without any building, with outlaw bands 1 to 3 blocking the main road at
// 7, 9 and 21, treasure chest 1 at the road's western end (30), the ruins' guardians still at 54 and no rival
// lord in play.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <optional>
#include <span>

namespace thornmere {

struct GameState;

// Everything of stage 14.
const StageData& Stage14Data();

// Its tables one by one.
StageStartValues Stage14StartValues();
std::span<const WaypointRow> Stage14Waypoints();
std::span<const MapPlacement> Stage14Layout();
std::span<const Encounter> Stage14Encounters();
std::span<const WaypointEvent> Stage14WaypointEvents();

// The walk past outlaw band 1's road block at 7 as stage 14 faces it, and the copies that stages 12, 16 and
// 17 run of the same road block with their own directions (from 6, else); their maps take them from here.
struct StageWalkRule {
    uint8_t stage = 0;
    WalkDirectionRule walk;
};
std::span<const StageWalkRule> Band1RoadBlockWalks();
// The stage's row of the table above; none for a stage that has no such road block.
std::optional<WalkDirectionRule> Band1RoadBlockWalkOf(uint8_t stage);

// The start plague: a start health of this or less brings the skull over village 1, the log line and the
// death clip once the objectives have closed.
inline constexpr int16_t kStage14PlagueHealth = 20;

// The debug "Victory" button: happiness and health 80, the bailey, 300 archers and 100 swordsmen in the
// recruiting scratch; no army changes and no bailey is drawn.
void SetStage14GoalValues(GameState& state);

} // namespace thornmere
