#pragma once
// lobbypack's battle hand-over on the real machine: the hand-over's logic driven by RunBattleTimer and
// BattleTimer of the hidden timer window, the menu's sound channels silenced and given back, and the battle
// program started from the game folder and watched until it has ended.

#include "LauncherBattle.h"

#include <QObject>

namespace thornmere::lobby {

class TimerFrm;

class BattleHandOver : public QObject, private BattleMachine {
    Q_OBJECT
  public:
    BattleHandOver(LauncherState& state, TimerFrm& timers, LauncherSystem& system, QObject* parent = nullptr);

    [[nodiscard]] LauncherBattleHandOver& Logic() { return logic_; }

    // After every launch: RunBattleTimer and BattleTimer run when the hand-over's phase wants them.
    void TimersFollow();

  private:
    void SilenceMenu() override;
    void RestoreMenuSound() override;
    std::optional<BattleWatch::ProgramEnded> StartBattleProgram(std::string_view file) override;

    void RunBattleTimer_Timer();
    void BattleTimer_Timer();

    LauncherState& state_;
    TimerFrm& timers_;
    LauncherBattleHandOver logic_;
};

} // namespace thornmere::lobby
