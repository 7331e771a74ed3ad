#pragma once
// The timer control the game's windows are written against: Enabled, Interval in milliseconds, one tick.
//
// An interval of 0 never ticks (the timer stays enabled and starts when it gets an interval). Enabling a
// timer that is already enabled does not restart it. Intervals below 16 ms tick every 16 ms, the finest pace
// the game's timers ever had; the map's 1 ms scroll timer was written for that pace. A modal dialog's loop
// keeps timers ticking.

#include <QObject>
#include <QTimer>

namespace thornmere {

class GameTimer : public QObject {
    Q_OBJECT
  public:
    static constexpr int FinestPace = 16;
    static constexpr int LongestInterval = 65535;

    explicit GameTimer(QObject* parent = nullptr);
    GameTimer(int interval, bool enabled, QObject* parent = nullptr);

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    [[nodiscard]] int Interval() const { return interval_; }
    // A new interval restarts a running timer's count; the same interval changes nothing. Values outside
    // 0 to 65535 are kept inside that range.
    void SetInterval(int milliseconds);

    // Enabled with an interval above 0.
    [[nodiscard]] bool Running() const { return timer_.isActive(); }

  signals:
    void Tick();

  private:
    void Apply();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 0;
};

} // namespace thornmere
