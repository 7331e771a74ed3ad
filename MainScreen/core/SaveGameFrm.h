#pragma once
// The save dialog: saves the running game under a name of the player's choice and renames the stage's save
// files. The in-game menu shows it modal.

#include "ControlRows.h"
#include "GameWindow.h"

namespace thornmere {

class SaveLoadHost;
struct GameState;

class SaveGameFrm : public GameWindow {
    Q_OBJECT
  public:
    SaveGameFrm(GameState& state, SaveLoadHost& host, QWidget* parent = nullptr);

  private:
    void Form_Activate();
    void Save();
    void Rename();
    void Noanibtn_Click();
    void EmptyNameBoxes();

    GameState& state_;
    SaveLoadHost& host_;
    WindowControls controls_;
};

} // namespace thornmere
