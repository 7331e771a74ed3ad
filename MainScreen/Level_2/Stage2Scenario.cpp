#include "Level_2/Stage2Scenario.h"

#include "core/GameState.h"

namespace thornmere {

Stage2Scenario::Stage2Scenario() : SharedScenario(Stage2Data()) {}

Stage2Scenario::Stage2Scenario(const StageData& data) : SharedScenario(data) {}

Stage2Scenario::Stage2Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : SharedScenario(data, rivalLords) {}

WaypointEventTable Stage2Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    table.events = Stage2WaypointEvents();
    return table;
}

// The stage is won when every tested line of its objectives holds: the objectives screen and the end of turn
// judge by the same tests.
bool Stage2Scenario::StageGoalMet(const GameState& state) const {
    return AllObjectivesMet(state);
}

void Stage2Scenario::SetStageGoalValues(GameState& state) {
    for (const monument::Place place : {monument::Dolmen, monument::AncientDolmen, monument::Obelisk})
        state.MonumentOwner[place] = 1;
    state.RuinsCleared = Bool16::True();
    state.Crops = 6500;
    state.Cattle = 1200;
    state.OutlawArmyOn.fill(Bool16::False());
    state.AlliesWaiting1 = Bool16::False();
    state.AlliesWaiting2 = Bool16::False();
}

} // namespace thornmere
