#pragma once
// The timer window: never shown, it holds every timer of the stage program but the map animations' and the
// eight sound channels. Its own ticks (the clock, the floating tooltip, the end-turn button's frames, the
// battle fade's close, the menu title's fade, the music's restart, the one-shot flash) reach the map through
// TimerFrmHost; the other timers' ticks are connected by the windows they serve (`BattleTimer` by the battle
// hand-over, which watches the battle program).

#include "GameTimer.h"
#include "SoundRoutines.h"
#include "map/TimerRules.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

namespace thornmere {

struct GameState;

class TimerFrmHost {
  public:
    virtual ~TimerFrmHost() = default;
    virtual void SetClockCaption(const QString& caption) = 0;
    // The hint line's text, and the floating tooltip placed under the pointer (or hidden).
    [[nodiscard]] virtual QString HintText() const = 0;
    virtual void ShowTooltip(QPoint screenAt, QSize size) = 0;
    virtual void HideTooltip() = 0;
    // One frame of the end-turn strip at its x painted on the top bar; then, after the fourth, the top bar
    // cleared, the map enabled and the normal cursor back.
    virtual void PaintEndTurnFrame(int stripX) = 0;
    virtual void EndTurnAnimationOver() = 0;
    // The battle launch's fade window closes.
    virtual void CloseBattleFade() = 0;
    // The menu title's fade: a step at level 1..30, then the full picture.
    virtual void BlendMenuTitle(int level) = 0;
    virtual void MenuTitleShown() = 0;
    // The one-shot flash around the map object asked for.
    virtual void FlashTarget() = 0;

  protected:
    TimerFrmHost() = default;
    TimerFrmHost(const TimerFrmHost&) = default;
    TimerFrmHost& operator=(const TimerFrmHost&) = default;
};

class TimerFrm : public QObject {
    Q_OBJECT
  public:
    // Its load: the hold-to-repeat timers take the repeat interval, the walk its pace.
    explicit TimerFrm(GameState& state, QObject* parent = nullptr);
    void SetHost(TimerFrmHost* host) { host_ = host; }

    SoundChannels Channels;

    GameTimer TimeTimer{kClockFirstInterval, true};
    GameTimer TooltipsTimer{10, false};
    GameTimer EndTurnTimer{100, false};
    GameTimer BattleTimer{4000, false};
    GameTimer BattleFadeTimer{4000, false};
    GameTimer MenuFadeTimer{10, false};
    GameTimer MusicTimer{13000, false};
    // The one-shot flash of `FlashTarget`; the animation window's ring animation is another timer.
    GameTimer FlashSelectorTimer{1000, false};
    GameTimer SelectorTimer2{1000, false}; // nothing starts it
    GameTimer WorkingTimer{8000, false};   // nothing starts it
    GameTimer CheatTimer{100, false};
    GameTimer ArmyTimer{150, false};
    GameTimer MapTimer{1, false};
    GameTimer LoadingTimer{100, false};
    GameTimer RandomizeTimer{10, false};
    GameTimer SoldiersUpTimer{0, false};
    GameTimer SoldiersDownTimer{0, false};
    GameTimer SplitUpTimer{0, false};
    GameTimer SplitDownTimer{0, false};
    GameTimer TradeUpTimer{0, false};
    GameTimer TradeDownTimer{0, false};

    // The ticks that belong to this window.
    void TimeTimer_Timer();
    void TooltipsTimer_Timer();
    void EndTurnTimer_Timer();
    void BattleFadeTimer_Timer();
    void MenuFadeTimer_Timer();
    void MusicTimer_Timer();
    void FlashSelectorTimer_Timer();

  private:
    GameState& state_;
    TimerFrmHost* host_ = nullptr;
    EndTurnAnimation endTurnAnimation_;
    int menuFadeStep_ = 0;
};

} // namespace thornmere
