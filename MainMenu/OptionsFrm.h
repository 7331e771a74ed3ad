#pragma once
// The chapter start's difficulty dialog: easy, normal (chosen when it opens) or hard; OK (or Enter) hands the
// chapter to the stage programs, No goes back to the new-campaign panel.

#include "ControlRows.h"
#include "GameWindow.h"
#include "LauncherRules.h"

namespace thornmere::lobby {

class TimerFrm;

class OptionsFrm : public GameWindow {
    Q_OBJECT
  public:
    OptionsFrm(LauncherState& state, TimerFrm& timers, LauncherSystem& system, QWidget* parent = nullptr);

    [[nodiscard]] uint8_t ChosenDifficulty() const { return chosenDifficulty_; }
    [[nodiscard]] const WindowControls& Controls() const { return controls_; }

    // Difficulty 1 (easy) to 3 (hard), as a click on its option.
    void Option_Click(int difficulty);
    void OkAniBtn_Click();
    void Noanibtn_Click();

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void Form_Activate();

    LauncherState& state_;
    TimerFrm& timers_;
    LauncherSystem& system_;
    WindowControls controls_;
    uint8_t chosenDifficulty_ = 2;
};

} // namespace thornmere::lobby
