#pragma once
// lobbypack's quit confirmation: OK ends the program at once, No goes back to the menu.

#include "ControlRows.h"
#include "GameWindow.h"
#include "LauncherRules.h"

namespace thornmere::lobby {

class TimerFrm;

class MainMenuExit : public GameWindow {
    Q_OBJECT
  public:
    MainMenuExit(LauncherState& state, TimerFrm& timers, LauncherSystem& system, QWidget* parent = nullptr);

    void OkAniBtn_Click();
    void Noanibtn_Click();

  private:
    void Form_Activate();

    LauncherState& state_;
    TimerFrm& timers_;
    LauncherSystem& system_;
    WindowControls controls_;
};

} // namespace thornmere::lobby
