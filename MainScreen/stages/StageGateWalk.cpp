/*
 * Searches the bundle's waypoint rows for the castle gate's number and copies that row's walking
 * rule; no bundle or no match gives nullopt.
 */
#include "stages/StageGateWalk.h"

#include "scenario/StageData.h"
#include "stages/StageRegistry.h"

namespace thornmere {

std::optional<WalkDirectionRule> StageGateWalkOf(uint8_t stage) {
    const StageData* bundled = BundledStageData(stage);
    if (bundled == nullptr) return std::nullopt;
    for (const WaypointRow& row : bundled->Waypoints)
        if (row.waypoint == bundled->Map.CastleGateWaypoint) return row.walk;
    return std::nullopt;
}

} // namespace thornmere
