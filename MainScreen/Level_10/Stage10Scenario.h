#pragma once
// Stage 10: stage 8's scenario on stage 10's tables, with its waypoint events and its goal (the stronghold,
// 600 heavy cavalry, 300 templars and a warlord over the three camps, leadership 65).

#include "Level_10/Stage10Data.h"
#include "Level_8/Stage8Scenario.h"

namespace thornmere {

class Stage10Scenario : public Stage8Scenario {
  public:
    Stage10Scenario();
    // With other rival lords' play (a test's).
    Stage10Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;
};

} // namespace thornmere
