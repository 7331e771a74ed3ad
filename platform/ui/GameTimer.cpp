#include "GameTimer.h"

#include <algorithm>

namespace thornmere {

GameTimer::GameTimer(QObject* parent) : QObject(parent) {
    // A precise timer never fires early, so the pace is a true lower bound.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameTimer::Tick);
}

GameTimer::GameTimer(int interval, bool enabled, QObject* parent) : GameTimer(parent) {
    interval_ = std::clamp(interval, 0, LongestInterval);
    enabled_ = enabled;
    Apply();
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

void GameTimer::Apply() {
    if (!enabled_ || interval_ == 0) {
        timer_.stop();
        return;
    }
    timer_.start(std::max(interval_, FinestPace));
}

} // namespace thornmere
