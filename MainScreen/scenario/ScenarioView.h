#pragma once
// What the stage scenario asks of the windows: the county map (its port), the animation and timer windows'
// timers, the army choice panel, the modal screens of the start of a stage and the battle hand-over. The
// windows implement it; a test fakes it and records what was asked. The scenario never touches a window
// otherwise.

#include "CampaignFiles.h"
#include "core/BattleLaunch.h"
#include "core/MapPort.h"
#include "core/MessageLog.h"

#include <cstdint>

namespace thornmere {

struct GameState;

class ScenarioView : public virtual MapPort {
  public:
    // Map objects are the port's. The first call of a stage program loads the map window, whose load reads
    // the game options into the game state.
    // Every object of the map that the state decides is drawn from the state, as after a load: the new
    // stage's map is then the map of its first save loaded.
    virtual void ShowStateOnMap(GameState& state) = 0;
    // The map window's inner area in its pixels (left and top 0), in which the map picture moves.
    [[nodiscard]] virtual MapRect WindowArea() = 0;

    // Timers.
    virtual void SetAnimationTimer(AnimationTimer timer, bool enabled) = 0;
    // The loading screen's reseeding timer `RandomizeTimer` is switched off for good.
    virtual void StopRandomizeTimer() = 0;
    virtual void StartTooltipsTimer() = 0;

    // The army choice panel `GoToPic`: its list `ArmyLst` emptied, or filled with a text of the tables.
    virtual void ClearArmyList() = 0;
    virtual void FillArmyList(TableText text) = 0;

    // Modal screens and the program's end.
    // The load dialog `LoadGameFrm`; a game loaded there is restored before this returns.
    virtual void ShowLoadGameDialog() = 0;
    // The event dialog `MsgFrm` telling a result, its OK button hidden.
    virtual void ShowResultMessage(TableText text) = 0;
    // Unloads the loading screen, whose unload applies the stage-unlock gate. False when the gate ended the
    // program: nothing more may happen then.
    [[nodiscard]] virtual bool CloseLoadingScreen() = 0;
    // The objectives screen `TipsFrm`.
    virtual void ShowObjectives() = 0;
    // The clip window `MovieFrm`, modal: it plays the clips that `PendingMovie` asks for.
    virtual void ShowMovieWindow() = 0;
    // The hint line and the sound of a line the scenario posts to the message log.
    virtual MessageLogView& LogView() = 0;
    // A hand-over file that the stage program needs is missing or holds no number: an error box, then the
    // program ends.
    virtual void EndWithHandOverError(HandOverFile file, HandOverState state) = 0;

    // The battle hand-over's `StartBattle`: writes the battle files and starts the battle program.
    virtual void StartBattle(const BattleLaunch& launch) = 0;

  protected:
    ScenarioView() = default;
    ScenarioView(const ScenarioView&) = default;
    ScenarioView& operator=(const ScenarioView&) = default;
};

} // namespace thornmere
