#pragma once
// Stage 11: stage 12's scenario (its graph, marker lists, restore and waypoint handlers) on stage 11's
// tables, with its own waypoint events, and rival lord 1's death as its goal.

#include "Level_11/Stage11Data.h"
#include "Level_12/Stage12Scenario.h"

namespace thornmere {

class Stage11Scenario : public Stage12Scenario {
  public:
    Stage11Scenario();
    // With other rival lords' play (a test's).
    Stage11Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;
};

} // namespace thornmere
