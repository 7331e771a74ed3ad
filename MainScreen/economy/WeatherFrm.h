#pragma once
// The season report: the season's picture, its clip (when animated clips are on), its texts, the change of
// happiness and health that the next end of turn brings, and its ambient sounds. It changes nothing in the
// game state; OK stops the rain and the clip and closes it. The dialog lives for one showing (make it,
// ShowModal, drop it).
//
//     WeatherFrm(state, host).ShowModal();

#include "ClipPlayer.h"
#include "ControlRows.h"
#include "GameWindow.h"

namespace thornmere {

class RealmDialogHost;
struct GameState;

class WeatherFrm : public GameWindow {
    Q_OBJECT
  public:
    WeatherFrm(GameState& state, RealmDialogHost& host, QWidget* parent = nullptr);

  private:
    void Form_Load();
    void Form_Activate();
    void OkAniBtn_Click();

    GameState& state_;
    RealmDialogHost& host_;
    WindowControls controls_;
    // `WeatherAnim`: the clip's picture on the dialog, hidden until a clip plays.
    QWidget* weatherAnim_ = nullptr;
    ClipPlayer clip_;
};

} // namespace thornmere
