#include "stages/StageGateWalk.h"

#include "scenario/MapTableRows.h"
#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<WalkDirectionRule>;

// Stages 11 and 12 share a map whose gate (2) lies up and to the right of the castle (1), above the spur
// (26) and down and to the left of the road on (3).
constexpr WalkDirectionRule kGateOf11And12 = map_rows::Junction(1, 6, 26, 4, 1);

} // namespace

std::optional<WalkDirectionRule> KeptGateWalk(uint8_t stage) {
    constexpr std::array<Row, 2> kept = {{{11, kGateOf11And12}, {12, kGateOf11And12}}};
    const WalkDirectionRule* rule = KeptRuleOf(kept, stage);
    return rule != nullptr ? std::optional(*rule) : std::nullopt;
}

std::optional<WalkDirectionRule> StageGateWalkOf(uint8_t stage) {
    const StageData* bundled = BundledStageData(stage);
    if (bundled == nullptr) return KeptGateWalk(stage);
    for (const WaypointRow& row : bundled->Waypoints)
        if (row.waypoint == bundled->Map.CastleGateWaypoint) return row.walk;
    return std::nullopt;
}

} // namespace thornmere
