#pragma once
// Which marker an army camp stands on or walks to: one of the stage's waypoint markers (`WalkTo1` ...) or the
// camp's own empty marker (`WalkToEmpty1` .. `WalkToEmpty3`), the hidden parking place of a camp without a
// waypoint. The map's code compares camps by these references, so in play two camps on their empty markers
// never stand on one place; after a load most maps park every absent camp on camp 1's empty marker.

#include <cstdint>

namespace thornmere {

struct MapMarker {
    enum class Kind : uint8_t { EmptyOf, Waypoint };

    Kind kind = Kind::EmptyOf;
    uint8_t number = 0; // the waypoint, or the army camp (1..3) whose empty marker this is; 0: no marker yet

    static constexpr MapMarker Waypoint(uint8_t waypoint) { return MapMarker{Kind::Waypoint, waypoint}; }
    static constexpr MapMarker EmptyOf(uint8_t camp) { return MapMarker{Kind::EmptyOf, camp}; }

    [[nodiscard]] constexpr bool IsWaypoint(uint8_t waypoint) const {
        return kind == Kind::Waypoint && number == waypoint;
    }

    friend constexpr bool operator==(MapMarker, MapMarker) = default;
};

} // namespace thornmere
