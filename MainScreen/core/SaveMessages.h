#pragma once
// What saving asks of the program's windows when no save dialog is open (the in-game menu's Save and Exit):
// the message dialog that tells the result. Plain C++ for the logic; the save and load dialogs' host extends
// it (core/SaveLoadHost.h).

#include <cstdint>

namespace thornmere {

class SaveMessages {
  public:
    virtual ~SaveMessages() = default;

    // Shows entry `entry` of the campaign table in the message dialog MsgFrm (its OK button hidden, modal);
    // returns when the player has closed it. PendingEvent is left as it is.
    virtual void ShowMessage(int16_t entry) = 0;

  protected:
    SaveMessages() = default;
    SaveMessages(const SaveMessages&) = default;
    SaveMessages& operator=(const SaveMessages&) = default;
};

} // namespace thornmere
