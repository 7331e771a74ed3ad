#pragma once
// Stage 17, the last campaign stage: the shared scenario on stage 17's tables, with morale and leadership at
// 90 whatever the difficulty, the map centred in the window, and its goal (outlaw bands 1 and 2 beaten).

#include "Level_17/Stage17Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage17Scenario : public SharedScenario {
  public:
    Stage17Scenario();
    // With other rival lords' play (a test's).
    Stage17Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    void SetStartValues(GameState& state) const override;
    // The map's home view: centred in the window, whatever the window's size.
    [[nodiscard]] MapPoint StartView(const GameState& state, ScenarioView& view) override;
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
