#pragma once
// The trading post: the player buys, sells or sends goods to the king, choosing the amounts with up and down
// buttons that repeat while held. The dialog lives for one opening (make it, ShowModal, drop it): opened by
// the map's trading post with `TradeMode` 0 it first offers the three modes; opened by the king's demand with
// `TradeMode` 3 it shows the goods at once.
//
//     GarryFrm dialog(state, host, timers.TradeUpTimer, timers.TradeDownTimer);
//     dialog.ShowModal();

#include "ControlRows.h"
#include "core/DialogFrame.h"
#include "economy/TradingPost.h"

namespace thornmere {

class GameTimer;
class RealmDialogHost;
struct GameState;

class GarryFrm : public FramedDialog {
    Q_OBJECT
  public:
    // The counters repeat on the timer window's `TradeUpTimer` and `TradeDownTimer`, whose interval is the
    // display settings' repeat interval.
    GarryFrm(GameState& state, RealmDialogHost& host, GameTimer& tradeUpTimer, GameTimer& tradeDownTimer,
             QWidget* parent = nullptr);
    ~GarryFrm() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void ChooseMode(TradeModeCode mode);
    void ShowTradeRows();
    void ShowDeal();
    void StopCounters();
    void OkAniBtn_Click();
    void Noanibtn_Click();

    GameState& state_;
    RealmDialogHost& host_;
    GameTimer& upTimer_;
    GameTimer& downTimer_;
    WindowControls controls_;
    TradeDeal deal_;
};

} // namespace thornmere
