// The markers each stage's map offers a camp, a row per stage: on each waypoint of the row its neighbours,
// sorted, and nothing on a parking marker or a number the map lacks, the markers an earlier camp was offered
// never staying; the graph's size and the numbers it lacks; and the castle's marker offered from its gate by
// the stage's castle rule, by what is built and whether a camp is garrisoned.

#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"
#include "support/ShownMarkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
// In BuiltFlags: the keep, then the bailey, the fort, the stronghold and the castle.
constexpr std::size_t kKeep = 5, kBailey = 6, kFort = 7, kStronghold = 8, kCastle = 9;

MapMarker W(uint8_t waypoint) {
    return MapMarker::Waypoint(waypoint);
}

// The markers a camp on `on` is offered.
struct Offer {
    uint8_t on;
    std::vector<uint8_t> shown;
};

// The markers a camp on `on` is offered with `built` standing (a BuiltFlags index, 0 for nothing) and
// `garrison` the camp in the castle.
struct CastleCase {
    uint8_t on;
    std::size_t built;
    uint8_t garrison;
    std::vector<uint8_t> shown;
};

struct StageNeighbours {
    int stage = 0;
    void (*ready)(GameState&) = nullptr; // the state the offers are made in, where not a fresh one
    uint8_t earlierCamp = 0;             // a camp there was offered its markers first
    std::vector<uint8_t> stale{};        // else these markers stand shown first
    std::vector<Offer> offers{};
    std::vector<MapMarker> offerNothing{};
    std::optional<std::size_t> waypoints{}; // the graph's rows
    std::vector<uint8_t> missing{};
    std::vector<std::pair<uint8_t, uint8_t>> notLinked{}; // neighbours in number that are no neighbours
    std::vector<CastleCase> castle{};
};

// Stages 15 and 14 (one map): 16 and 26 are plain road (no link between them), 62 is no waypoint any walk
// reaches.
const std::vector<Offer> kStage15Offers = {
    {1, {2}},       {9, {8, 10, 38}}, {14, {13, 15, 33}}, {19, {18, 20, 31}}, {34, {33, 35, 36}},
    {16, {15, 17}}, {26, {25, 27}},   {30, {29}},         {32, {31}},         {35, {34}},
    {37, {36}},     {54, {53}},       {42, {41, 50}},     {50, {42, 51}},     {33, {14, 34}},
    {38, {9, 39}},  {31, {19, 32}},   {36, {34, 37}},     {3, {2, 4}},        {62, {}},
};
const std::vector<CastleCase> kStage15Castle = {{2, kKeep, 0, {1, 3}}, {2, kKeep, 2, {3}}, {2, 0, 0, {3}}};

