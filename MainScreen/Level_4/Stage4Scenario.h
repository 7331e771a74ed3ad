#pragma once
// Stage 4: the shared scenario on stage 4's tables, with the stage's goal and waypoint events.

#include "Level_4/Stage4Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage4Scenario : public SharedScenario {
  public:
    Stage4Scenario();
    // On other tables taken over from stage 4's (stage 1 plays on the same map).
    explicit Stage4Scenario(const StageData& data);

    void SetStageGoalValues(GameState& state) override;
    [[nodiscard]] WaypointEventTable MarkerEvents() const override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
