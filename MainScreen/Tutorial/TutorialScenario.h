#pragma once
// The tutorial: the shared scenario on the tutorial's tables, with its guide (the panel, the arrow and the
// step script that the shared windows' tutorial hooks reach), its waypoints' gates and its own first battle.
// It is never won by an end of turn: it ends by its finish label, or by the objectives screen's continue on
// the step that teaches that screen.

#include "Tutorial/TutorialData.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class TutorialScenario : public SharedScenario {
  public:
    TutorialScenario();
    // On other tables taken over from the tutorial's (a test's).
    explicit TutorialScenario(const StageData& data);

    [[nodiscard]] std::unique_ptr<TutorialProgram> MakeTutorial(GameState& state) const override;
    // The waypoints' events and the lessons' gates on the map's markers and army camps.
    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    // The tutorial's own battle against outlaw band 1; every other attack as the tables give it.
    void LaunchConfirmedBattle(GameState& state, ScenarioView& view, uint8_t kind) override;
    // Nothing: the end of turn never opens the objectives screen.
    void CheckStageVictory(GameState& state, ScenarioView& view) override;
    // The debug "Victory": the step that teaches the objectives screen, which then shows its won view.
    void SetStageGoalValues(GameState& state) override;
};

} // namespace thornmere
