#include "Level_14/Stage14Scenario.h"

#include "core/GameState.h"
#include "core/MessageLog.h"
#include "scenario/ScenarioShared.h"

namespace thornmere {

namespace {

constexpr std::size_t kDeathClip = 2;  // in PendingMovie
constexpr int16_t kPlagueLogText = 98; // table 1

} // namespace

Stage14Scenario::Stage14Scenario() : Stage15Scenario(Stage14Data()) {}

Stage14Scenario::Stage14Scenario(const StageData& data, RivalLordsTurn& rivalLords)
    : Stage15Scenario(data, rivalLords) {}

// Stage 15's sites answer the clicks as on stage 15, without its allies; the chest at 30 opens on the click,
// also while a split waits. The road blocks are the map's encounters.
WaypointEventTable Stage14Scenario::MarkerEvents() const {
    WaypointEventTable table = Stage15Scenario::MarkerEvents();
    table.events = Stage14WaypointEvents();
    return table;
}

void Stage14Scenario::SetStageGoalValues(GameState& state) {
    SetStage14GoalValues(state);
}

// The map as the first save loaded shows it, but without the skull that a load raises at a health of 30 or
// less: a new stage's health lies below that, and only the plague, at 20 or less, raises the skull.
void Stage14Scenario::ShowStartOnMap(GameState& state, ScenarioView& view) {
    Stage15Scenario::ShowStartOnMap(state, view);
    for (const SkullPlace& skull : Data().Skulls)
        view.RemoveElement(Map(MapControl::ScullImg, skull.element));
}

// The village starts sick when the drawn health is low: after the objectives (also after a game loaded at the
// start, on its health) the skull stands over village 1, the log tells it while it has room and the death
// clip plays.
void Stage14Scenario::AfterObjectives(GameState& state, ScenarioView& view) {
    if (state.Health > kStage14PlagueHealth) return;
    for (const SkullPlace& skull : Data().Skulls) RaiseSkull(view, skull.element, skull.village);
    state.PendingMovie[kDeathClip] = 1;
    PostLogMessage(state, view.LogView(), 1, CampaignText(kPlagueLogText));
    view.ShowMovieWindow();
}

// Every tested line of the objectives holds and an army camp stands in the castle, which the objectives
// screen has no line for: it opens only once a camp is there.
bool Stage14Scenario::StageGoalMet(const GameState& state) const {
    return AllObjectivesMet(state) && CampInCastle(state, MapData().CastleWaypoint);
}

} // namespace thornmere
