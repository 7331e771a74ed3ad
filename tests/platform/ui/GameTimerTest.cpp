#include "GameTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace thornmere {
namespace {

// Ticks of a timer over a stretch of time; a precise timer's tick k comes no earlier than k paces after the
// start.
TEST(GameTimer, TicksNoFasterThanItsIntervalOrTheFinestPace) {
    struct Row {
        int interval;
        int pace;
    };
    for (const Row row : {Row{1, 16}, Row{10, 16}, Row{16, 16}, Row{40, 40}}) {
        SCOPED_TRACE(row.interval);
        GameTimer timer;
        int ticks = 0;
        QObject::connect(&timer, &GameTimer::Tick, [&ticks] { ++ticks; });
        timer.SetInterval(row.interval);
        QElapsedTimer clock;
        clock.start();
        timer.SetEnabled(true);
        QTest::qWait(400);
        const qint64 elapsed = clock.elapsed();
        EXPECT_LE(ticks, elapsed / row.pace + 1);
        EXPECT_GE(ticks, 3);
    }
}

TEST(GameTimer, IntervalZeroNeverTicksUntilItGetsAnInterval) {
    GameTimer timer(0, true);
    QSignalSpy ticks(&timer, &GameTimer::Tick);
    QTest::qWait(120);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.Running());

    timer.SetInterval(20);
    EXPECT_TRUE(ticks.wait(1000));
    timer.SetInterval(0);
    ticks.clear();
    QTest::qWait(120);
    EXPECT_EQ(ticks.count(), 0);
}

TEST(GameTimer, EnablingAnEnabledTimerKeepsItsCountButDisablingFirstRestartsIt) {
    struct Row {
        bool disableFirst;
        bool restarted;
    };
    for (const Row row : {Row{false, false}, Row{true, true}}) {
        SCOPED_TRACE(row.disableFirst);
        GameTimer timer(300, false);
        QSignalSpy ticks(&timer, &GameTimer::Tick);
        QElapsedTimer clock;
        clock.start();
        timer.SetEnabled(true);
        QTest::qWait(180);
        if (row.disableFirst) timer.SetEnabled(false);
        timer.SetEnabled(true);
        ASSERT_TRUE(ticks.wait(2000));
        // From the first enabling the tick is due at 300 ms; a restart puts it at 480 ms or later.
        if (row.restarted) {
            EXPECT_GE(clock.elapsed(), 480);
        } else {
            EXPECT_LT(clock.elapsed(), 440);
        }
    }
}

TEST(GameTimer, IntervalsOutsideTheRangeAreKeptInside) {
    GameTimer timer;
    timer.SetInterval(-5);
    EXPECT_EQ(timer.Interval(), 0);
    timer.SetInterval(70000);
    EXPECT_EQ(timer.Interval(), GameTimer::LongestInterval);
}

} // namespace
} // namespace thornmere
