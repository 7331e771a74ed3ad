#include "Tutorial/TutorialScenario.h"

#include "Tutorial/TutorialGuide.h"
#include "core/GameState.h"

namespace thornmere {

TutorialScenario::TutorialScenario() : SharedScenario(TutorialData()) {}

std::unique_ptr<TutorialProgram> TutorialScenario::MakeTutorial(GameState& state) const {
    return std::make_unique<TutorialGuide>(state);
}

void TutorialScenario::CheckStageVictory(GameState& /*state*/, ScenarioView& /*view*/) {}

void TutorialScenario::SetStageGoalValues(GameState& state) {
    state.TutorialStep = kObjectivesStep;
}

} // namespace thornmere
