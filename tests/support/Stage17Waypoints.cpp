/*
 * Builds a constant table of walkable markers at compile time, with two small helpers filling in
 * each row's links and direction rule, and hands it out as a read-only span.
 */
#include "support/Stage17Waypoints.h"

#include <array>

namespace thornmere {

namespace {

constexpr WaypointLink To(uint8_t waypoint, LinkCondition condition = LinkCondition::Always) {
    return WaypointLink{waypoint, condition};
}
// Only the first of three test slots is used; Walk(2, 1, 6) becomes {2, 0, 0}, {1, 0, 0}, 6.
constexpr WalkDirectionRule Walk(uint8_t tested, uint8_t code, uint8_t otherwise) {
    return WalkDirectionRule{{tested, 0, 0}, {code, 0, 0}, otherwise};
}
// Used as the fallback in rows 1 and 10, whose single link is already the tested waypoint.
constexpr uint8_t kUnchanged = 0;

// Each step is entered in both rows, so a new marker needs its neighbours' links changed too; only
// the link from 2 back to 1 depends on CastleOpen.
constexpr std::array<WaypointRow, 10> kChainOfTen = {{
    {1, {630, 155}, {To(2)}, Walk(2, 6, kUnchanged)},
    {2, {580, 180}, {To(3), To(1, LinkCondition::CastleOpen)}, Walk(1, 1, 6)},
    {3, {525, 205}, {To(2), To(4)}, Walk(2, 1, 6)},
    {4, {480, 230}, {To(3), To(5)}, Walk(3, 1, 4)},
    {5, {480, 285}, {To(4), To(6)}, Walk(4, 3, 4)},
    {6, {480, 335}, {To(5), To(7)}, Walk(5, 3, 4)},
    {7, {480, 385}, {To(6), To(8)}, Walk(6, 3, 6)},
    {8, {385, 435}, {To(7), To(9)}, Walk(7, 1, 6)},
    {9, {330, 460}, {To(8), To(10)}, Walk(8, 1, 6)},
    {10, {280, 485}, {To(9)}, Walk(9, 1, kUnchanged)},
}};

} // namespace

// The span points into static storage, so it stays valid after the call.
std::span<const WaypointRow> Stage17Waypoints() {
    return kChainOfTen;
}

} // namespace thornmere
