#pragma once
// The tax dialog: the rate in steps of 10 between 0 and 100, with the gold it brings and the happiness it
// takes each turn. A change takes effect at once; OK only closes. The dialog is made once and kept: the map
// shows the same dialog again at every opening, and each showing refills its values.
//
//     TaxFrm tax(state, host);   // once
//     tax.ShowModal();           // at every press of the tax button

#include "ControlRows.h"
#include "core/DialogFrame.h"

namespace thornmere {

class RealmDialogHost;
struct GameState;

class TaxFrm : public FramedDialog {
    Q_OBJECT
  public:
    TaxFrm(GameState& state, RealmDialogHost& host, QWidget* parent = nullptr);

  private:
    void Form_Load();
    void Form_Activate();
    void FillValues();
    void OkAniBtn_Click();

    GameState& state_;
    RealmDialogHost& host_;
    WindowControls controls_;
};

} // namespace thornmere
