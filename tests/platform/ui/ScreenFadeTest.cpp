/*
 * Tests a screen fade in parts and then as a whole: one darkening quad on an image, the level
 * lists, the frame size for a resolution number, and a fade played into a view. The last test
 * hands a list from FadeOutLevels to Play, so it rests on the ends checked before it. It also
 * shows widgets, which need the application object to exist already.
 */
#include "ScreenFade.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace thornmere {
namespace {

TEST(ScreenFade, TheQuadDarkensByTheLevelInsideItsRectangle) {
    struct Row {
        int alpha;
        int expected;
    };
    // Level 128 keeps 127/255 of the brightness: 200 * 127 / 255 is 99.6, expected as 100.
    for (const Row row : {Row{0, 200}, Row{128, 100}, Row{255, 0}}) {
        QImage canvas(4, 4, QImage::Format_RGB32);
        canvas.fill(qRgb(200, 200, 200));
        // The rectangle's order is left, right, top, bottom, so it covers columns 0 and 1 over
        // four rows; (2, 0) is just outside.
        DrawFadeQuad(canvas, MakeRect(0, 2, 0, 4), row.alpha);
        EXPECT_EQ(canvas.pixel(1, 3), qRgb(row.expected, row.expected, row.expected)) << row.alpha;
        EXPECT_EQ(canvas.pixel(2, 0), qRgb(200, 200, 200)) << row.alpha;
    }
}

TEST(ScreenFade, LevelsRunAsTheFadeWindowSteps) {
    struct Row {
        bool slow;
        size_t frames;
        int16_t outLast;
        int16_t inLast;
    };
    // Steps of 1 give 0 to 254 in 255 frames, steps of 3 give 0 to 252 in 85. Neither direction
    // reaches its far end.
    for (const Row row : {Row{false, 255, 254, 1}, Row{true, 85, 252, 3}}) {
        const auto out = FadeOutLevels(row.slow);
        const auto in = FadeInLevels(row.slow);
        ASSERT_EQ(out.size(), row.frames);
        ASSERT_EQ(in.size(), row.frames);
        EXPECT_EQ(out.front(), 0);
        EXPECT_EQ(out.back(), row.outLast);
        EXPECT_EQ(in.front(), 255);
        EXPECT_EQ(in.back(), row.inLast);
    }
}

TEST(ScreenFade, ModeSizesAndRectangles) {
    EXPECT_EQ(FadeSizeFor(0), QSize(800, 600));
    EXPECT_EQ(FadeSizeFor(3), QSize(1280, 1024));
    EXPECT_TRUE(FadeSizeFor(4).isEmpty());
    const QRect rect = MakeRect(0, 800, 0, 600);
    EXPECT_EQ(rect, QRect(0, 0, 800, 600));
}

TEST(ScreenFade, PlaysTheLevelsInTheFixedTimeAndEndsOnTheLastLevel) {
    QWidget map;
    map.setAttribute(Qt::WA_StyledBackground);
    map.setStyleSheet(QStringLiteral("background: rgb(200, 100, 50)"));
    map.resize(100, 80);
    map.show();
    FadeView view;
    view.resize(100, 80);
    view.show();
    struct Row {
        int resolution;
        QSize frame;
    };
    // Resolution 7 has no frame size, yet Play must still take its time and leave an empty frame.
    for (const Row row : {Row{0, QSize(800, 600)}, Row{7, QSize(0, 0)}}) {
        SCOPED_TRACE(row.resolution);
        ScreenFade fade(map, view, row.resolution);
        EXPECT_EQ(fade.Capture().size(), row.frame);
        QElapsedTimer clock;
        clock.start();
        fade.Play(FadeOutLevels(false), 120);
        EXPECT_GE(clock.elapsed(), 100);
        EXPECT_EQ(view.Frame().size(), row.frame);
        // A remainder of 1/255 turns 200, 100 and 50 into 0.78, 0.39 and 0.20, hence 1, 0 and 0.
        if (!row.frame.isEmpty()) {
            // Level 254 leaves a trace of the brightest channel; beyond the window the capture is black.
            EXPECT_EQ(view.Frame().pixel(10, 10), qRgb(1, 0, 0));
            EXPECT_EQ(view.Frame().pixel(300, 300), qRgb(0, 0, 0));
        }
    }
}

} // namespace
} // namespace thornmere
