#pragma once
// Stage 5: the shared scenario on stage 5's tables, with its waypoint events and its goal (200 archers, 300
// swordsmen, 420 halberdiers and 250 horsemen over the three camps, and diplomacy 75).

#include "Level_5/Stage5Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage5Scenario : public SharedScenario {
  public:
    Stage5Scenario();
    // On other tables taken over from stage 5's, or with other rival lords' play (a test's).
    explicit Stage5Scenario(const StageData& data);
    Stage5Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
