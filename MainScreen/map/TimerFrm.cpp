/*
 * Gives the hold-to-repeat and walk timers their pace from the display settings and turns the
 * ticks of seven timers into calls on the host or the sound channels. The host is tested before it
 * is used, so the clock, enabled from construction, may tick before SetHost. The end-turn and menu
 * fades keep their position in members between ticks, and their last step resets it for the next
 * run.
 */
#include "map/TimerFrm.h"

#include "core/GameState.h"

#include <QCursor>
#include <QTime>

namespace thornmere {

namespace {
constexpr int kMenuFadeSteps = 30;
constexpr int kTooltipBelowPointer = 30;
} // namespace

TimerFrm::TimerFrm(GameState& state, QObject* parent) : QObject(parent), state_(state) {
    const int repeat = state.DisplaySettings.RepeatInterval;
    for (GameTimer* t : {&SoldiersUpTimer, &SoldiersDownTimer, &SplitUpTimer, &SplitDownTimer, &TradeUpTimer,
                         &TradeDownTimer})
        t->SetInterval(repeat);
    ArmyTimer.SetInterval(state.DisplaySettings.SlowProcessor != 0 ? 50 : 150);

    connect(&TimeTimer, &GameTimer::Tick, this, &TimerFrm::TimeTimer_Timer);
    connect(&TooltipsTimer, &GameTimer::Tick, this, &TimerFrm::TooltipsTimer_Timer);
    connect(&EndTurnTimer, &GameTimer::Tick, this, &TimerFrm::EndTurnTimer_Timer);
    connect(&BattleFadeTimer, &GameTimer::Tick, this, &TimerFrm::BattleFadeTimer_Timer);
    connect(&MenuFadeTimer, &GameTimer::Tick, this, &TimerFrm::MenuFadeTimer_Timer);
    connect(&MusicTimer, &GameTimer::Tick, this, &TimerFrm::MusicTimer_Timer);
    connect(&FlashSelectorTimer, &GameTimer::Tick, this, &TimerFrm::FlashSelectorTimer_Timer);
}

void TimerFrm::TimeTimer_Timer() {
    TimeTimer.SetInterval(kClockInterval);
    const QTime now = QTime::currentTime();
    if (host_)
        host_->SetClockCaption(QString::fromStdString(ClockText(now.hour(), now.minute(), now.second())));
}

void TimerFrm::TooltipsTimer_Timer() {
    if (!host_) return;
    const QString hint = host_->HintText();
    if (hint.isEmpty()) return host_->HideTooltip();
    const TooltipSize size = TooltipSizeFor(static_cast<int>(hint.size()), state_.LargeTooltip);
    // QCursor::pos() is in screen coordinates, which is what ShowTooltip takes.
    const QPoint pointer = QCursor::pos();
    host_->ShowTooltip(QPoint(pointer.x(), pointer.y() + kTooltipBelowPointer),
                       QSize(size.Width, size.Height));
}

void TimerFrm::EndTurnTimer_Timer() {
    // Painted before the advance: the four ticks paint 0, 39, 78 and 117, and the fourth also ends
    // the run.
    if (host_) host_->PaintEndTurnFrame(endTurnAnimation_.FrameX());
    if (!endTurnAnimation_.Advance()) return;
    EndTurnTimer.SetEnabled(false);
    if (host_) host_->EndTurnAnimationOver();
}

void TimerFrm::BattleFadeTimer_Timer() {
    BattleFadeTimer.SetEnabled(false);
    if (host_) host_->CloseBattleFade();
}

void TimerFrm::MenuFadeTimer_Timer() {
    // Thirty ticks blend levels 1 to 30; the thirty-first stops the timer and resets the step.
    if (menuFadeStep_ < kMenuFadeSteps) {
        ++menuFadeStep_;
        if (host_) host_->BlendMenuTitle(menuFadeStep_);
        return;
    }
    MenuFadeTimer.SetEnabled(false);
    menuFadeStep_ = 0;
    if (host_) host_->MenuTitleShown();
}

void TimerFrm::MusicTimer_Timer() {
    MusicTimer.SetEnabled(false);
    // The timer is already off here, so without sound it does not keep ticking.
    if (!state_.SoundAvailable.isSet()) return;
    Channels.MusicChanel01.Play();
    Channels.FaunaChanel01.Play();
}

void TimerFrm::FlashSelectorTimer_Timer() {
    // Switched off before the call, so a restart made inside FlashTarget would last.
    FlashSelectorTimer.SetEnabled(false);
    if (host_) host_->FlashTarget();
}

} // namespace thornmere
