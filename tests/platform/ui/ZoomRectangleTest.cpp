#include "ZoomRectangle.h"
#include "PictureControls.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace thornmere {
namespace {

TEST(ZoomRectangle, ShrinksOnTheTargetInFixedSteps) {
    struct Row {
        bool slow = false;
        size_t steps = 0;
        QRectF last;
    };
    // The normal flash stays centred on the 30 x 30 target at (100, 100); the slow one drifts downwards.
    for (const Row& row :
         {Row{false, 150, QRectF(95, 105, 40, 20)}, Row{true, 75, QRectF(95, 117.5, 40, 20)}}) {
        SCOPED_TRACE(row.slow);
        const auto steps = ZoomRectangleSteps(QRect(100, 100, 30, 30), row.slow);
        ASSERT_EQ(steps.size(), row.steps + 1);
        EXPECT_EQ(steps.front(), QRectF(-55, 30, 340, 170));
        EXPECT_NEAR(steps.back().left(), row.last.left(), 1e-9);
        EXPECT_NEAR(steps.back().top(), row.last.top(), 1e-9);
        EXPECT_NEAR(steps.back().width(), row.last.width(), 1e-9);
        EXPECT_NEAR(steps.back().height(), row.last.height(), 1e-9);
        EXPECT_GT(steps[steps.size() - 2].height(), 20);
    }
    // A fraction of a pixel per step adds up: after three slow steps the top has moved 3.5 pixels.
    const auto slow = ZoomRectangleSteps(QRect(100, 100, 30, 30), true);
    EXPECT_NEAR(slow[3].top(), 33.5, 1e-9);
}

TEST(ZoomRectangle, ShowsTheFlashAndHidesItAtTheEnd) {
    QWidget map;
    map.resize(400, 300);
    ImageControl target(&map);
    target.setGeometry(100, 100, 30, 30);
    ShapeControl rectangle(&map);
    rectangle.hide();
    map.show();
    QElapsedTimer clock;
    clock.start();
    ZoomRectangle(rectangle, target, false);
    EXPECT_GE(clock.elapsed(), 150 * ZoomStepMilliseconds);
    EXPECT_FALSE(rectangle.isVisible());
    EXPECT_EQ(rectangle.geometry(), QRect(95, 105, 40, 20));
}

} // namespace
} // namespace thornmere
