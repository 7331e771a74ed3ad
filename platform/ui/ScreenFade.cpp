/*
 * Fades the map window by showing darkened copies of one captured picture. Constructing a
 * ScreenFade takes the capture; Play then picks levels by the time elapsed, DrawFrame darkens a
 * fresh copy for each, and FadeView paints it at once. FadeOutLevels and FadeInLevels supply the
 * level lists that Play expects.
 */
#include "ScreenFade.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace thornmere {

namespace {

constexpr int FramePace = 16;

// Lists the levels from start up to but not including the end value, 255 rising or 0 falling. The
// step must be large enough to survive the rounding: with 0.4 the level would stay where it is and
// the loop would never end.
std::vector<int16_t> Levels(int16_t start, double step, bool rising) {
    std::vector<int16_t> levels;
    int16_t level = start;
    while (rising ? level < 255 : level > 0) {
        levels.push_back(level);
        // The step is added as a fraction and the level stored whole, rounded: 1.2 steps by 1, 3 by 3.
        level = static_cast<int16_t>(std::lround(rising ? level + step : level - step));
    }
    return levels;
}

} // namespace

QSize FadeSizeFor(int resolution) {
    switch (resolution) {
    case 0:
        return {800, 600};
    case 1:
        return {1024, 768};
    case 2:
        return {1280, 960};
    case 3:
        return {1280, 1024};
    default:
        // A default QSize counts as empty, which CaptureWindowSurface answers with a null image.
        return {};
    }
}

QRect MakeRect(int16_t left, int16_t right, int16_t top, int16_t bottom) {
    // Right and bottom are exclusive, while QRect's corner points are inclusive, hence the 1 taken
    // off: 0, 800, 0, 600 gives 800 by 600 pixels.
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

QImage CaptureWindowSurface(QWidget& window, int resolution) {
    const QSize size = FadeSizeFor(resolution);
    if (size.isEmpty()) return {};
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(Qt::black);
    QImage picture = window.grab().toImage();
    // On a scaled screen the grab has more pixels than the window; the fade works in the window's pixels.
    if (picture.size() != window.size()) picture = picture.scaled(window.size());
    // With a ratio of 2 still set, the painter would draw the picture at half size.
    picture.setDevicePixelRatio(1);
    QPainter painter(&surface);
    painter.drawImage(0, 0, picture);
    return surface;
}

void DrawFadeQuad(QImage& canvas, const QRect& rect, int alpha) {
    alpha = std::clamp(alpha, 0, 255);
    if (canvas.format() != QImage::Format_RGB32 && canvas.format() != QImage::Format_ARGB32) {
        canvas.convertTo(QImage::Format_RGB32);
    }
    // Clipping keeps the row writes inside the image; with no overlap the area is empty and
    // neither loop runs.
    const QRect area = rect & canvas.rect();
    const int keep = 255 - alpha;
    // Adding 127 rounds to the nearest value: channel 200 at alpha 100 gives (200 * 155 + 127) /
    // 255 = 122. Alpha 0 leaves a channel as it was and 255 makes it 0.
    auto darken = [keep](int channel) { return (channel * keep + 127) / 255; };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = row[x];
            row[x] = qRgba(darken(qRed(pixel)), darken(qGreen(pixel)), darken(qBlue(pixel)), qAlpha(pixel));
        }
    }
}

std::vector<int16_t> FadeOutLevels(bool slowProcessor) {
    return Levels(0, slowProcessor ? 3.0 : 1.2, true);
}

std::vector<int16_t> FadeInLevels(bool slowProcessor) {
    return Levels(255, slowProcessor ? 3.0 : 1.2, false);
}

FadeView::FadeView(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(false);
}

void FadeView::PresentFadeFrame(const QImage& frame, const QPoint& screenTopLeft) {
    frame_ = frame;
    at_ = screenTopLeft;
    // repaint() draws immediately, where update() would wait for the event loop, which Play does
    // not return to between frames.
    repaint();
}

void FadeView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!frame_.isNull()) painter.drawImage(mapFromGlobal(at_), frame_);
}

// The map window's look is fixed here, so later changes to it do not show in the fade. Map window
// and view are held by reference and must outlive this object.
ScreenFade::ScreenFade(QWidget& mapWindow, FadeView& view, int resolution)
    : map_(mapWindow), view_(view), capture_(CaptureWindowSurface(mapWindow, resolution)) {}

void ScreenFade::DrawFrame(int level) {
    if (!capture_.isNull()) {
        // Each frame starts from the untouched capture; darkening the previous canvas again would
        // add the levels up.
        canvas_ = capture_.copy();
        DrawFadeQuad(canvas_, canvas_.rect(), level);
    }
    view_.PresentFadeFrame(canvas_, map_.mapToGlobal(QPoint(0, 0)));
}

void ScreenFade::Play(const std::vector<int16_t>& levels, int milliseconds) {
    if (levels.empty()) return;
    const auto count = static_cast<qint64>(levels.size());
    QElapsedTimer clock;
    clock.start();
    qint64 shown = -1;
    while (shown < count - 1) {
        // The level of this moment; never one already shown, and the last always.
        qint64 index = milliseconds > 0 ? clock.elapsed() * count / milliseconds : count - 1;
        // With 255 levels in 500 ms, a frame at 16 ms shows index 16 * 255 / 500 = 8, skipping
        // those between. The lower bound moves on by at least one level a frame, so the loop ends
        // even if the clock has barely advanced. A time of 0 or less shows just the last level.
        index = std::clamp(index, shown + 1, count - 1);
        DrawFrame(levels[static_cast<size_t>(index)]);
        shown = index;
        if (shown < count - 1) QThread::msleep(FramePace);
    }
}

} // namespace thornmere
