// Stage 11's waypoint events: the keep at 1, windmill 1 flashed at 3, windmill 2 taken at 11, village 2's
// gift at 20, the siege of rival lord 1's castle at 21, village 1 flashed at 27; the hut's and the old
// battlefield's claims and the allied army at 22 are stage 12's. The armies met on the way are the map's
// encounters.

#include "Level_11/Stage11Data.h"

#include "Level_12/Stage12Data.h"

#include <algorithm>
#include <array>
#include <vector>

namespace thornmere {

namespace {

using K = WaypointEventKind;

// Stage 12's events that stand here as they are: the hut (15), the allied army, who wait on this stage
// (22), and the old battlefield (25).
constexpr std::array<uint8_t, 3> kStage12Events = {15, 22, 25};

constexpr std::array<WaypointEvent, 6> kOwnEvents = {{
    SiteEvent(1, K::CastleEntry),
    SiteEvent(3, K::Highlight, 0, Map(MapControl::WindmillImg, 1)),
    SiteEvent(11, K::WindmillClaim, 1, Map(MapControl::WindmillImg, 2)),
    VillageGiftEvent(20, 1, Map(MapControl::VillageImg, 2), {150, 230, 100, 300}),
    SiteEvent(21, K::Siege),
    SiteEvent(27, K::Highlight, 0, Map(MapControl::VillageImg, 1)),
}};

std::vector<WaypointEvent> EventRows() {
    std::vector<WaypointEvent> rows(kOwnEvents.begin(), kOwnEvents.end());
    for (const WaypointEvent& event : Stage12WaypointEvents()) {
        if (std::find(kStage12Events.begin(), kStage12Events.end(), event.waypoint) != kStage12Events.end())
            rows.push_back(event);
    }
    return rows;
}

} // namespace

std::span<const WaypointEvent> Stage11WaypointEvents() {
    static const std::vector<WaypointEvent> rows = EventRows();
    return rows;
}

} // namespace thornmere
