#pragma once
// The battle results dialog: the outcome taken into the game (survivors, morale, the battle's move), the
// sound and the map animations back, the victory or defeat sound, the army as it came out, both sides' losses
// and the plunder of a victory, credited at once. OK applies what the battle means for the map and closes.
//
//     ResultsFrm results(state, dialogs, battleHost, battle, outcome);
//     results.ShowModal();
//     if (results.RealmFell()) ...

#include "BattleFiles.h"
#include "ControlRows.h"
#include "GameWindow.h"
#include "battle/BattleModule.h"

namespace thornmere {

class RealmDialogHost;
class BattleDialogHost;
struct GameState;

class ResultsFrm : public GameWindow {
    Q_OBJECT
  public:
    ResultsFrm(GameState& state, RealmDialogHost& dialogs, BattleDialogHost& battleHost,
               const HandedBattle& battle, const BattleResultFile& outcome, QWidget* parent = nullptr);

    void OkAniBtn_Click();
    [[nodiscard]] bool RealmFell() const { return realmFell_; }
    [[nodiscard]] const Plunder& Drawn() const { return plunder_; }

  private:
    void Form_Load();
    void Form_Activate();
    void ShowArmyPanel();

    GameState& state_;
    RealmDialogHost& dialogs_;
    BattleDialogHost& battleHost_;
    const HandedBattle& battle_;
    const BattleResultFile& outcome_;
    WindowControls controls_;
    Plunder plunder_;
    bool applied_ = false;
    bool realmFell_ = false;
};

} // namespace thornmere
