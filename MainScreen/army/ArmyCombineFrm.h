#pragma once
// Combining army camps that stand on one marker: the player ticks the camps to merge, and OK moves their men
// into the lowest ticked camp (4000 men at most). Made for one showing.

#include "ControlRows.h"
#include "GameWindow.h"

namespace thornmere {

class ArmyDialogHost;
struct GameState;

class ArmyCombineFrm : public GameWindow {
    Q_OBJECT
  public:
    ArmyCombineFrm(GameState& state, ArmyDialogHost& host, QWidget* parent = nullptr);

  private:
    void Form_Activate();
    void OkAniBtn_Click();

    GameState& state_;
    ArmyDialogHost& host_;
    WindowControls controls_;
};

} // namespace thornmere
