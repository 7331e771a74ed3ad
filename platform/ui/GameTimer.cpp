/*
 * Runs the game's timers on one of two clocks: each timer's own QTimer, or the single
 * SteppedTimerClock while one exists. The constructors and setters record the wanted state and
 * leave it to Apply to start or stop the count on the clock in use. Either way a tick reaches
 * listeners through the same Tick signal.
 */
#include "GameTimer.h"

#include <algorithm>
#include <vector>

namespace thornmere {

namespace {

SteppedTimerClock* gClock = nullptr;

// Every game timer alive, so that a stepped clock can take them over and give them back.
std::vector<GameTimer*>& AllTimers() {
    static std::vector<GameTimer*> timers;
    return timers;
}

} // namespace

GameTimer::GameTimer(QObject* parent) : QObject(parent) {
    // A precise timer never fires early, so the pace is a true lower bound.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameTimer::Tick);
    AllTimers().push_back(this);
}

GameTimer::GameTimer(int interval, bool enabled, QObject* parent) : GameTimer(parent) {
    interval_ = std::clamp(interval, 0, LongestInterval);
    enabled_ = enabled;
    Apply();
}

GameTimer::~GameTimer() {
    auto& timers = AllTimers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void GameTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Apply();
}

void GameTimer::SetInterval(int milliseconds) {
    milliseconds = std::clamp(milliseconds, 0, LongestInterval);
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Apply();
}

int GameTimer::Pace() const {
    return std::max(interval_, FinestPace);
}

// Starts a full new count from now, which is why the setters return early when nothing changes.
void GameTimer::Apply() {
    if (!Running()) {
        timer_.stop();
        dueAt_ = -1;
        return;
    }
    if (gClock != nullptr) {
        dueAt_ = gClock->Now() + Pace();
        return;
    }
    timer_.start(Pace());
}

SteppedTimerClock::SteppedTimerClock() {
    Q_ASSERT(gClock == nullptr);
    gClock = this;
    // gClock is already set here, so Apply gives each running timer a due time and leaves its
    // QTimer stopped.
    for (GameTimer* timer : AllTimers()) {
        timer->timer_.stop();
        timer->Apply();
    }
}

SteppedTimerClock::~SteppedTimerClock() {
    gClock = nullptr;
    for (GameTimer* timer : AllTimers()) {
        // On the wall clock Apply starts a running timer's QTimer without touching dueAt_, so the
        // old due time is cleared here.
        timer->dueAt_ = -1;
        timer->Apply();
    }
}

SteppedTimerClock* SteppedTimerClock::Current() {
    return gClock;
}

void SteppedTimerClock::Advance(int milliseconds) {
    const qint64 end = now_ + std::max(milliseconds, 0);
    // The list is searched afresh for every tick, since a slot may add, remove or change timers.
    // With paces 20 and 50 both started at 0, Advance(60) ticks at 20, 40, 50 and 60; on a tie the
    // timer created first goes first.
    for (;;) {
        GameTimer* next = nullptr;
        for (GameTimer* timer : AllTimers()) {
            if (timer->dueAt_ < 0 || timer->dueAt_ > end) continue;
            if (next == nullptr || timer->dueAt_ < next->dueAt_) next = timer;
        }
        if (next == nullptr) break;
        now_ = next->dueAt_;
        // Set before the tick, so that a slot that stops or restarts this timer has the last word.
        next->dueAt_ += next->Pace();
        emit next->Tick();
    }
    now_ = end;
}

} // namespace thornmere
