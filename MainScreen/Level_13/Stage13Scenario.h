#pragma once
// Stage 13: the shared scenario on stage 13's tables, with the stage's waypoint events.

#include "Level_13/Stage13Data.h"
#include "scenario/SharedScenario.h"

namespace thornmere {

class Stage13Scenario : public SharedScenario {
  public:
    Stage13Scenario();
    // With other rival lords' play (a test's), or on other tables taken over from stage 13's.
    explicit Stage13Scenario(RivalLordsTurn& rivalLords);
    explicit Stage13Scenario(const StageData& data);
    Stage13Scenario(const StageData& data, RivalLordsTurn& rivalLords);

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
};

} // namespace thornmere
