#pragma once
// Stage 9: the shared scenario on stage 9's tables, with its waypoint events and its goal (rival lord 1 dead,
// armies of 1000 men, science level 10, morale 75).

#include "Level_9/Stage9Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage9Scenario : public SharedScenario {
  public:
    Stage9Scenario();
    // With other rival lords' play (a test's), or on other tables.
    explicit Stage9Scenario(RivalLordsTurn& rivalLords);
    Stage9Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void CheckStageVictory(GameState& state, ScenarioView& view) override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
