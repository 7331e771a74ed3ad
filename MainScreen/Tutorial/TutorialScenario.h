#pragma once
// The tutorial: the shared scenario on the tutorial's tables, with its guide (the panel, the arrow and the
// step script that the shared windows' tutorial hooks reach). It is never won by an end of turn: it ends by
// its finish label, or by the objectives screen's continue on the step that teaches that screen.

#include "Tutorial/TutorialData.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class TutorialScenario : public SharedScenario {
  public:
    TutorialScenario();

    [[nodiscard]] std::unique_ptr<TutorialProgram> MakeTutorial(GameState& state) const override;
    // Nothing: the end of turn never opens the objectives screen.
    void CheckStageVictory(GameState& state, ScenarioView& view) override;
    // The debug "Victory": the step that teaches the objectives screen, which then shows its won view.
    void SetStageGoalValues(GameState& state) override;
};

} // namespace thornmere
