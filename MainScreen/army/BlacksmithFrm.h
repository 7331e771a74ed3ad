#pragma once
// The blacksmith: the realm's one standing order for weapons and armour. The player chooses one of eleven
// items, sees a batch's wood and ore and which unit types use it, and places the order (paid turn by turn at
// the end of turn), cancels it, or closes the dialog keeping it. The dialog is made once and only hidden.
//
//     BlacksmithFrm smith(state, host, WithheldItems(WithheldIn(scenario.Data(), "BlacksmithFrm")));
//     smith.ShowModal();

#include "ControlRows.h"
#include "GameWindow.h"
#include "army/SmithOrders.h"

namespace thornmere {

class ImageControl;
class ArmyDialogHost;

class BlacksmithFrm : public GameWindow {
    Q_OBJECT
  public:
    BlacksmithFrm(GameState& state, ArmyDialogHost& host, WithheldItems withheld = {},
                  QWidget* parent = nullptr);

    // The scroll box hidden, its costs "0", its lines emptied, Cancel hidden; the order, the chosen item, OK
    // and the order line are left to the caller.
    void ResetScrollBox();
    // After an order ended outside the dialog: the scroll box reset, OK shown, no order on the order line.
    void ShowNoOrder();

    [[nodiscard]] const SmithModel& Model() const { return model_; }

    // The image the animation window's fire or candle cells are shown in.
    [[nodiscard]] ImageControl* AnimationSprite() const;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // The scroll's picture, made once: the shared scroll with its frame and plates.
    void ComposeScroll();
    void Form_Activate();
    void ItemBtn_Click(uint8_t item);
    void ItemBtn_MouseMove(uint8_t item);
    void ClearSoldierList();
    void EnableItems(bool enabled);
    void ShowHint(int16_t entry);
    void OkAniBtn_Click();
    void CancelAniBtn_Click();
    void Noanibtn_Click();

    GameState& state_;
    ArmyDialogHost& host_;
    WithheldItems withheld_;
    WindowControls controls_;
    SmithModel model_;
};

} // namespace thornmere
