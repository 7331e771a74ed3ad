// The order of the stages' waypoint markers, a row per stage: hiding goes over the stage's markers and
// leaves the spare one (62, the new army's) alone, and bringing to the front stacks them in ascending order,
// the highest on top, all above the spare one.

#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"
#include "support/FakeScenarioView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace thornmere {
namespace {

constexpr uint8_t kSpare = 62;

// The markers from `first` to `last`.
std::vector<uint8_t> Markers(uint8_t first, uint8_t last) {
    std::vector<uint8_t> markers;
    for (int marker = first; marker <= last; ++marker) markers.push_back(static_cast<uint8_t>(marker));
    return markers;
}

std::vector<uint8_t> Joined(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct StageMarkers {
    int stage = 0;
    std::vector<uint8_t> order{};       // the stage's markers from the bottom up
    std::vector<uint8_t> shownBefore{}; // markers a camp was offered before the hiding
};

// Stage 4 hides its 47 markers only, whatever the map holds besides; stages 15 and 14 have no markers 43 to
// 49.
const StageMarkers kStages[] = {
    {.stage = 4, .order = Markers(1, 47), .shownBefore = Markers(1, 47)},
    {.stage = 5, .order = Markers(1, 30), .shownBefore = {1, 15, 30}},
    {.stage = 12, .order = Markers(1, 27), .shownBefore = {1, 14, 27}},
    {.stage = 14, .order = Joined(Markers(1, 42), Markers(50, 54))},
    {.stage = 15, .order = Joined(Markers(1, 42), Markers(50, 54))},
    {.stage = 16, .order = Markers(1, 35), .shownBefore = {17}},
    {.stage = 17, .order = Markers(1, 10), .shownBefore = {10}},
    {.stage = 18, .order = Markers(1, 11), .shownBefore = {11}},
};

// A failure names the row by its stage.
void PrintTo(const StageMarkers& row, std::ostream* out) {
    *out << "stage " << row.stage;
}

class StageMarkerOrder : public ::testing::TestWithParam<StageMarkers> {
  protected:
    StageMarkerOrder() {
        const RegisteredStage* stage = FindRegisteredStage(RegisteredStages(), GetParam().stage);
        if (stage != nullptr) scenario_ = stage->MakeScenario();
    }
    std::unique_ptr<Scenario> scenario_;
};

TEST_P(StageMarkerOrder, HidingAndBringingToFrontGoOverTheStagesMarkersInOrder) {
    const StageMarkers& stage = GetParam();
    ASSERT_NE(scenario_, nullptr) << "stage " << stage.stage << " is not registered";
    SCOPED_TRACE("stage " + std::to_string(stage.stage));
    test::FakeScenarioView view(scenario_->Data());
    view.SetObjectVisible(Map(MapControl::WalkTo, kSpare), true);
    for (const uint8_t marker : stage.shownBefore)
        view.SetObjectVisible(Map(MapControl::WalkTo, marker), true);
    scenario_->HideMarkers(view);
    scenario_->BringMarkersToFront(view);
    EXPECT_EQ(view.VisibleMarkers(), std::vector<uint8_t>{kSpare}) << "the spare marker is left alone";
    ASSERT_FALSE(stage.order.empty());
    for (std::size_t i = 1; i < stage.order.size(); ++i) {
        EXPECT_GT(view.Object(Map(MapControl::WalkTo, stage.order[i])).stacking,
                  view.Object(Map(MapControl::WalkTo, stage.order[i - 1])).stacking)
            << "the higher number lies on top: " << int{stage.order[i]};
    }
    EXPECT_LT(view.Object(Map(MapControl::WalkTo, kSpare)).stacking,
              view.Object(Map(MapControl::WalkTo, stage.order.front())).stacking);
    // The row holds every marker of the stage's graph but the spare one.
    std::vector<uint8_t> graph;
    for (const WaypointRow& row : scenario_->Graph().Rows())
        if (row.waypoint != kSpare) graph.push_back(row.waypoint);
    std::sort(graph.begin(), graph.end());
    EXPECT_EQ(graph, stage.order);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageMarkerOrder, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageMarkers>& row) {
                             return "Stage" + std::to_string(row.param.stage);
                         });

} // namespace
} // namespace thornmere
