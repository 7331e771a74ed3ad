#pragma once
// Stage 1: stage 4's scenario (its map, markers, waypoint events and restore) on stage 1's tables, with the
// stage's own goal.

#include "Level_1/Stage1Data.h"
#include "Level_4/Stage4Scenario.h"

namespace thornmere {

class Stage1Scenario : public Stage4Scenario {
  public:
    Stage1Scenario();
    // On other tables taken over from stage 1's.
    explicit Stage1Scenario(const StageData& data);

    void SetStageGoalValues(GameState& state) override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
