#pragma once
// The siege dialog: the engineers of the camps besieging a rival lord's castle and the turns the siege still
// needs; the besiegers' army camp overview; lifting the siege, which pulls the besiegers one waypoint back.
// The map sets `SiegeTarget` (1 rival lord 1's castle, 2 rival lord 2's) before it opens the dialog; closing
// sets it back to 0.

#include "ControlRows.h"
#include "core/DialogFrame.h"

namespace thornmere {

class RealmDialogHost;
class BattleDialogHost;
struct GameState;

class SiegeFrm : public FramedDialog {
    Q_OBJECT
  public:
    SiegeFrm(GameState& state, RealmDialogHost& dialogs, BattleDialogHost& battleHost,
             QWidget* parent = nullptr);
    ~SiegeFrm() override;

    void OkAniBtn_Click();
    void Okanibtn2_Click();
    void Okanibtn3_Click();

  private:
    void Form_Load();
    void Form_Activate();

    GameState& state_;
    RealmDialogHost& dialogs_;
    BattleDialogHost& battleHost_;
    WindowControls controls_;
};

} // namespace thornmere
