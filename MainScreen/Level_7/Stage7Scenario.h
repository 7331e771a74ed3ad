#pragma once
// Stage 7: the shared scenario on stage 7's tables, with its waypoint events and its own goal.

#include "Level_7/Stage7Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage7Scenario : public SharedScenario {
  public:
    Stage7Scenario();
    // With other rival lords' play (a test's), or on other tables taken over from stage 7's.
    explicit Stage7Scenario(RivalLordsTurn& rivalLords);
    explicit Stage7Scenario(const StageData& data);
    Stage7Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
