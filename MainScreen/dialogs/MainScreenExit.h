#pragma once
// The quit confirmation: asks whether to leave the stage program. OK ends the program, after starting the
// splash and the main menu program when the pending code is 106 (back to the title); No closes the box and
// the game goes on, the pending code kept.

#include "ControlRows.h"
#include "GameWindow.h"

namespace thornmere {

class DialogHost;
struct GameState;

class MainScreenExit : public GameWindow {
    Q_OBJECT
  public:
    MainScreenExit(const GameState& state, DialogHost& host, QWidget* parent = nullptr);

  private:
    void Form_Activate();
    void OkAniBtn_Click();

    const GameState& state_;
    DialogHost& host_;
    WindowControls controls_;
};

} // namespace thornmere
