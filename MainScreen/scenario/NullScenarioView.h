#pragma once
// A map that shows nothing: every object, picture, list and timer request goes nowhere, the loading screen
// closes, and the dialogs it would open (load game, objectives, results, battles) never open. The rival
// lords play on it when their host shows no map, and a run without windows (the save fuzz target) sets up
// a stage on it.

#include "core/MapPort.h"
#include "scenario/ScenarioView.h"

namespace thornmere {

class NullScenarioView : public NullMapPort, public ScenarioView {
  public:
    void ShowStateOnMap(GameState& /*state*/) override {}
    [[nodiscard]] MapRect WindowArea() override { return {}; }
    void SetAnimationTimer(AnimationTimer /*timer*/, bool /*enabled*/) override {}
    void StopRandomizeTimer() override {}
    void StartTooltipsTimer() override {}
    void ClearArmyList() override {}
    void FillArmyList(TableText /*text*/) override {}
    void ShowLoadGameDialog() override {}
    void ShowResultMessage(TableText /*text*/) override {}
    [[nodiscard]] bool CloseLoadingScreen() override { return true; }
    void ShowObjectives() override {}
    void ShowMovieWindow() override {}
    MessageLogView& LogView() override { return log_; }
    void EndWithHandOverError(HandOverFile /*file*/, HandOverState /*state*/) override {}
    void StartBattle(const BattleLaunch& /*launch*/) override {}

  private:
    // Its hint line shows nothing and its sounds play nowhere.
    class NullLogView final : public MessageLogView {
      public:
        void ShowHelperText(TableText /*text*/) override {}
        void PlayChannelSound(int /*channel*/, std::string_view /*file*/) override {}
    };
    NullLogView log_;
};

} // namespace thornmere
