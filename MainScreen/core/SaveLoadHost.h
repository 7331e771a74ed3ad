#pragma once
// What the save and load dialogs need of the program's other windows: the message dialog that tells the
// result, the in-game menu they close, the exit confirmation, the map that a load redraws, the picture host
// and the click channels. The stage program implements it over its windows; a test fakes it.

#include "core/RestoreGame.h"

#include <cstdint>

namespace thornmere {

class ResourceFrm;
struct SoundChannels;

class SaveLoadHost {
  public:
    virtual ~SaveLoadHost() = default;

    // Shows entry `entry` of the campaign table in the message dialog MsgFrm (its OK button hidden, modal);
    // returns when the player has closed it. PendingEvent is left as it is.
    virtual void ShowMessage(int16_t entry) = 0;
    // Hides the in-game menu MenuFrm, so that the player is back on the map.
    virtual void HideMenu() = 0;
    // Shows the exit confirmation MainScreenExit modal (PendingEvent is already 106: its OK goes back to the
    // title).
    virtual void ShowMainScreenExit() = 0;
    // The map that a loaded game is drawn on.
    virtual RestoreView& MapView() = 0;
    // The picture host, or nothing (its pictures then show as placeholders).
    [[nodiscard]] virtual const ResourceFrm* Resources() const = 0;
    // The timer window's channels, or nothing when the program has none.
    virtual SoundChannels* Channels() = 0;

  protected:
    SaveLoadHost() = default;
    SaveLoadHost(const SaveLoadHost&) = default;
    SaveLoadHost& operator=(const SaveLoadHost&) = default;
};

} // namespace thornmere
