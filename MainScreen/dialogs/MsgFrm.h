#pragma once
// The event message dialog: a picture tile chosen by the event, the text the caller gives and one or two
// buttons whose effects the event decides. It exists only while it is shown: every message starts from the
// design (both buttons visible, only the base tile) and the dialog is gone when the caller continues.
//
//     MsgFrm::ShowMessage(state, host, CampaignText(126));                      // "The game was saved."
//     MsgFrm::ShowEvent(state, host, 11, CampaignText(117), EventButton::None);  // attack? OK / No

#include "ControlRows.h"
#include "GameWindow.h"
#include "core/MessageLog.h"
#include "turn/TurnHost.h"

#include <cstdint>

namespace thornmere {

class DialogHost;
struct GameState;

class MsgFrm : public GameWindow {
    Q_OBJECT
  public:
    // A plain message, its OK hidden: no event tile, and its button only closes it whatever code is
    // pending. Returns when the player has closed it.
    static void ShowMessage(GameState& state, DialogHost& host, TableText text);
    // An event: the code is stored, the dialog shows its tile and the text with one button hidden (or none),
    // and the button the player presses acts by the code. Returns when the dialog has closed.
    static void ShowEvent(GameState& state, DialogHost& host, uint8_t code, TableText text,
                          EventButton hidden);

    // The dialog for a code (0 a plain message), as the two above make it; public for tests.
    MsgFrm(GameState& state, DialogHost& host, uint8_t code, QWidget* parent = nullptr);
    void SetMessage(TableText text);
    void HideButton(EventButton button);

  private:
    void Form_Load();
    void Form_Activate();
    void Answer(bool ok);

    GameState& state_;
    DialogHost& host_;
    uint8_t code_;
    WindowControls controls_;
};

} // namespace thornmere
