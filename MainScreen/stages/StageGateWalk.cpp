#include "stages/StageGateWalk.h"

#include "scenario/StageData.h"
#include "stages/StageRegistry.h"

namespace thornmere {

// Every stage whose gate rule is its own now writes it into its bundle's graph.
std::optional<WalkDirectionRule> KeptGateWalk(uint8_t /*stage*/) {
    return std::nullopt;
}

std::optional<WalkDirectionRule> StageGateWalkOf(uint8_t stage) {
    const StageData* bundled = BundledStageData(stage);
    if (bundled == nullptr) return KeptGateWalk(stage);
    for (const WaypointRow& row : bundled->Waypoints)
        if (row.waypoint == bundled->Map.CastleGateWaypoint) return row.walk;
    return std::nullopt;
}

} // namespace thornmere
