#pragma once
// Stage 2: the shared scenario on stage 2's tables, with its waypoint events and its goal (both allied armies
// joined, the three outlaw bands beaten, the granary and the herds full).

#include "Level_2/Stage2Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage2Scenario : public SharedScenario {
  public:
    Stage2Scenario();
    // On other tables taken over from stage 2's.
    explicit Stage2Scenario(const StageData& data);
    // With other rival lords' play (a test's).
    Stage2Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
