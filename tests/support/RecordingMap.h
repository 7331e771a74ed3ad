/*
 * Orders given to the map are appended to one list as they come, so a test can compare the whole
 * sequence with the one it expects. The end of turn and the fade also run code handed to them,
 * after their own line, so what that code asks of the map follows that line. Questions (whether an
 * army walks, the restore view, the stage end's host) are answered from fields and leave no line.
 */
#pragma once
// A map that records what the keys and the end-turn button ask of it, and a tutorial that records its gates.

#include "core/RestoreGame.h"
#include "core/TutorialHooks.h"
#include "map/MapCommands.h"
#include "support/RecordingTutorial.h"

#include <functional>
#include <string>
#include <vector>

namespace thornmere::test {

// What is drawn here never reaches RecordingMap's Calls; a test that checks the drawing needs
// RecordingRestoreView.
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
        // The hook is unset by default, and calling an empty function would throw.
        if (DuringEndTurn) DuringEndTurn();
    }
    void CheckStageVictory() override { Calls.emplace_back("Victory"); }
    // Runs the continuation before returning, so its lines come straight after "Fade"; it must not
    // be empty.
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
    // Not owned; StageEnd answers null until the test sets it.
    StageEndHost* StageEndTo = nullptr;

  private:
    NullRestoreView view_;
};

} // namespace thornmere::test
