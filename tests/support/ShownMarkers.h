#pragma once
// The markers a stage's scenario shows to an army camp standing on a marker, as the right click on the camp
// shows them, sorted; the markers an earlier camp was offered may stand shown before, set so by the test or
// offered through the scenario.

#include "support/FakeScenarioView.h"

#include "scenario/Scenario.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace thornmere::test {

inline std::vector<uint8_t> ShownMarkers(Scenario& scenario, const GameState& state, MapMarker on,
                                         const std::vector<uint8_t>& stale = {}) {
    FakeScenarioView view(scenario.Data());
    for (const uint8_t marker : stale) view.SetObjectVisible(Map(MapControl::WalkTo, marker), true);
    scenario.ShowReachableWaypoints(state, view, on);
    std::vector<uint8_t> shown = view.VisibleMarkers();
    std::sort(shown.begin(), shown.end());
    return shown;
}

// The same after a camp on `earlier` was offered its markers through the scenario, which hides them first.
inline std::vector<uint8_t> ShownMarkersAfter(Scenario& scenario, const GameState& state, MapMarker earlier,
                                              MapMarker on) {
    FakeScenarioView view(scenario.Data());
    scenario.ShowReachableWaypoints(state, view, earlier);
    scenario.ShowReachableWaypoints(state, view, on);
    std::vector<uint8_t> shown = view.VisibleMarkers();
    std::sort(shown.begin(), shown.end());
    return shown;
}

} // namespace thornmere::test
