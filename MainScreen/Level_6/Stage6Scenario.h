#pragma once
// Stage 6: stage 7's map and rival-lord turn on stage 6's tables, with its own waypoint events and goal.

#include "Level_6/Stage6Data.h"
#include "Level_7/Stage7Scenario.h"

namespace thornmere {

class Stage6Scenario : public Stage7Scenario {
  public:
    Stage6Scenario();
    // With other rival lords' play (a test's), or on other tables.
    explicit Stage6Scenario(RivalLordsTurn& rivalLords);
    Stage6Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
