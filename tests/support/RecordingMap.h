#pragma once
// A map that records what the keys and the end-turn button ask of it, and a tutorial that records its gates.

#include "core/RestoreGame.h"
#include "core/TutorialHooks.h"
#include "map/MapCommands.h"

#include <functional>
#include <string>
#include <vector>

namespace thornmere::test {

class NullRestoreView final : public RestoreView, public NullMapPort {
  public:
    void RestoreArmyPositions(uint8_t) override {}
    void ResetBlacksmithOrder() override {}
};

class RecordingMap final : public MapCommands {
  public:
    std::vector<std::string> Calls;
    bool Walking = false;

    void ClickButton(MapButton button) override {
        Calls.push_back("Click " + std::string(MapButtonName(button)));
    }
    void ShowDialog(DialogType dialog) override {
        Calls.push_back("Show " + std::string(DialogName(dialog)));
    }
    void ShowHint(int16_t entry) override { Calls.push_back("Hint " + std::to_string(entry)); }
    void ClearHint() override { Calls.emplace_back("ClearHint"); }
    void StopKeyboardScroll() override { Calls.emplace_back("StopScroll"); }
    void ShowCastleView() override { Calls.emplace_back("CastleView"); }
    [[nodiscard]] bool ArmyWalking() const override { return Walking; }
    void ShowResultMessage(int16_t entry) override { Calls.push_back("Message " + std::to_string(entry)); }
    RestoreView& MapRestoreView() override { return view_; }
    void ClearTopBarDrawing() override { Calls.emplace_back("ClearTopBar"); }
    void PlayTurnSound() override { Calls.emplace_back("TurnSound"); }
    void RunEndTurn() override {
        Calls.emplace_back("EndTurn");
        if (DuringEndTurn) DuringEndTurn();
    }
    void CheckStageVictory() override { Calls.emplace_back("Victory"); }
    void FadeAroundTurn(const std::function<void()>& afterFade) override {
        Calls.emplace_back("Fade");
        afterFade();
    }
    void SetMapEnabled(bool enabled) override { Calls.emplace_back(enabled ? "Enable" : "Disable"); }
    void StartEndTurnAnimation() override { Calls.emplace_back("Animation"); }
    void RefreshDeveloperWindows() override { Calls.emplace_back("Tools"); }
    StageEndHost* StageEnd() override { return StageEndTo; }

    // What the end of turn does besides being recorded (a dialog answered during the turn).
    std::function<void()> DuringEndTurn;
    StageEndHost* StageEndTo = nullptr;

  private:
    NullRestoreView view_;
};

// A tutorial at a given step: each gate advances the step (as its Next button does) and is recorded.
class RecordingTutorial final : public TutorialHooks {
  public:
    int16_t Step = 0;
    std::vector<std::string> Calls;

    [[nodiscard]] bool AtStep(int16_t step) const override { return Step == step; }
    void NextBtn_Click() override {
        Calls.push_back("Next at " + std::to_string(Step));
        ++Step;
    }
    void ShowNextButton() override { Calls.emplace_back("ShowNext"); }
    void PointTutorialArrow(std::string_view container, uint8_t direction, std::string_view target) override {
        Calls.push_back("Arrow " + std::string(container) + " " + std::to_string(direction) + " " +
                        std::string(target));
    }
    void SetTutorialText(int16_t) override {}
    void HideTutorialText() override {}
    [[nodiscard]] bool IsWithheld(std::string_view) const override { return false; }
    void MapLoaded() override { Calls.emplace_back("MapLoaded"); }
    void MapActivated() override { Calls.emplace_back("MapActivated"); }
    void MapHoverReset() override { Calls.emplace_back("MapHoverReset"); }
};

} // namespace thornmere::test
