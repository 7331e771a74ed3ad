#include "stages/StageGateWalk.h"

#include "Level_12/Stage12Data.h"
#include "stages/StageRegistry.h"

#include <algorithm>

namespace thornmere {

namespace {

// Stage 11 plays on stage 12's markers, with its castle on 1 and the gate on 2: the gate's rule is the walk
// of stage 12's marker 2.
constexpr uint8_t kStage11 = 11;
constexpr uint8_t kStage11Gate = 2;

} // namespace

std::optional<WalkDirectionRule> KeptGateWalk(uint8_t stage) {
    if (stage != kStage11) return std::nullopt;
    const std::span<const WaypointRow> rows = Stage12Waypoints();
    const auto gate = std::find_if(rows.begin(), rows.end(),
                                   [](const WaypointRow& row) { return row.waypoint == kStage11Gate; });
    return gate != rows.end() ? std::optional(gate->walk) : std::nullopt;
}

std::optional<WalkDirectionRule> StageGateWalkOf(uint8_t stage) {
    const StageData* bundled = BundledStageData(stage);
    if (bundled == nullptr) return KeptGateWalk(stage);
    for (const WaypointRow& row : bundled->Waypoints)
        if (row.waypoint == bundled->Map.CastleGateWaypoint) return row.walk;
    return std::nullopt;
}

} // namespace thornmere
