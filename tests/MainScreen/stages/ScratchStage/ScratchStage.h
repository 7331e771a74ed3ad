#pragma once
// A stage that exists only for the registry's tests: a tiny map (three waypoints, the castle and two sites,
// one of them an object of its own), an arrival of its own at the well (it gives gold), a set-up step that
// gives more gold, and a building its catalogue withholds. It is added the way every stage is: this folder,
// one registry line (ScratchStageEntry) and one thornmere_stage line.

#include "scenario/SharedScenario.h"
#include "stages/StageRegistry.h"

namespace thornmere {

// The well beside waypoint 3, the scratch map's own object.
inline constexpr MapObject kWellImg = StageObject("WellImg1");
// What the well gives an army that goes there, and what the scratch set-up adds to the drawn gold.
inline constexpr int32_t kWellGold = 75;
inline constexpr int32_t kStartGift = 500;

const StageData& ScratchStageData();

class ScratchScenario : public SharedScenario {
  public:
    ScratchScenario();

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;

  protected:
    void SetStartValues(GameState& state) const override;
};

// The registry line of the scratch stage.
RegisteredStage ScratchStageEntry();

} // namespace thornmere
