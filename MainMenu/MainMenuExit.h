#pragma once
// lobbypack's quit confirmation: OK ends the program at once, No goes back to the menu.

#include "BoxDialog.h"

namespace thornmere::lobby {

class MainMenuExit : public BoxDialog {
    Q_OBJECT
  public:
    MainMenuExit(LauncherState& state, TimerFrm& timers, LauncherSystem& system, QWidget* parent = nullptr);

    void OkAniBtn_Click() override;
    void Noanibtn_Click() override;

  private:
    void Form_Activate();
};

} // namespace thornmere::lobby
