#include "core/ClipView.h"

#include <QPainter>
#include <QVideoFrame>

namespace thornmere {

ClipView::ClipView(QWidget* parent) : QWidget(parent), sink_(this) {
    connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        frame_ = frame.toImage();
        update();
    });
}

void ClipView::ClearPicture() {
    frame_ = QImage();
    update();
}

void ClipView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (frame_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.drawImage(rect(), frame_);
}

} // namespace thornmere
