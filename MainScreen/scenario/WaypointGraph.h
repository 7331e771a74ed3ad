#pragma once
// A stage map's waypoints: where each marker stands, which waypoints an army camp standing on it may walk to,
// and how the click handler of a marker sets the walking direction from the marker the camp leaves. One table
// row per waypoint; every stage's map is such a table.

#include "core/MapMarker.h"
#include "core/MapObject.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace thornmere {

struct GameState;

// Waypoint markers are 52 x 25 map pixels on every stage map.
inline constexpr int16_t kMarkerWidth = 52;
inline constexpr int16_t kMarkerHeight = 25;

// When a link between waypoints is open. Conditions are tested from the side that names them only.
enum class LinkCondition : uint8_t {
    Always,
    // into the castle: a fortification level stands (keep to castle) and no camp is garrisoned
    CastleOpen,
    // to rival lord 1's castle: he is alive (-1)
    Rival1Alive,
};

struct WaypointLink {
    uint8_t to = 0; // 0: no link
    LinkCondition condition = LinkCondition::Always;
};

// The walking direction a marker's click handler sets (codes 1 down-left, 2 down-right, 3 down, 4 up,
// 5 up-left, 6 up-right, 7 left, 8 right): the code of the first tested marker the camp stands on, the
// "otherwise" code when it stands on none. A handler without "otherwise" leaves the direction as it was; one
// without a first tested marker starts no walk (a siege in place of the walk).
struct WalkDirectionRule {
    std::array<uint8_t, 3> tested{}; // waypoints of the tested markers; 0 none
    std::array<uint8_t, 3> code{};
    uint8_t otherwise = 0; // 0: unchanged
};

struct WaypointRow {
    uint8_t waypoint = 0;
    MapPoint marker; // the marker's left and top
    std::array<WaypointLink, 4> links{};
    WalkDirectionRule walk;
};

class WaypointGraph {
  public:
    // The rows in any order; each waypoint once.
    explicit WaypointGraph(std::span<const WaypointRow> rows);

    [[nodiscard]] std::span<const WaypointRow> Rows() const { return rows_; }
    [[nodiscard]] bool HasWaypoint(uint8_t waypoint) const { return Find(waypoint) != nullptr; }
    // Null for a waypoint that the map does not have.
    [[nodiscard]] const WaypointRow* Find(uint8_t waypoint) const;
    [[nodiscard]] MapRect MarkerRect(uint8_t waypoint) const;

    [[nodiscard]] static bool IsOpen(const WaypointLink& link, const GameState& state);
    // The waypoints a camp standing on the waypoint may walk to now, in the table's order.
    [[nodiscard]] std::vector<uint8_t> Reachable(uint8_t waypoint, const GameState& state) const;
    // Every linked waypoint, closed conditional links included.
    [[nodiscard]] std::vector<uint8_t> Linked(uint8_t waypoint) const;

    // The walking direction that the click on the target's marker sets for a camp standing on `from`;
    // `current` is the direction before the click.
    [[nodiscard]] uint8_t WalkDirectionTo(uint8_t target, MapMarker from, uint8_t current) const;

  private:
    std::span<const WaypointRow> rows_;
    std::array<int16_t, 256> index_{}; // row of each waypoint number, -1 none
};

// The walking direction from one marker to another as the map's geometry gives it: with dx and dy from `from`
// to `to`, a component of at most 5 pixels counts as 0 and the signs give the code; 0 when both count as 0.
uint8_t DirectionBetween(MapPoint from, MapPoint to);

// The click handler that the markers' places give a waypoint whose handler the stage does not write out: it
// tests each neighbour in the row's order for the direction from it, the last one as "otherwise"; a dead
// end's handler leaves the direction as it was for a camp on any other marker.
WalkDirectionRule DerivedWalkRule(std::span<const WaypointRow> rows, const WaypointRow& row);

// A marker's click handler as the stage writes it out.
struct OwnWalkRule {
    uint8_t waypoint = 0;
    WalkDirectionRule walk;
};

// The rows with each marker's walking rule: its own where `own` names it, else the derived one.
std::vector<WaypointRow> WithWalkRules(std::span<const WaypointRow> rows, std::span<const OwnWalkRule> own);

} // namespace thornmere
