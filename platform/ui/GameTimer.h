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

class SteppedTimerClock;

class GameTimer : public QObject {
    Q_OBJECT
  public:
    static constexpr int FinestPace = 16;
    static constexpr int LongestInterval = 65535;

    explicit GameTimer(QObject* parent = nullptr);
    GameTimer(int interval, bool enabled, QObject* parent = nullptr);
    ~GameTimer() override;

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    [[nodiscard]] int Interval() const { return interval_; }
    // A new interval restarts a running timer's count; the same interval changes nothing. Values outside
    // 0 to 65535 are kept inside that range.
    void SetInterval(int milliseconds);

    // Enabled with an interval above 0.
    [[nodiscard]] bool Running() const { return enabled_ && interval_ > 0; }

  signals:
    void Tick();

  private:
    friend class SteppedTimerClock;
    void Apply();
    [[nodiscard]] int Pace() const;

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 0;
    qint64 dueAt_ = -1; // on a stepped clock: when the next tick is due, -1 when none is
};

// A clock for tests: while one exists, every game timer keeps time by it instead of the wall clock, and ticks
// only when the test moves the clock on. The logic that timers drive is then tested step by step, with no
// waiting and no dependence on the machine's load. Only one at a time.
class SteppedTimerClock {
  public:
    SteppedTimerClock();
    ~SteppedTimerClock();
    SteppedTimerClock(const SteppedTimerClock&) = delete;
    SteppedTimerClock& operator=(const SteppedTimerClock&) = delete;

    // Moves the clock on, ticking every timer whose tick falls due on the way, in time order (a tick may
    // change timers; the changes count from the tick's moment).
    void Advance(int milliseconds);
    [[nodiscard]] qint64 Now() const { return now_; }

    // The clock in use, or null on the wall clock.
    static SteppedTimerClock* Current();

  private:
    qint64 now_ = 0;
};

} // namespace thornmere
