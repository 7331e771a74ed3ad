#pragma once
// The armoury list: how many of each of the blacksmith's eleven items lie in the armoury. It changes nothing.
// Made for one showing (make it, ShowModal, drop it).
//
//     ArmouryFrm(state, host).ShowModal();

#include "ControlRows.h"
#include "GameWindow.h"

namespace thornmere {

class RealmDialogHost;
struct GameState;

class ArmouryFrm : public GameWindow {
    Q_OBJECT
  public:
    ArmouryFrm(GameState& state, RealmDialogHost& host, QWidget* parent = nullptr);

  private:
    void Form_Activate();

    GameState& state_;
    RealmDialogHost& host_;
    WindowControls controls_;
};

} // namespace thornmere
