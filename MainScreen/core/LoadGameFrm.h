#pragma once
// The load dialog: shows the stage's save files with the time each was written, loads one into the running
// game and deletes save files. The in-game menu shows it modal, and so does the stage's set-up when the main
// menu asked for a saved game to be continued; closing it then asks whether to go back to the title.

#include "core/SaveDialogParts.h"

namespace thornmere {

class SaveLoadHost;
struct GameState;

class LoadGameFrm : public SaveDialogWindow {
    Q_OBJECT
  public:
    LoadGameFrm(GameState& state, SaveLoadHost& host, QWidget* parent = nullptr);

  private:
    // No file chosen: no row looks chosen and no date shows.
    void ClearChoice();
    void FileLst_Click(const QListWidgetItem& row);
    void OkAniBtn_Click();
    void DelAnibtn_Click();
    void Noanibtn_Click();
};

} // namespace thornmere