// Stage 3: the junction, the dead ends and the one-way castle: whatever the castle's level, its gate never
// offers it; the design's stray marker 62 offers nothing.
// Stage 5: the junctions and the dead ends; the castle opens from its gate while any fortification level
// stands and no camp is garrisoned.
// Stage 7: every waypoint, with the fort built, no camp in the castle and rival lord 1 alive: the map's table
// as it is drawn.
// Stages 8 and 9: the junctions and dead ends, and the neighbours in number that are no neighbours.
// Stage 11: stage 12's rows with the castle rule moved: the keep opens from its gate while a fortification
// level stands and no camp is garrisoned; 21 is offered from 20 whatever is built.
// Stage 12: the forks and the dead ends of the map's tree; the outpost is open from 2 at any time (also with
// nothing built and a camp in the castle); the castle (21) from 20 while any fortification stands and no camp
// is garrisoned.
// Stage 16: the two junctions, the three dead ends and plain road; the castle by any fortification.
const StageNeighbours kStages[] = {
    {.stage = 3,
     .ready = [](GameState& s) { s.BuiltFlags.fill(T); },
     .offers = {{1, {2}},
                {2, {3}},
                {14, {13, 15, 19}},
                {18, {17}},
                {29, {28}},
                {19, {14, 20}},
                {13, {12, 14}},
                {15, {14, 16}},
                {27, {26, 28}}},
     .offerNothing = {MapMarker::EmptyOf(2), W(62)},
     .waypoints = 29,
     .missing = {30}},
    {.stage = 5,
     .earlierCamp = 16,
     .offers = {{1, {2}},
                {3, {2, 4, 8}},
                {4, {3, 5}},
                {7, {6}},
                {8, {3, 9}},
                {12, {11, 13}},
                {16, {15, 17, 26}},
                {22, {21, 23}},
                {25, {24}},
                {26, {16, 27}},
                {27, {26, 28}},
                {30, {29}}},
     .offerNothing = {W(62), MapMarker::EmptyOf(1)},
     .waypoints = 31,
     .missing = {31, 50, 61, 63},
     .castle = {{2, kBailey, 0, {1, 3}},
                {2, kKeep, 0, {1, 3}},
                {2, kCastle, 0, {1, 3}},
                {2, kBailey, 2, {3}},
                {2, 0, 0, {3}}}},
    {.stage = 7,
     .ready =
         [](GameState& s) {
             s.BuiltFlags[kFort] = T;
             s.Rival1.RivalAlive = T;
         },
     .offers = {{1, {2}},       {2, {1, 3}},     {3, {2, 4}},        {4, {3, 5}},    {5, {4, 6}},
                {6, {5, 7}},    {7, {6, 8, 13}}, {8, {7, 9}},        {9, {8, 10}},   {10, {9, 11}},
                {11, {10, 12}}, {12, {11}},      {13, {7, 14}},      {14, {13, 15}}, {15, {14, 16}},
                {16, {15, 17}}, {17, {16, 18}},  {18, {17, 19}},     {19, {18, 20}}, {20, {19, 21, 29, 42}},
                {21, {20, 22}}, {22, {21, 23}},  {23, {22, 24}},     {24, {23, 25}}, {25, {24, 26}},
                {26, {25, 27}}, {27, {26, 28}},  {28, {27}},         {29, {20, 30}}, {30, {29, 31}},
                {31, {30, 32}}, {32, {31, 33}},  {33, {32, 34}},     {34, {33, 35}}, {35, {34, 36}},
                {36, {35, 37}}, {37, {36, 38}},  {38, {37, 39}},     {39, {38, 40}}, {40, {39, 41}},
                {41, {40}},     {42, {20, 43}},  {43, {42, 44}},     {44, {43, 50}}, {50, {44, 51}},
                {51, {50, 52}}, {52, {51, 53}},  {53, {52, 54, 56}}, {54, {53, 55}}, {55, {54}},
                {56, {53, 57}}, {57, {56, 58}},  {58, {57, 59}},     {59, {58, 60}}, {60, {59, 61}},
                {61, {60, 62}}, {62, {61, 63}},  {63, {62}}},
     .waypoints = 58,
     .missing = {45, 49, 64}},
    {.stage = 8,
     .offers = {{1, {2}},
                {4, {3, 5, 16}},
                {7, {6, 8, 13}},
                {12, {11}},
                {13, {7, 14}},
                {15, {14}},
                {16, {4, 17}},
                {20, {19, 21, 41}},
                {40, {39}},
                {41, {20, 42}},
                {44, {43, 50}},
                {50, {44, 51}},
                {55, {54}},
                {33, {32, 34}}},
     .offerNothing = {MapMarker::EmptyOf(2), W(47)},
     .waypoints = 50,
     .missing = {45, 46, 47, 48, 49, 56, 62},
     .castle = {{2, kKeep, 0, {1, 3}}, {2, kKeep, 2, {3}}, {2, 0, 0, {3}}}},
    {.stage = 9,
     .offers = {{1, {2}},
                {15, {14, 16, 19}},
                {18, {17}},
                {19, {15, 20}},
                {23, {22, 24, 43}},
                {27, {26, 28, 30}},
                {29, {28}},
                {30, {27, 31}},
                {42, {41}},
                {43, {23, 44}},
                {44, {43, 50}},
                {50, {44, 51}},
                {51, {50}},
                {34, {33, 35}},
                {9, {8, 10}}},
     .offerNothing = {MapMarker::EmptyOf(2), W(47)},
     .waypoints = 46,
     .missing = {45, 46, 47, 48, 49, 52},
     .notLinked = {{18, 19}, {29, 30}, {42, 43}},
     .castle = {{2, kFort, 0, {1, 3}}, {2, kKeep, 0, {1, 3}}, {2, kFort, 2, {3}}, {2, 0, 0, {3}}}},
    {.stage = 11,
     .castle = {{2, kKeep, 0, {1, 3, 26}},
                {2, kCastle, 0, {1, 3, 26}},
                {2, kKeep, 1, {3, 26}},
                {2, 0, 0, {3, 26}},
                {20, 0, 0, {19, 21}},
                {20, kKeep, 1, {19, 21}},
                {1, kKeep, 0, {2}},
                {21, kKeep, 0, {20}},
                {9, kKeep, 0, {8, 10, 16}},
                {62, kKeep, 0, {}}}},
    {.stage = 12,
     .ready = [](GameState& s) { s.BuiltFlags[kStronghold] = T; },
     .earlierCamp = 9,
     .offers = {{1, {2}},
                {2, {1, 3, 26}},
                {3, {2, 4}},
                {6, {5, 7, 22}},
                {9, {8, 10, 16}},
                {15, {14}},
                {16, {9, 17}},
                {20, {19, 21}},
                {21, {20}},
                {22, {6, 23}},
                {25, {24}},
                {26, {2, 27}},
                {27, {26}}},
     .offerNothing = {W(62), MapMarker::EmptyOf(1)},
     .waypoints = 28,
     .castle = {{2, 0, 2, {1, 3, 26}},
                {20, kStronghold, 0, {19, 21}},
                {20, kKeep, 0, {19, 21}},
                {20, kCastle, 0, {19, 21}},
                {20, kStronghold, 1, {19}},
                {20, 0, 0, {19}}}},
    {.stage = 14,
     .stale = {3, 20, 54},
     .offers = kStage15Offers,
     .offerNothing = {MapMarker::EmptyOf(1)},
     .missing = {43, 44, 45, 46, 47, 48, 49, 55},
     .castle = kStage15Castle},
    {.stage = 15,
     .stale = {3, 20, 54},
     .offers = kStage15Offers,
     .offerNothing = {MapMarker::EmptyOf(1)},
     .missing = {43, 44, 45, 46, 47, 48, 49, 55},
     .castle = kStage15Castle},
    {.stage = 16,
     .stale = {3, 20, 35},
     .offers = {{1, {2}},
                {3, {2, 4}},
                {11, {10, 12, 33}},
                {19, {18, 20, 27}},
                {26, {25}},
                {32, {31}},
                {35, {34}},
                {31, {30, 32}},
                {27, {19, 28}},
                {33, {11, 34}},
                {12, {11, 13}},
                {25, {24, 26}},
                {62, {}}},
     .offerNothing = {MapMarker::EmptyOf(1), MapMarker::EmptyOf(2), MapMarker::EmptyOf(3)},
     .missing = {0, 36, 61, 63},
     .castle = {{2, 0, 0, {3}},
                {2, kKeep, 0, {1, 3}},
                {2, kCastle, 0, {1, 3}},
                {2, kStronghold, 2, {3}},
                {2, 1, 0, {3}}}},
};

