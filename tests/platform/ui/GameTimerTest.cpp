#include "GameTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace thornmere {
namespace {

// The timers' rules, on a stepped clock: tick k of a timer comes k paces after its start, the pace being the
// interval or the finest pace, whichever is longer.
TEST(GameTimer, TicksEveryIntervalOrAtTheFinestPace) {
    struct Row {
        int interval;
        int pace;
    };
    for (const Row row : {Row{1, 16}, Row{10, 16}, Row{16, 16}, Row{40, 40}}) {
        SCOPED_TRACE(row.interval);
        SteppedTimerClock clock;
        GameTimer timer;
        std::vector<qint64> ticks;
        QObject::connect(&timer, &GameTimer::Tick, [&] { ticks.push_back(clock.Now()); });
        timer.SetInterval(row.interval);
        timer.SetEnabled(true);
        clock.Advance(row.pace - 1);
        EXPECT_TRUE(ticks.empty());
        clock.Advance(400 - (row.pace - 1));
        ASSERT_EQ(ticks.size(), static_cast<std::size_t>(400 / row.pace));
        for (std::size_t k = 0; k < ticks.size(); ++k)
            EXPECT_EQ(ticks[k], static_cast<qint64>(k + 1) * row.pace);
    }
}

TEST(GameTimer, IntervalZeroNeverTicksUntilItGetsAnInterval) {
    SteppedTimerClock clock;
    GameTimer timer(0, true);
    int ticks = 0;
    QObject::connect(&timer, &GameTimer::Tick, [&] { ++ticks; });
    clock.Advance(10000);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.Running());

    timer.SetInterval(20);
    clock.Advance(20);
    EXPECT_EQ(ticks, 1);
    timer.SetInterval(0);
    clock.Advance(10000);
    EXPECT_EQ(ticks, 1);
}

TEST(GameTimer, EnablingAnEnabledTimerKeepsItsCountButDisablingFirstRestartsIt) {
    struct Row {
        bool disableFirst;
        qint64 firstTick;
    };
    for (const Row row : {Row{false, 300}, Row{true, 480}}) {
        SCOPED_TRACE(row.disableFirst);
        SteppedTimerClock clock;
        GameTimer timer(300, false);
        std::vector<qint64> ticks;
        QObject::connect(&timer, &GameTimer::Tick, [&] { ticks.push_back(clock.Now()); });
        timer.SetEnabled(true);
        clock.Advance(180);
        if (row.disableFirst) timer.SetEnabled(false);
        timer.SetEnabled(true);
        clock.Advance(320);
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.front(), row.firstTick);
    }
}

// A tick that changes timers: the changes count from the tick's moment, and a timer switched off in another's
// tick does not tick afterwards.
TEST(GameTimer, ATickMayChangeTimers) {
    SteppedTimerClock clock;
    GameTimer first(100, true);
    GameTimer second(50, false);
    GameTimer third(250, true);
    std::vector<std::pair<char, qint64>> log;
    QObject::connect(&first, &GameTimer::Tick, [&] {
        log.emplace_back('1', clock.Now());
        first.SetEnabled(false);
        second.SetEnabled(true); // due at 150
        third.SetEnabled(false);
    });
    QObject::connect(&second, &GameTimer::Tick, [&] { log.emplace_back('2', clock.Now()); });
    QObject::connect(&third, &GameTimer::Tick, [&] { log.emplace_back('3', clock.Now()); });
    clock.Advance(260);
    const std::vector<std::pair<char, qint64>> expected = {{'1', 100}, {'2', 150}, {'2', 200}, {'2', 250}};
    EXPECT_EQ(log, expected);
}

TEST(GameTimer, IntervalsOutsideTheRangeAreKeptInside) {
    GameTimer timer;
    timer.SetInterval(-5);
    EXPECT_EQ(timer.Interval(), 0);
    timer.SetInterval(70000);
    EXPECT_EQ(timer.Interval(), GameTimer::LongestInterval);
}

// On the wall clock the timer is Qt's: it ticks, never before its pace, and a timer that ran on a stepped
// clock goes back to the wall clock. Bounds are generous, for a busy machine.
TEST(GameTimer, OnTheWallClockQtTicksItNoFasterThanItsPace) {
    GameTimer timer(40, false);
    {
        SteppedTimerClock stepped;
        timer.SetEnabled(true);
    }
    QSignalSpy ticks(&timer, &GameTimer::Tick);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(ticks.wait(5000));
    QTest::qWait(200);
    EXPECT_GE(ticks.count(), 2);
    EXPECT_LE(ticks.count(), clock.elapsed() / 40 + 1);
}

} // namespace
} // namespace thornmere
