// Stage 10's waypoint events: stage 8's (the castle, windmill 1 and village 1 flashed, the tavern and the
// great chapel claimed) without its chest. The outlaw bands' road blocks are the map's encounters.

#include "Level_10/Stage10Data.h"

#include "Level_8/Stage8Data.h"

#include <vector>

namespace thornmere {

std::span<const WaypointEvent> Stage10WaypointEvents() {
    static const std::vector<WaypointEvent> events = [] {
        std::vector<WaypointEvent> rows;
        for (const WaypointEvent& event : Stage8WaypointEvents())
            if (event.kind != WaypointEventKind::Chest) rows.push_back(event);
        return rows;
    }();
    return events;
}

} // namespace thornmere
