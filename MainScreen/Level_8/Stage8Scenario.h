#pragma once
// Stage 8: the shared scenario on stage 8's tables, with its waypoint events and its goal (the fort, the
// granary and the herds, 300 two-handed swordsmen and 600 horsemen, science level 6, morale 55).

#include "Level_8/Stage8Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage8Scenario : public SharedScenario {
  public:
    Stage8Scenario();
    // On other tables taken over from stage 8's, or with other rival lords' play (a test's).
    explicit Stage8Scenario(const StageData& data);
    Stage8Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
