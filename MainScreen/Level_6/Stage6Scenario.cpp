#include "Level_6/Stage6Scenario.h"

#include "core/GameState.h"

namespace thornmere {

namespace {
constexpr std::size_t kFort = 7; // in `BuiltFlags`
} // namespace

Stage6Scenario::Stage6Scenario() : Stage7Scenario(Stage6Data()) {}

Stage6Scenario::Stage6Scenario(RivalLordsTurn& rivalLords) : Stage7Scenario(Stage6Data(), rivalLords) {}

Stage6Scenario::Stage6Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : Stage7Scenario(data, rivalLords) {}

WaypointEventTable Stage6Scenario::MarkerEvents() const {
    WaypointEventTable table = Stage7Scenario::MarkerEvents();
    table.events = Stage6WaypointEvents();
    return table;
}

bool Stage6Scenario::StageGoalMet(const GameState& state) const {
    return Stage6GoalMet(state);
}

// The debug "Victory" button: the fort counts as built (the castle's picture stays) and rival lord 1 as dead
// (his castle and armies stay on the map).
void Stage6Scenario::SetStageGoalValues(GameState& state) {
    state.BuiltFlags[kFort] = Bool16::True();
    state.Rival1.RivalAlive = Bool16::False();
}

} // namespace thornmere
