/*
 * Computes the whole shrink first, then plays it in a blocking loop that moves and repaints the
 * control for each rectangle and hides it at the end.
 */
#include "ZoomRectangle.h"

#include "PictureControls.h"

#include <QElapsedTimer>
#include <QThread>

#include <cmath>

namespace thornmere {

std::vector<QRectF> ZoomRectangleSteps(const QRect& target, bool slowProcessor) {
    const double s = slowProcessor ? 2.0 : 0.0;
    double top = target.top() + target.height() / 2.0 - 85;
    double left = target.left() + target.width() / 2.0 - 170;
    double width = 340;
    double height = 170;
    std::vector<QRectF> steps{QRectF(left, top, width, height)};
    // Normally 150 steps of height 1 end at 40 x 20. With slowProcessor 75 steps of height 2 end
    // at the same size, but top gains about 1.17 where 1 would keep the centre, a drift of 12.5
    // pixels in all.
    while (height > 20) {
        width = width - 2 - s;
        height = height - 1 - s / 2;
        top = top + 0.5 + s / 3;
        left = left + 1 + s / 2;
        steps.emplace_back(left, top, width, height);
    }
    return steps;
}

void ZoomRectangle(ShapeControl& rectangle, const QRect& target, bool slowProcessor) {
    const auto steps = ZoomRectangleSteps(target, slowProcessor);
    rectangle.show();
    rectangle.raise();
    QElapsedTimer clock;
    clock.start();
    qint64 due = 0;
    for (const QRectF& step : steps) {
        const QRect before = rectangle.geometry();
        rectangle.setGeometry(step.toRect());
        // Drawn at once: the loop does not return to the event loop until the flash is over.
        if (QWidget* container = rectangle.parentWidget()) {
            // The union also covers the place just left, so the previous rectangle is wiped.
            container->repaint(before.united(rectangle.geometry()));
        } else {
            rectangle.repaint();
        }
        // Due times count from the start, so a slow repaint shortens the later waits instead of
        // lengthening the flash.
        due += ZoomStepMilliseconds;
        const qint64 wait = due - clock.elapsed();
        if (wait > 0) QThread::msleep(static_cast<unsigned long>(wait));
    }
    rectangle.hide();
}

void ZoomRectangle(ShapeControl& rectangle, const QWidget& target, bool slowProcessor) {
    ZoomRectangle(rectangle, target.geometry(), slowProcessor);
}

} // namespace thornmere
