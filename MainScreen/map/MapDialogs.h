#pragma once
// The in-game dialogs the map opens (the message dialog, the message viewer, the objectives screen and the
// management dialogs), through one narrow interface, so that the map does not depend on how they are built.
// StandInMapDialogs tells on the program's log what would open and returns at once.

#include "dialogs/MessageLog.h"
#include "turn/TurnHost.h"

#include <string>
#include <string_view>

namespace thornmere {

class MapDialogs {
  public:
    virtual ~MapDialogs() = default;
    // `MsgFrm` with a text of the tables, the named button hidden; modal.
    virtual void ShowMessage(TableText text, EventButton hidden) = 0;
    // `MessagesFrm`, the message viewer.
    virtual void ShowMessages() = 0;
    // `TipsFrm`, the objectives screen.
    virtual void ShowObjectives() = 0;
    // Any other modal dialog by its window's name ("PeopleFrm", "LeaderFrm", "MainScreenExit", "CheatFrm").
    virtual void ShowDialog(std::string_view window) = 0;
    // The cheat box's text, and closing the box once a code took effect.
    [[nodiscard]] virtual std::string CheatBoxText() = 0;
    virtual void CloseCheatBox() = 0;

  protected:
    MapDialogs() = default;
    MapDialogs(const MapDialogs&) = default;
    MapDialogs& operator=(const MapDialogs&) = default;
};

class StandInMapDialogs final : public MapDialogs {
  public:
    void ShowMessage(TableText text, EventButton hidden) override;
    void ShowMessages() override;
    void ShowObjectives() override;
    void ShowDialog(std::string_view window) override;
    [[nodiscard]] std::string CheatBoxText() override { return {}; }
    void CloseCheatBox() override {}
};

} // namespace thornmere
