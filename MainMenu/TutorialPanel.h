#pragma once
// The tutorial panel's items: the tutorial stage program, which ends lobbypack, and the three battle
// tutorials, which lobbypack hands to the battle program and waits for with the panel open.

#include "LauncherRules.h"

#include <QObject>

namespace thornmere::lobby {

class BattleHandOver;
class MainMenu;

class TutorialPanel : public QObject {
    Q_OBJECT
  public:
    TutorialPanel(MainMenu& menu, LauncherState& state, LauncherSystem& system, BattleHandOver& handOver);

    void BasicTutLbl_Click();
    // Battle tutorial 0 to 2 (BattleTutLbl, BattleTutLbl2, BattleTutLbl3).
    void BattleTut_Click(int tutorial);

  private:
    MainMenu& menu_;
    LauncherState& state_;
    LauncherSystem& system_;
    BattleHandOver& handOver_;
};

} // namespace thornmere::lobby
