// Stage 6's waypoint events: stage 7's but for the allied armies and the treasure chests, which stage 6 has
// not; marker 6 keeps the windmill's flash after the walk.

#include "Level_6/Stage6Data.h"

#include "Level_7/Stage7Data.h"
#include "scenario/WaypointEvents.h"

#include <vector>

namespace thornmere {

namespace {

std::vector<WaypointEvent> MakeEvents() {
    std::vector<WaypointEvent> events;
    for (const WaypointEvent& event : Stage7WaypointEvents()) {
        if (event.kind == WaypointEventKind::AlliesJoin || event.kind == WaypointEventKind::Chest) continue;
        events.push_back(event);
    }
    return events;
}

} // namespace

std::span<const WaypointEvent> Stage6WaypointEvents() {
    static const std::vector<WaypointEvent> events = MakeEvents();
    return events;
}

} // namespace thornmere
