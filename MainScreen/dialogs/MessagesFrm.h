#pragma once
// The message viewer: both lists of the message log, one message of each at a time, with arrows to step
// through them and the player's switch for seeing the viewer after every end of turn. It is made once and
// only hidden when closed; the messages themselves live in the game state's log, so posts made while it is
// hidden show when it opens.
//
//     viewer.ShowModal(); // from the message button, and after an end of turn when ShowMessagesEachTurn

#include "ControlRows.h"
#include "GameWindow.h"

#include <cstdint>

namespace thornmere {

class DialogHost;
struct GameState;

class MessagesFrm : public GameWindow {
    Q_OBJECT
  public:
    MessagesFrm(GameState& state, DialogHost& host, QWidget* parent = nullptr);

  private:
    void Form_Activate();
    // The current message of list 1 (the county list, in Picture3) or list 2 (the military list, Picture2).
    void ShowCurrentMessage(uint8_t list);
    void Step(uint8_t list, bool up);
    void MsgOption_Click();

    GameState& state_;
    DialogHost& host_;
    WindowControls controls_;
};

} // namespace thornmere
