#pragma once
// The save dialog: saves the running game under a name of the player's choice and renames the stage's save
// files. The in-game menu shows it modal.

#include "core/SaveDialogParts.h"

namespace thornmere {

class SaveLoadHost;
struct GameState;

class SaveGameFrm : public SaveDialogWindow {
    Q_OBJECT
  public:
    SaveGameFrm(GameState& state, SaveLoadHost& host, QWidget* parent = nullptr);

  private:
    void Save();
    void Rename();
    void Noanibtn_Click();
    void EmptyNameBoxes();
};

} // namespace thornmere
