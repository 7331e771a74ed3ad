// The walking directions of the stages' maps, a row per stage: every marker's handler, for a camp coming from
// each neighbour, walks the way the two markers' places give (5 px or less counting as level) unless the row
// names the link; then the codes the stage's handlers write out or keep for a camp from elsewhere, and the
// markers where the design's twips put them, 12 to the pixel.

#include "StageList.h"
#include "scenario/Scenario.h"
#include "scenario/WaypointGraph.h"
#include "stages/StageRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace thornmere {
namespace {

MapMarker W(uint8_t waypoint) {
    return MapMarker::Waypoint(waypoint);
}
const MapMarker kParked = MapMarker::EmptyOf(1);

// A link whose handler does not walk the way the places give: `from` 0 stands for every neighbour.
struct OwnLink {
    uint8_t from, to, direction;
};

// The direction a click on `to` sets for a camp standing on `from` that faced `before`.
struct Handler {
    uint8_t to;
    MapMarker from;
    uint8_t before, direction;
};

struct Place {
    uint8_t waypoint;
    MapPoint marker;
};

struct StageDirections {
    int stage = 0;
    std::optional<int> links{}; // the links counted both ways, where the stage's tests count them
    std::vector<OwnLink> ownLinks{};
    std::vector<Handler> handlers{};
    std::vector<Place> places{};
};

// Stage 3: 28 edges both ways, less the gate's way into the castle; the junction's three: up-right from 13,
// down-right from 15, down-left from 19; a camp reaching 18 from anywhere but its neighbour keeps its
// direction.
// Stage 5: from 28 to 27 too, which walks down-left; a dead end's handler leaves the direction of a camp from
// elsewhere as it was.
// Stages 8 and 10: only 7 and 13, which no diagonal joins, walk straight up and down; 10's 40 from 39 faces
// right, from anywhere else the direction stays.
// Stage 9: beside rival lord 1's castle the siege takes the place of the walk; the handlers the stage writes
// out, from each side.
// Stage 12: from the outpost to 2 up-right, from the spur up, from the road down-left; 6 from 22 left, from 5
// up-right, else down; 9 from 8 up, from 16 down-left, else down-right; 7 up from 6, down from 8; 21 up from
// its gate; 25 down-right from 24. A camp on no neighbour: the "otherwise" codes, and the dead ends keep the
// direction.
// Stages 15 and 14 (one map): the "then" clause overrides the first ("from 33" at 14), a dead end keeps the
// direction for any other marker, and a camp from anywhere else takes the "else"; 9 stands for the direction
// before the click.
// Stage 17: from elsewhere the handlers keep their own "else" (the castle and 10 keep the direction).
const std::vector<Handler> kStage15Handlers = {
    {9, W(8), 9, 7},     {9, W(38), 9, 4},    {9, kParked, 9, 2},  {14, W(33), 9, 2},
    {14, kParked, 9, 6}, {19, W(31), 9, 6},   {30, kParked, 9, 9}, {54, kParked, 9, 9},
    {37, W(36), 9, 8},   {50, kParked, 9, 4}, {34, W(36), 9, 7},   {1, W(2), 9, 4},
};
const std::vector<Place> kStage15Places = {{1, {1170, 465}}, {35, {609, 410}}, {54, {780, 995}}};

const StageDirections kStages[] = {
    {.stage = 3,
     .links = 2 * 28 - 1,
     .handlers = {{14, W(13), 0, 6}, {14, W(15), 0, 2}, {14, W(19), 0, 1}, {18, kParked, 7, 7}},
     .places = {{29, {1155, 505}}}},
    {.stage = 5,
     .links = 2 * 29, // a tree of 30 waypoints
     .handlers = {{4, W(3), 0, 3},
                  {4, W(5), 0, 4},
                  {27, W(28), 0, 1},
                  {27, W(26), 0, 8},
                  {16, W(26), 0, 7},
                  {1, kParked, 4, 4},
                  {7, kParked, 4, 4},
                  {25, kParked, 4, 4},
                  {30, kParked, 4, 4}},
     .places = {{2, {694, 854}}, {30, {1300, 480}}, {62, {342, 16}}}},
    {.stage = 8,
     .links = 2 * 49, // a tree of 50 waypoints
     .ownLinks = {{7, 13, 4}, {13, 7, 3}},
     .places = {{1, {720, 555}}, {12, {1174, 380}}, {55, {1245, 965}}}},
    {.stage = 9,
     .links = 2 * 45, // a tree of 46 waypoints
     .ownLinks = {{0, 51, 0}},
     .handlers = {{15, W(14), 0, 5},
                  {15, W(16), 0, 6},
                  {15, W(19), 0, 3},
                  {23, W(22), 0, 6},
                  {23, W(24), 0, 7},
                  {23, W(43), 0, 2},
                  {27, W(26), 0, 6},
                  {27, W(28), 0, 7},
                  {27, W(30), 0, 3},
                  {9, W(8), 0, 7},
                  {9, W(10), 0, 2},
                  {34, W(33), 0, 4},
                  {34, W(35), 0, 1},
                  {42, W(41), 0, 5}},
     .places = {{1, {1280, 945}}, {14, {406, 910}}, {51, {350, 530}}}},
    {.stage = 10, .ownLinks = {{7, 13, 4}, {13, 7, 3}}, .handlers = {{40, W(39), 2, 8}, {40, W(12), 2, 2}}},
    {.stage = 12,
     .links = 2 * 26, // a tree of 27 waypoints
     .handlers = {{2, W(1), 0, 6},     {2, W(26), 0, 4},   {2, W(3), 0, 1},     {1, W(2), 0, 1},
                  {6, W(22), 0, 7},    {6, W(5), 0, 6},    {6, W(7), 0, 3},     {9, W(8), 0, 4},
                  {9, W(16), 0, 1},    {9, W(10), 0, 2},   {7, W(6), 0, 4},     {7, W(8), 0, 3},
                  {8, W(7), 0, 4},     {8, W(9), 0, 3},    {11, W(10), 0, 5},   {11, W(12), 0, 2},
                  {15, W(14), 0, 5},   {20, W(19), 0, 6},  {20, W(21), 0, 3},   {21, W(20), 0, 4},
                  {22, W(6), 0, 8},    {22, W(23), 0, 7},  {25, W(24), 0, 2},   {27, W(26), 0, 3},
                  {3, W(2), 0, 6},     {3, W(4), 0, 1},    {2, kParked, 0, 1},  {6, kParked, 0, 3},
                  {9, kParked, 0, 2},  {1, kParked, 4, 4}, {15, kParked, 4, 4}, {21, kParked, 4, 4},
                  {25, kParked, 4, 4}, {27, kParked, 4, 4}}},
    {.stage = 14,
     .links = 2 * 46, // a tree of 47 waypoints
     .handlers = kStage15Handlers,
     .places = kStage15Places},
    {.stage = 15, .links = 2 * 46, .handlers = kStage15Handlers, .places = kStage15Places},
    {.stage = 16,
     .links = 2 * 34, // a tree of 35 waypoints
     .places = {{1, {739, 590}}, {35, {74, 556}}, {62, {342, 16}}}},
    {.stage = 17,
     .links = 2 * 9,
     .handlers =
         {{10, W(9), 9, 1}, {10, kParked, 9, 9}, {1, kParked, 9, 9}, {7, W(6), 9, 3}, {7, kParked, 9, 6}},
     .places = {{1, {630, 155}}, {7, {480, 385}}, {10, {280, 485}}}},
};

// A failure names the row by its stage.
void PrintTo(const StageDirections& row, std::ostream* out) {
    *out << "stage " << row.stage;
}

class StageWalkDirections : public ::testing::TestWithParam<StageDirections> {
  protected:
    StageWalkDirections() {
        const RegisteredStage* stage = FindRegisteredStage(RegisteredStages(), GetParam().stage);
        if (stage != nullptr) scenario_ = stage->MakeScenario();
    }
    std::unique_ptr<Scenario> scenario_;
};

uint8_t ExpectedDirection(const StageDirections& stage, const WaypointGraph& graph, uint8_t from,
                          uint8_t to) {
    for (const OwnLink& own : stage.ownLinks)
        if ((own.from == 0 || own.from == from) && own.to == to) return own.direction;
    return DirectionBetween(graph.Find(from)->marker, graph.Find(to)->marker);
}

TEST_P(StageWalkDirections, EveryDirectionAgreesWithTheMarkersPlaces) {
    const StageDirections& stage = GetParam();
    ASSERT_NE(scenario_, nullptr) << "stage " << stage.stage << " is not registered";
    const WaypointGraph& graph = scenario_->Graph();
    int links = 0;
    for (const WaypointRow& row : graph.Rows()) {
        for (const uint8_t from : graph.Linked(row.waypoint)) {
            EXPECT_EQ(graph.WalkDirectionTo(row.waypoint, W(from), 0),
                      ExpectedDirection(stage, graph, from, row.waypoint))
                << "stage " << stage.stage << ": " << int{from} << " -> " << int{row.waypoint};
            ++links;
        }
    }
    if (stage.links) {
        EXPECT_EQ(links, *stage.links) << "stage " << stage.stage;
    }
}

TEST_P(StageWalkDirections, TheHandlersOwnCodes) {
    const StageDirections& stage = GetParam();
    ASSERT_NE(scenario_, nullptr) << "stage " << stage.stage << " is not registered";
    const WaypointGraph& graph = scenario_->Graph();
    for (const Handler& h : stage.handlers) {
        EXPECT_EQ(graph.WalkDirectionTo(h.to, h.from, h.before), h.direction)
            << "stage " << stage.stage << ": to " << int{h.to} << " from "
            << (h.from.kind == MapMarker::Kind::Waypoint ? "waypoint " : "parked camp ") << int{h.from.number}
            << ", facing " << int{h.before};
    }
}

TEST_P(StageWalkDirections, TheMarkersStandAtTheirDesignPlaces) {
    const StageDirections& stage = GetParam();
    ASSERT_NE(scenario_, nullptr) << "stage " << stage.stage << " is not registered";
    for (const Place& p : stage.places) {
        const WaypointRow* row = scenario_->Graph().Find(p.waypoint);
        ASSERT_NE(row, nullptr) << "stage " << stage.stage << ": no waypoint " << int{p.waypoint};
        EXPECT_EQ(row->marker, p.marker) << "stage " << stage.stage << ": waypoint " << int{p.waypoint};
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageWalkDirections, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageDirections>& row) {
                             return "Stage" + std::to_string(row.param.stage);
                         });

} // namespace
} // namespace thornmere
