#pragma once
// The chapter start's difficulty dialog: easy, normal (chosen when it opens) or hard; OK (or Enter) hands the
// chapter to the stage programs, No goes back to the new-campaign panel.

#include "BoxDialog.h"

namespace thornmere::lobby {

class OptionsFrm : public BoxDialog {
    Q_OBJECT
  public:
    OptionsFrm(LauncherState& state, TimerFrm& timers, LauncherSystem& system, QWidget* parent = nullptr);

    [[nodiscard]] uint8_t ChosenDifficulty() const { return chosenDifficulty_; }

    // Difficulty 1 (easy) to 3 (hard), as a click on its option.
    void Option_Click(int difficulty);
    void OkAniBtn_Click() override;
    void Noanibtn_Click() override;

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void Form_Activate();

    uint8_t chosenDifficulty_ = 2;
};

} // namespace thornmere::lobby
