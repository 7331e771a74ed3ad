#pragma once
// The army camp overview: one of the three camps' name, strength, morale, moves, unit counts and equipment,
// the choice of another camp, and the three actions on the shown camp (disband, split, combine).
//
//     ArmyCampFrm overview(state, host);   // siegeMode 1 or 2 from the siege dialog: no disband, no split
//     overview.ShowModal();

#include "ControlRows.h"
#include "GameWindow.h"

namespace thornmere {

class ArmyDialogHost;
struct GameState;

class ArmyCampFrm : public GameWindow {
    Q_OBJECT
  public:
    ArmyCampFrm(GameState& state, ArmyDialogHost& host, uint8_t siegeMode = 0, QWidget* parent = nullptr);

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Form_Activate();
    void ShowInfo();
    void ArmyLst_Click();
    void ShowActionPictures(int hovered);
    void OkAnibtn2_Click();
    void SplitBtn_Click();
    void CombineBtn_Click();

    GameState& state_;
    ArmyDialogHost& host_;
    uint8_t siegeMode_;
    WindowControls controls_;
};

} // namespace thornmere
