#pragma once
// Stage 15: the shared scenario on stage 15's tables, with its waypoint events and its goal (200 templars and
// 300 champions over the three camps, morale 80, no outlaw band left).

#include "Level_15/Stage15Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage15Scenario : public SharedScenario {
  public:
    Stage15Scenario();
    // On other tables taken over from stage 15's (stage 14 plays on the same map), or with other rival lords'
    // play (a test's).
    explicit Stage15Scenario(const StageData& data);
    Stage15Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
