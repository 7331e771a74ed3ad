#include "Level_17/Stage17Scenario.h"

#include "core/GameState.h"
#include "scenario/ScenarioView.h"

namespace thornmere {

Stage17Scenario::Stage17Scenario() : SharedScenario(Stage17Data()) {}

Stage17Scenario::Stage17Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : SharedScenario(data, rivalLords) {}

WaypointEventTable Stage17Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    table.events = Stage17WaypointEvents();
    return table;
}

// The difficulty's realm as drawn; the army's morale and its leader are the stage's at every difficulty, even
// one outside 1 to 3.
void Stage17Scenario::SetStartValues(GameState& state) const {
    SharedScenario::SetStartValues(state);
    state.Morale = kStage17Morale;
    state.Leadership = kStage17Leadership;
}

MapPoint Stage17Scenario::StartView(const GameState& /*state*/, ScenarioView& view) {
    return CentredMapPosition(view.WindowArea(), view.ObjectRect(Map(MapControl::MapSurface)));
}

// The objectives screen and the end of turn judge by the same test: bands 1 and 2 gone.
bool Stage17Scenario::StageGoalMet(const GameState& state) const {
    return AllObjectivesMet(state);
}

void Stage17Scenario::SetStageGoalValues(GameState& state) {
    SetStage17GoalValues(state);
}

} // namespace thornmere
