#pragma once
// The church dialog: the player answers the church tax or the stake. The dialog lives for one showing (make
// it, prepare it, ShowModal, drop it). The end of turn prepares it for a demand, which can then be left only
// by answering it (not with Escape, not by closing the window); the map's L key shows it unprepared, to be
// looked at and closed with OK.
//
//     ReligionFrm::ShowDemand(state, host, ChurchDemand::Tax);   // the end of turn
//     ReligionFrm(state, host).ShowModal();                      // the L key

#include "ControlRows.h"
#include "core/DialogFrame.h"
#include "turn/TurnHost.h"

namespace thornmere {

class RealmDialogHost;
struct GameState;
enum class ChurchAnswer : uint8_t;

class ReligionFrm : public FramedDialog {
    Q_OBJECT
  public:
    ReligionFrm(GameState& state, RealmDialogHost& host, QWidget* parent = nullptr);

    // The demand's amount, its two answer buttons and its text shown, OK disabled.
    void PrepareDemand(ChurchDemand demand);
    // A dialog prepared for the demand, shown modal; returns once the player has answered.
    static void ShowDemand(GameState& state, RealmDialogHost& host, ChurchDemand demand);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void Answer(ChurchAnswer answer);

    GameState& state_;
    RealmDialogHost& host_;
    WindowControls controls_;
    bool demandShown_ = false;
};

} // namespace thornmere
