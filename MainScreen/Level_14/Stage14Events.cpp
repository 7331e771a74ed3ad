// Stage 14's waypoint events: stage 15's (the castle, village 1 and windmill 1 flashed, the obelisk, the
// dolmen and outpost 1 claimed, windmill 3's menu to a camp at the outpost) without its allies, and treasure
// chest 1 opened at 30. The armies met on the way are the map's encounters.

#include "Level_14/Stage14Data.h"

#include "Level_15/Stage15Data.h"

#include <vector>

namespace thornmere {

std::span<const WaypointEvent> Stage14WaypointEvents() {
    static const std::vector<WaypointEvent> events = [] {
        std::vector<WaypointEvent> rows;
        for (const WaypointEvent& event : Stage15WaypointEvents())
            if (event.kind != WaypointEventKind::AlliesJoin) rows.push_back(event);
        rows.push_back(SiteEvent(30, WaypointEventKind::Chest, 0, Map(MapControl::ChestImg, 1)));
        return rows;
    }();
    return events;
}

} // namespace thornmere
