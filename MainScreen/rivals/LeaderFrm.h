#pragma once
// The leader profile: the player's or a rival lord's name and portrait, army morale, four attributes and
// status; a rival's values only while the player has a spy at his court, else "?". The caller sets
// `LeaderSelector` (1 the player, 2 and 3 the rival lords) first; the dialog changes nothing and is made for
// one showing.
//
//     state.LeaderSelector = 2;
//     LeaderFrm(state, host, scenario.Data().Overview).ShowModal();

#include "ControlRows.h"
#include "core/DialogFrame.h"
#include "scenario/StageData.h"

namespace thornmere {

class RealmDialogHost;
struct GameState;

class LeaderFrm : public FramedDialog {
    Q_OBJECT
  public:
    // The stage's overview rows name its rival lords.
    LeaderFrm(const GameState& state, RealmDialogHost& host, const OverviewRules& stage,
              QWidget* parent = nullptr);

  private:
    void Form_Load();
    void Form_Activate();

    const GameState& state_;
    RealmDialogHost& host_;
    OverviewRules stage_;
    WindowControls controls_;
};

} // namespace thornmere