// A failure names the row by its stage.
void PrintTo(const StageNeighbours& row, std::ostream* out) {
    *out << "stage " << row.stage;
}

std::string MarkerName(MapMarker marker) {
    return (marker.kind == MapMarker::Kind::Waypoint ? "waypoint " : "parking ") +
           std::to_string(marker.number);
}

class StageNeighboursTest : public ::testing::TestWithParam<StageNeighbours> {
  protected:
    StageNeighboursTest() {
        const RegisteredStage* stage = FindRegisteredStage(RegisteredStages(), GetParam().stage);
        if (stage != nullptr) scenario_ = stage->MakeScenario();
    }

    std::vector<uint8_t> Shown(const GameState& state, MapMarker on) {
        const StageNeighbours& stage = GetParam();
        if (stage.earlierCamp != 0)
            return test::ShownMarkersAfter(*scenario_, state, W(stage.earlierCamp), on);
        return test::ShownMarkers(*scenario_, state, on, stage.stale);
    }

    std::unique_ptr<Scenario> scenario_;
};

TEST_P(StageNeighboursTest, EachWaypointShowsItsNeighbours) {
    const StageNeighbours& stage = GetParam();
    ASSERT_NE(scenario_, nullptr) << "stage " << stage.stage << " is not registered";
    GameState state;
    if (stage.ready != nullptr) stage.ready(state);
    for (const Offer& offer : stage.offers)
        EXPECT_EQ(Shown(state, W(offer.on)), offer.shown)
            << "stage " << stage.stage << ": on " << int{offer.on};
    for (const MapMarker on : stage.offerNothing)
        EXPECT_TRUE(Shown(state, on).empty()) << "stage " << stage.stage << ": on " << MarkerName(on);
    const WaypointGraph& graph = scenario_->Graph();
    if (stage.waypoints) {
        EXPECT_EQ(graph.Rows().size(), *stage.waypoints) << "stage " << stage.stage;
    }
    for (const uint8_t missing : stage.missing)
        EXPECT_FALSE(graph.HasWaypoint(missing)) << "stage " << stage.stage << ": " << int{missing};
    for (const auto& [a, b] : stage.notLinked) {
        const std::vector<uint8_t> linked = graph.Linked(a);
        EXPECT_EQ(std::ranges::count(linked, b), 0)
            << "stage " << stage.stage << ": " << int{a} << "-" << int{b};
    }
}

TEST_P(StageNeighboursTest, TheCastleOpensByTheStagesRule) {
    const StageNeighbours& stage = GetParam();
    ASSERT_NE(scenario_, nullptr) << "stage " << stage.stage << " is not registered";
    // Stage 3's castle is never offered (its row shows it with everything built); stage 7's rule goes with
    // its siege rule in the stage's own tests.
    if (stage.castle.empty())
        GTEST_SKIP() << "stage " << stage.stage << ": its castle rule is tested beside it";
    for (const CastleCase& c : stage.castle) {
        GameState state;
        if (c.built != 0) state.BuiltFlags[c.built] = T;
        state.GarrisonArmy = c.garrison;
        EXPECT_EQ(Shown(state, W(c.on)), c.shown)
            << "stage " << stage.stage << ": on " << int{c.on} << ", built " << c.built << ", garrison "
            << int{c.garrison};
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageNeighboursTest, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageNeighbours>& row) {
                             return "Stage" + std::to_string(row.param.stage);
                         });

} // namespace
} // namespace thornmere
