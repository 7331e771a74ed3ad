/*
 * Answers which waypoints a camp may walk to and which direction code a marker click sets, both
 * from one table of rows. WithWalkRules prepares the table by copying the rows and giving each one
 * a walking rule, and a WaypointGraph is then built over the result. The graph keeps a view of the
 * rows and not a copy, so that storage must outlive it. Lookups by waypoint number go through
 * Find, which turns an unknown number into null, and its callers answer that with an empty result
 * or an unchanged direction.
 */
#include "scenario/WaypointGraph.h"

#include "core/GameState.h"

#include <algorithm>
#include <cstdlib>

namespace thornmere {

WaypointGraph::WaypointGraph(std::span<const WaypointRow> rows) : rows_(rows) {
    index_.fill(-1);
    for (std::size_t i = 0; i < rows_.size(); ++i) index_[rows_[i].waypoint] = static_cast<int16_t>(i);
}

const WaypointRow* WaypointGraph::Find(uint8_t waypoint) const {
    const int16_t row = index_[waypoint];
    // Number 0 means "no link" in the tables, so it is refused even if a row carries it.
    return waypoint == 0 || row < 0 ? nullptr : &rows_[static_cast<std::size_t>(row)];
}

MapRect WaypointGraph::MarkerRect(uint8_t waypoint) const {
    const WaypointRow* row = Find(waypoint);
    if (row == nullptr) return {};
    return MapRect{row->marker.x, row->marker.y, kMarkerWidth, kMarkerHeight};
}

bool WaypointGraph::IsOpen(const WaypointLink& link, const GameState& state) {
    switch (link.condition) {
    case LinkCondition::Always:
        return true;
    case LinkCondition::CastleOpen: {
        // A level counts as built whatever non-zero value its flag holds (a loaded save may hold any).
        bool levelBuilt = false;
        for (std::size_t level = 5; level < 10; ++level)
            levelBuilt = levelBuilt || state.BuiltFlags[level].isSet();
        // A garrisoned army closes the castle link whatever level stands.
        return levelBuilt && state.GarrisonArmy == 0;
    }
    case LinkCondition::Rival1Alive:
        return state.Rival1.RivalAlive.isTrue();
    }
    return false;
}

std::vector<uint8_t> WaypointGraph::Reachable(uint8_t waypoint, const GameState& state) const {
    std::vector<uint8_t> result;
    const WaypointRow* row = Find(waypoint);
    if (row == nullptr) return result;
    for (const WaypointLink& link : row->links) {
        if (link.to != 0 && IsOpen(link, state)) result.push_back(link.to);
    }
    return result;
}

std::vector<uint8_t> WaypointGraph::Linked(uint8_t waypoint) const {
    std::vector<uint8_t> result;
    const WaypointRow* row = Find(waypoint);
    if (row == nullptr) return result;
    for (const WaypointLink& link : row->links) {
        if (link.to != 0) result.push_back(link.to);
    }
    return result;
}

uint8_t WaypointGraph::WalkDirectionTo(uint8_t target, MapMarker from, uint8_t current) const {
    const WaypointRow* row = Find(target);
    // Without a first tested marker the rule is off as a whole, its "otherwise" code included.
    if (row == nullptr || row->walk.tested[0] == 0) return current;
    const WalkDirectionRule& walk = row->walk;
    uint8_t direction = current;
    if (from.IsWaypoint(walk.tested[0])) {
        direction = walk.code[0];
    } else if (walk.otherwise != 0) {
        direction = walk.otherwise;
    }
    // These tests come after "otherwise" is applied, so a match here replaces that fallback.
    for (std::size_t i = 1; i < walk.tested.size(); ++i) {
        if (walk.tested[i] != 0 && from.IsWaypoint(walk.tested[i])) direction = walk.code[i];
    }
    return direction;
}

uint8_t DirectionBetween(MapPoint from, MapPoint to) {
    // Offsets up to 5 pixels count as level, so slightly misaligned markers give a straight
    // direction: from (100, 100) to (160, 97), dx 60 gives 1 and dy -3 gives 0, hence code 8.
    const auto sign = [](int d) { return std::abs(d) <= 5 ? 0 : (d < 0 ? -1 : 1); };
    const int sx = sign(to.x - from.x);
    const int sy = sign(to.y - from.y);
    // Rows: sy = -1, 0, 1; columns: sx = -1, 0, 1.
    constexpr uint8_t kCodes[3][3] = {{5, 4, 6}, {7, 0, 8}, {1, 3, 2}};
    return kCodes[sy + 1][sx + 1];
}

WalkDirectionRule DerivedWalkRule(std::span<const WaypointRow> rows, const WaypointRow& row) {
    const auto find = [rows](uint8_t waypoint) -> const WaypointRow* {
        for (const WaypointRow& other : rows)
            if (other.waypoint == waypoint) return &other;
        return nullptr;
    };
    WalkDirectionRule walk;
    std::size_t neighbours = 0;
    for (const WaypointLink& link : row.links) neighbours += link.to != 0 ? 1 : 0;
    std::size_t tested = 0;
    for (const WaypointLink& link : row.links) {
        const WaypointRow* from = find(link.to);
        if (link.to == 0 || from == nullptr) continue;
        // Measured from the neighbour towards this row, since the rule belongs to the marker
        // walked to.
        const uint8_t code = DirectionBetween(from->marker, row.marker);
        // With three neighbours the first two are tested and the third becomes "otherwise"; a
        // single neighbour is tested, which leaves "otherwise" at 0.
        if (neighbours > 1 && tested + 1 == neighbours) {
            walk.otherwise = code;
        } else if (tested < walk.tested.size()) {
            walk.tested[tested] = link.to;
            walk.code[tested] = code;
        }
        ++tested;
    }
    return walk;
}

std::vector<WaypointRow> WithWalkRules(std::span<const WaypointRow> rows, std::span<const OwnWalkRule> own) {
    std::vector<WaypointRow> ruled(rows.begin(), rows.end());
    for (WaypointRow& row : ruled) {
        const auto it = std::find_if(own.begin(), own.end(), [&row](const OwnWalkRule& rule) {
            return rule.waypoint == row.waypoint;
        });
        // Derivation reads only links and marker places from the input rows, so the order in which
        // the copies are filled does not matter.
        row.walk = it != own.end() ? it->walk : DerivedWalkRule(rows, row);
    }
    return ruled;
}

} // namespace thornmere
