#pragma once
// Stage 3: stage 2's scenario on stage 3's tables, with its waypoint events and its goal (outlaw band 1 gone,
// village 2 below 100).

#include "Level_2/Stage2Scenario.h"
#include "Level_3/Stage3Data.h"

namespace thornmere {

class Stage3Scenario : public Stage2Scenario {
  public:
    Stage3Scenario();
    // On other tables taken over from stage 3's.
    explicit Stage3Scenario(const StageData& data);
    Stage3Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    void SetStageGoalValues(GameState& state) override;
};

} // namespace thornmere
