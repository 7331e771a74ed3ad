#pragma once
// The leader profile: the player's or a rival lord's name and portrait, army morale, four attributes and
// status; a rival's values only while the player has a spy at his court, else "?". The caller sets
// `LeaderSelector` (1 the player, 2 and 3 the rival lords) first; the dialog changes nothing and is made for
// one showing.
//
//     state.LeaderSelector = 2;
//     LeaderFrm(state, host).ShowModal();

#include "ControlRows.h"
#include "core/DialogFrame.h"

namespace thornmere {

class RealmDialogHost;
struct GameState;

class LeaderFrm : public FramedDialog {
    Q_OBJECT
  public:
    LeaderFrm(const GameState& state, RealmDialogHost& host, QWidget* parent = nullptr);

  private:
    void Form_Load();
    void Form_Activate();

    const GameState& state_;
    RealmDialogHost& host_;
    WindowControls controls_;
};

} // namespace thornmere
