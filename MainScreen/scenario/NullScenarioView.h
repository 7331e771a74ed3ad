#pragma once
// A map that shows nothing: every object, picture, list and timer request goes nowhere, the loading screen
// closes, and the dialogs it would open (load game, objectives, results, battles) never open. The rival
// lords play on it when their host shows no map, and a run without windows (the save fuzz target) sets up
// a stage on it.

#include "scenario/ScenarioView.h"

namespace thornmere {

class NullScenarioView : public ScenarioView {
  public:
    [[nodiscard]] MapRect ObjectRect(MapObject /*object*/) override { return {}; }
    void MoveObject(MapObject /*object*/, int16_t /*left*/, int16_t /*top*/) override {}
    void SetObjectVisible(MapObject /*object*/, bool /*visible*/) override {}
    void SetObjectPicture(MapObject /*object*/, ScenarioPicture /*picture*/) override {}
    void BringToFront(MapObject /*object*/) override {}
    void CreateElement(MapObject /*element*/) override {}
    void RemoveElement(MapObject /*element*/) override {}
    void ShowStateOnMap(GameState& /*state*/) override {}
    void ScrollMapTo(MapPoint /*leftTop*/) override {}
    void FlashObject(MapObject /*object*/) override {}
    void SetAnimationTimer(AnimationTimer /*timer*/, bool /*enabled*/) override {}
    void StopRandomizeTimer() override {}
    void StartTooltipsTimer() override {}
    void ClearArmyList() override {}
    void FillArmyList(TableText /*text*/) override {}
    void ShowLoadGameDialog() override {}
    void ShowResultMessage(TableText /*text*/) override {}
    [[nodiscard]] bool CloseLoadingScreen() override { return true; }
    void ShowObjectives() override {}
    void EndWithHandOverError(HandOverFile /*file*/, HandOverState /*state*/) override {}
    void StartBattle(const BattleLaunch& /*launch*/) override {}
};

} // namespace thornmere
