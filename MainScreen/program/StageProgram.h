#pragma once
// A stage program from its start to its map: the loading screen runs the start-up, its timer hands over to
// the set-up, which makes the picture host and the map, sets up the stage through the Scenario, closes the
// loading screen (the stage-unlock gate) and leaves the map to the player.
//
// The scenario brings its stage's tables (Scenario::Data), so the program takes them from one place:
//
//     Stage13Scenario scenario;
//     return RunStageProgram(argc, argv, scenario);

#include "core/GameState.h"
#include "core/LoadingFrm.h"

#include <QString>

#include <memory>

namespace thornmere {

class Scenario;
struct StageData;
class TutorialHooks;
class TutorialProgram;
class MapDialogWindows;
class TimerFrm;
class ResourceFrm;
class Camp1Frm;
class MapBattleHost;

class StageProgram final : public MachineLoadingHost {
  public:
    // The windows reach the tutorial through `tutorial`, or through the scenario's own when it brings one.
    StageProgram(const QString& programFile, Scenario& scenario, TutorialHooks& tutorial,
                 MapDialogWindows& dialogs);
    ~StageProgram() override;

    // The loading screen's load; false when the program ends there.
    bool Start();
    [[nodiscard]] GameState& State() { return state_; }
    // The map, once the set-up has made it.
    [[nodiscard]] Camp1Frm* Map() { return map_.get(); }

    // LoadingHost
    SoundChannels* Channels() override;
    GameTimer& LoadingTimer() override;
    GameTimer& RandomizeTimer() override;
    void SetUpNewStage() override;

  private:
    TimerFrm& Timers();

    QString programFile_;
    Scenario& scenario_;
    const StageData& data_;
    TutorialHooks* tutorial_;
    MapDialogWindows& dialogs_;
    GameState state_;
    std::unique_ptr<TutorialProgram> guide_; // the scenario's tutorial, which the windows reach instead
    std::unique_ptr<TimerFrm> timers_;
    std::unique_ptr<LoadingFrm> loading_;
    std::unique_ptr<ResourceFrm> resources_;
    std::unique_ptr<Camp1Frm> map_;
    std::unique_ptr<MapBattleHost> battles_; // the battle hand-over over the map
};

// Runs a stage program with the map's dialogs and no tutorial: the application, the start, the event loop.
int RunStageProgram(int argc, char** argv, Scenario& scenario);

} // namespace thornmere
