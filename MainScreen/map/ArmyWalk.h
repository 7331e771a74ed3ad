#pragma once
// The player's army camps on the map: pressing and hovering a camp, a click on a waypoint marker that walks
// the selected camp there (with the waypoint's events), one step of the walk per tick of the timer window's
// `ArmyTimer`, and the end of the walk. A walk is under way exactly while `ArmyTimer` is enabled; the map
// takes no click from its first tick to its arrival.
//
// A walk ends when its deciding coordinate reaches the target or passes it in the direction of travel, so a
// camp that stands off its marker (or beyond it) still arrives; the camp stops where that happens, a few
// pixels off the marker on some diagonal and straight walks, unless the stage places it on the marker for
// that walk. Moves never drop below 0.

#include "core/MapObject.h"
#include "core/MessageLog.h"
#include "scenario/WaypointEvents.h"

#include <cstdint>
#include <string_view>

namespace thornmere {

struct GameState;
class Scenario;
class TutorialHooks;

// A walking direction's row: pixels per tick down and right, and which coordinate ends the walk (1 either,
// 2 Left, 3 Top).
struct WalkStep {
    int16_t StepDown = 0;
    int16_t StepRight = 0;
    uint8_t ArrivalAxis = 0;
    friend constexpr bool operator==(WalkStep, WalkStep) = default;
};
// Codes 1 down-left, 2 down-right, 3 down, 4 up, 5 up-left, 6 up-right, 7 left, 8 right; all 0 otherwise.
WalkStep WalkStepOf(uint8_t walkDirection);

// The place of a camp standing on a marker: the marker's left, 25 pixels above its top.
MapPoint StandingPlace(MapRect marker);

// Whether a walking image at `at` has arrived at `target`: its deciding coordinate (the one that moves a
// pixel a tick: Top on diagonal and vertical walks, Left on sideways ones) is on the target or beyond it in
// the direction of travel, or, on a diagonal, Left meets its target exactly. A code without a row has
// nothing to walk and has arrived.
bool WalkArrived(MapPoint at, MapPoint target, WalkStep step);

// The timer window's walk variables (not saved).
struct ArmyWalkState {
    WalkStep Step;
    bool WalkSoundOn = false;
    uint8_t From = 0; // the waypoint the camp left, for the stage's placing rule
    uint8_t To = 0;
};

// What the walk asks of the map window, the timer window and the animation window.
class ArmyWalkView : public WaypointEventView {
  public:
    virtual void SetMapEnabled(bool enabled) = 0;
    virtual void SetArmyTimer(bool enabled) = 0;
    [[nodiscard]] virtual bool ArmyTimerEnabled() const = 0;
    // `EnvChanel04`: play a file of the sounds folder; halt it.
    virtual void PlayWalkSound(std::string_view file) = 0;
    virtual void HaltWalkSound() = 0;
    // The animation window: the walk animation of a direction on the selected camp; all eight stopped.
    virtual void StartWalkAnimation(uint8_t walkDirection) = 0;
    virtual void StopWalkAnimations() = 0;
    // A camp's image shows the still picture `SoldierRes<code>` of a direction 1..8.
    virtual void ShowSoldier(uint8_t camp, uint8_t walkDirection) = 0;
    // A camp's status icon: `CampStatusRes1` with moves left, `CampStatusRes2` without.
    virtual void ShowCampStatus(uint8_t camp, bool movesLeft) = 0;
    virtual void ClearHint() = 0;
    // The army panel of the floating tooltip: soldiers, moves ("2 / 3") and morale.
    virtual void ShowArmyPanel(int16_t soldiers, std::string_view moves, int32_t morale) = 0;
    // `ArmyCampFrm` and `ArmySplitFrm`, modal.
    virtual void ShowArmyCampDialog() = 0;
    virtual void ShowArmySplitDialog() = 0;
};

class ArmyWalk {
  public:
    ArmyWalk(GameState& state, Scenario& scenario, TutorialHooks& tutorial, ArmyWalkView& view);

    // The press on camp 1..3: button 2 shows the markers it may walk to, any other opens its overview.
    void ArmyCampImg_MouseDown(uint8_t camp, int16_t button);
    void ArmyCampImg_MouseMove(uint8_t camp);
    // The click on marker `WalkTo<waypoint>`: the waypoint's events and the walk of the selected camp.
    void WalkTo_Click(uint8_t waypoint);
    // One step of the walk.
    void ArmyTimer_Timer();
    // True ends the walk; false hides the selector rings.
    void EnableArmyImg(bool arrived);
    void TurnTimersOff();

    [[nodiscard]] const ArmyWalkState& Walk() const { return walk_; }

  private:
    enum class WalkStart : uint8_t { Walking, SplitCancelled, SplitPending, Stopped };
    WalkStart WalkCode(uint8_t waypoint, bool withSplit);
    [[nodiscard]] bool PlacedOnMarker(uint8_t from, uint8_t to) const;

    GameState& state_;
    Scenario& scenario_;
    TutorialHooks& tutorial_;
    ArmyWalkView& view_;
    ArmyWalkState walk_;
};

} // namespace thornmere
