/*
 * Fills one row per waypoint from the caller's markers and walks, and derives the links from the
 * waypoint's number alone.
 */
#include "Tutorial/ChainOfTen.h"

namespace thornmere {

std::array<WaypointRow, kChainLength> ChainOfTen(const std::array<MapPoint, kChainLength>& markers,
                                                 const std::array<WalkDirectionRule, kChainLength>& walks) {
    std::array<WaypointRow, kChainLength> rows{};
    for (std::size_t i = 0; i < kChainLength; ++i) {
        // Waypoints count from 1, the arrays from 0: waypoint 5 reads markers[4] and walks[4].
        const auto waypoint = static_cast<uint8_t>(i + 1);
        WaypointRow& row = rows[i];
        row.waypoint = waypoint;
        row.marker = markers[i];
        row.walk = walks[i];
        if (waypoint == 1) {
            row.links = {{{2}}};
        } else if (waypoint == 2) {
            row.links = {{{3}, {1, LinkCondition::CastleOpen}}};
        } else if (waypoint == kChainLength) {
            row.links = {{{static_cast<uint8_t>(waypoint - 1)}}};
        } else {
            // The way back comes first, then the way onward: 5 links to 4, then 6. The gate's row
            // has them the other way round.
            row.links = {{{static_cast<uint8_t>(waypoint - 1)}, {static_cast<uint8_t>(waypoint + 1)}}};
        }
    }
    return rows;
}

} // namespace thornmere
