#pragma once
// A stage that exists only for the registry's tests: a tiny map (three waypoints, the castle and two sites,
// one of them an object of its own), an arrival of its own at the well (it gives gold), a set-up step that
// gives more gold, a building its catalogue withholds, a map activation of its own in place of the shared
// one, and a rival lord 2 whose assassin only wounds. It is added the way every stage is: this folder, one
// registry line (ScratchStageEntry) and one thornmere_stage line.

#include "rivals/RivalLordsTurn.h"
#include "scenario/SharedScenario.h"
#include "stages/StageRegistry.h"

namespace thornmere {

// The well beside waypoint 3, the scratch map's own object.
inline constexpr MapObject kWellImg = StageObject("WellImg1");
// What the well gives an army that goes there, and what the scratch set-up adds to the drawn gold.
inline constexpr int32_t kWellGold = 75;
inline constexpr int32_t kStartGift = 500;

// What the wound of rival lord 2's assassin costs the player's morale.
inline constexpr float kWoundMorale = 10;

const StageData& ScratchStageData();

// The shared rival lords, but rival lord 2's assassin only wounds: the player lives on with less morale and
// the rival's turn goes on.
class ScratchRivalLords : public RivalLords {
  public:
    ScratchRivalLords();

  protected:
    RivalTurnEnd PlayerAssassinated(RivalTurn& turn, uint8_t rival) override;
};

// The scratch stage's rival lords, made before the scenario that plays them.
struct ScratchRivalsHolder {
    ScratchRivalLords rivals;
};

class ScratchScenario : private ScratchRivalsHolder, public SharedScenario {
  public:
    ScratchScenario();

    [[nodiscard]] WaypointEventTable MarkerEvents() const override;
    // The scratch map's activation is its own: it counts itself and runs none of the shared steps.
    void MapForm_Activate(GameState& state, MapWindowSteps& window, TutorialHooks& tutorial) override;
    [[nodiscard]] int Activations() const { return activations_; }

  protected:
    void SetStartValues(GameState& state) const override;

  private:
    int activations_ = 0;
};

// The registry line of the scratch stage.
RegisteredStage ScratchStageEntry();

} // namespace thornmere
