#pragma once
// Stage 14: stage 15's scenario on stage 14's tables, with its own waypoint events (the road blocks at 7, 9
// and 21, the chest at 30, the ruins' guardians at 54), the start plague once the objectives have closed,
// and its goal (the bailey or the fort, happiness and health 80, 300 archers and 100 swordsmen over the
// three camps, a camp in the castle).

#include "Level_14/Stage14Data.h"
#include "Level_15/Stage15Scenario.h"

namespace thornmere {

class Stage14Scenario : public Stage15Scenario {
  public:
    Stage14Scenario();
    // With other rival lords' play (a test's).
    Stage14Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    void ShowStartOnMap(GameState& state, ScenarioView& view) override;
    void AfterObjectives(GameState& state, ScenarioView& view) override;
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
