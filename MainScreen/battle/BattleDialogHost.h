#pragma once
// What the results and siege dialogs need of the program's other windows beyond a realm dialog's (pictures,
// the click, the tutorial, the environment channels): the map and the hosts the consequences act on, the
// stage's siege positions, the sound channels and music timer, and a few map controls. The map side
// implements it; a test fakes it.

#include "battle/BattleConsequences.h"
#include "core/DialogServices.h"

#include <cstdint>

namespace thornmere {

class BattleDialogHost : public virtual DialogServices {
  public:
    virtual BattleWorld World() = 0;
    [[nodiscard]] virtual SiegePositions Sieges() const = 0;
    // The map animations (`SetMapAnimations`(-1)) and the tooltips timer back, as the options ask.
    virtual void RestartMapAnimations() = 0;
    // Camp N's status icon shows the picture host's `CampStatusRes2` (no moves left).
    virtual void ShowNoMovesIcon(uint8_t camp) = 0;
    // The map's war warning `WarwarningImg` and `WarLbl` hidden.
    virtual void HideWarWarning() = 0;
    // The army camp overview `ArmyCampFrm` for `SelectedArmy`, modal, in the siege view of castle `siegeMode`
    // (1 or 2): no disbanding and no splitting while the siege dialog stays open beneath it.
    virtual void ShowArmyCampOverview(uint8_t siegeMode) = 0;

  protected:
    BattleDialogHost() = default;
    BattleDialogHost(const BattleDialogHost&) = default;
    BattleDialogHost& operator=(const BattleDialogHost&) = default;
};

} // namespace thornmere
