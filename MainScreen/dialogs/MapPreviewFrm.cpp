#include "dialogs/MapPreviewFrm.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace thornmere {

QSize MapPreviewFrm::ScreenSize(uint8_t resolution) {
    static constexpr std::array<QSize, 4> kSizes{QSize(800, 600), QSize(1024, 768), QSize(1280, 960),
                                                 QSize(1280, 1024)};
    return resolution < kSizes.size() ? kSizes[resolution] : QSize();
}

MapPreviewFrm::MapPreviewFrm(uint8_t resolution, const QImage& map, QSize mapSurface, QWidget* parent)
    : GameWindow(parent), resolution_(resolution), map_(map.copy(QRect(QPoint(0, 0), mapSurface))) {
    setObjectName("MapPreviewFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Surface().SetBackColor(Qt::black);
    // Covers the game's screen (the map's area), which has the resolution's size.
    SetPlacement(WindowPlacement::CoverGameScreen);
    const QSize screen = ScreenSize(resolution_);
    resize(screen.isEmpty() ? GameScreenArea().size() : screen);
    Paint();
}

void MapPreviewFrm::mousePressEvent(QMouseEvent* event) {
    event->accept();
    accept();
}

void MapPreviewFrm::resizeEvent(QResizeEvent* event) {
    GameWindow::resizeEvent(event);
    Paint();
}

// Whenever the window is sized: the map, its proportions not kept, over the screen of the resolution.
void MapPreviewFrm::Paint() {
    const QSize screen = ScreenSize(resolution_);
    if (screen.isEmpty() || map_.isNull()) return;
    QPainter painter(&Surface().Image());
    painter.drawImage(QRect(QPoint(0, 0), screen), map_);
    painter.end();
    update();
}

} // namespace thornmere
