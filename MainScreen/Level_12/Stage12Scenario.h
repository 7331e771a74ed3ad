#pragma once
// Stage 12: the shared scenario on stage 12's tables, with its waypoint events and its goal (the castle,
// diplomacy 80, outlaw bands 1 and 2 beaten). Stage 11, which plays on the same markers, derives from it.

#include "Level_12/Stage12Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage12Scenario : public SharedScenario {
  public:
    Stage12Scenario();
    // On other tables taken over from stage 12's (stage 11 plays on the same markers), or with other rival
    // lords' play (a test's, or stage 11's).
    explicit Stage12Scenario(const StageData& data);
    Stage12Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;

  protected:
    [[nodiscard]] bool StageGoalMet(const GameState& state) const override;
};

} // namespace thornmere
