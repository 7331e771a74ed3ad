#pragma once
// Stage 16: the shared scenario on stage 16's tables, with its waypoint events and its goal (the stronghold
// or the castle, morale 90, leadership 75).

#include "Level_16/Stage16Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage16Scenario : public SharedScenario {
  public:
    Stage16Scenario();
    // With other rival lords' play (a test's).
    Stage16Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
