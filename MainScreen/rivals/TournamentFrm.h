#pragma once
// The tournament offer, shown by the end of turn every eleventh turn: the prize in steps of 100 within the
// gold, OK pays 3500 and the prize, No refuses. The dialog closes only by OK (when affordable) or No, and is
// made for one showing.
//
//     TournamentFrm(state, host).ShowModal();

#include "ControlRows.h"
#include "core/DialogFrame.h"

namespace thornmere {

class RealmDialogHost;
struct GameState;

class TournamentFrm : public FramedDialog {
    Q_OBJECT
  public:
    TournamentFrm(GameState& state, RealmDialogHost& host, QWidget* parent = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void UpAniBtn_Click();
    void DownAniBtn_Click();
    void Okanibtn_Click();
    void Noanibtn_Click();
    void ShowTooLittleGold();

    GameState& state_;
    RealmDialogHost& host_;
    WindowControls controls_;
    bool decided_ = false;
};

} // namespace thornmere
