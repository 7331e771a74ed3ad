#pragma once
// The markers a stage's scenario shows to an army camp standing on a marker, as the right click on the camp
// shows them, sorted; the markers an earlier camp was offered may stand shown before.

#include "support/FakeScenarioView.h"

#include "scenario/Scenario.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace thornmere::test {

inline std::vector<uint8_t> ShownMarkers(Scenario& scenario, const GameState& state, MapMarker on,
                                         std::initializer_list<uint8_t> stale = {}) {
    FakeScenarioView view(scenario.Data());
    for (const uint8_t marker : stale) view.SetObjectVisible(Map(MapControl::WalkTo, marker), true);
    scenario.ShowReachableWaypoints(state, view, on);
    std::vector<uint8_t> shown = view.VisibleMarkers();
    std::sort(shown.begin(), shown.end());
    return shown;
}

} // namespace thornmere::test
