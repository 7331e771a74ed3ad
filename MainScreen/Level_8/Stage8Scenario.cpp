#include "Level_8/Stage8Scenario.h"

#include "core/GameState.h"

namespace thornmere {

namespace {

constexpr std::size_t kFort = 7; // in `BuiltFlags`

} // namespace

Stage8Scenario::Stage8Scenario() : SharedScenario(Stage8Data()) {}

Stage8Scenario::Stage8Scenario(const StageData& data) : SharedScenario(data) {}

Stage8Scenario::Stage8Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : SharedScenario(data, rivalLords) {}

WaypointEventTable Stage8Scenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    table.events = Stage8WaypointEvents();
    table.placedOnMarker = Stage8PlacedOnMarker();
    return table;
}

// The stage is won when every tested line of its objectives holds: the objectives screen and the end of turn
// judge by the same tests.
bool Stage8Scenario::StageGoalMet(const GameState& state) const {
    return AllObjectivesMet(state);
}

// The debug "Victory" button: the goal's values, the army totals in the scratch; no army changes.
void Stage8Scenario::SetStageGoalValues(GameState& state) {
    state.BuiltFlags[kFort] = Bool16::True();
    state.Crops = 5500;
    state.Cattle = 3000;
    state.TempArmy.Units.TwoHand = 300;
    state.TempArmy.Units.Cavalry = 600;
    state.ScienceLevel = 6;
    state.Morale = 55.0F;
}

} // namespace thornmere
