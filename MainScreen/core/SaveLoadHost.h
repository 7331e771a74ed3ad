#pragma once
// What the save and load dialogs need of the program's other windows: the message dialog that tells the
// result, the in-game menu they close, the exit confirmation and the map that a load redraws, beside the
// services every dialog family has (the picture host, the clicks). The stage program implements it over its
// windows; a test fakes it (tests/support/FakeSaveLoadHost.h).

#include "core/DialogServices.h"
#include "core/RestoreGame.h"
#include "core/SaveMessages.h"

namespace thornmere {

class SaveLoadHost : public SaveMessages, public virtual DialogServices {
  public:
    // Hides the in-game menu MenuFrm, so that the player is back on the map.
    virtual void HideMenu() = 0;
    // Shows the exit confirmation MainScreenExit modal (PendingEvent is already 106: its OK goes back to the
    // title).
    virtual void ShowMainScreenExit() = 0;
    // The map that a loaded game is drawn on.
    virtual RestoreView& MapView() = 0;

  protected:
    SaveLoadHost() = default;
    SaveLoadHost(const SaveLoadHost&) = default;
    SaveLoadHost& operator=(const SaveLoadHost&) = default;
};

} // namespace thornmere
