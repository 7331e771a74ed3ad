/*
 * Binds stage 4's scenario to stage 1's tables and goal functions.
 */
#include "Level_1/Stage1Scenario.h"

namespace thornmere {

Stage1Scenario::Stage1Scenario() : Stage4Scenario(Stage1Data()) {}

Stage1Scenario::Stage1Scenario(const StageData& data) : Stage4Scenario(data) {}

// Meets every goal condition at its bound, so StageGoalMet returns true straight afterwards.
void Stage1Scenario::SetStageGoalValues(GameState& state) {
    SetStage1GoalValues(state);
}

bool Stage1Scenario::StageGoalMet(const GameState& state) const {
    return Stage1GoalMet(state);
}

} // namespace thornmere
