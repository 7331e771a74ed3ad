#pragma once
// The science dialog: the level, the price of the next research and its gains; it starts a research (the
// price taken) and cancels a running one (the price shown refunded). The dialog is made once and kept: each
// showing fills it again from the game state.
//
//     ScienceFrm science(state, host);   // once
//     science.ShowModal();               // at every press of the science button

#include "ControlRows.h"
#include "core/DialogFrame.h"

#include <cstdint>

namespace thornmere {

class RealmDialogHost;
struct GameState;

class ScienceFrm : public FramedDialog {
    Q_OBJECT
  public:
    ScienceFrm(GameState& state, RealmDialogHost& host, QWidget* parent = nullptr);

  private:
    void Form_Load();
    void Form_Activate();
    void ShowIdle(bool idle);
    void OkAniBtn_Click();
    void CancelAniBtn_Click();

    GameState& state_;
    RealmDialogHost& host_;
    WindowControls controls_;
    // The price as the labels show it since the last activation.
    int32_t shownGold_ = 0;
    int32_t shownOre_ = 0;
};

} // namespace thornmere
