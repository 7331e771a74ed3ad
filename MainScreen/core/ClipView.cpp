/*
 * Each delivered frame replaces the stored one and queues a repaint, so a frame that is overtaken
 * before the next paint is never seen; the stretching ignores the picture's proportions.
 */
#include "core/ClipView.h"

#include "ClipPlayer.h"

#include <QPainter>

namespace thornmere {

ClipView::ClipView(QWidget* parent) : QWidget(parent) {}

void ClipView::ShowClipsOf(ClipPlayer& player) {
    player.SetVideoOutput(this, [this](const QImage& frame) {
        frame_ = frame;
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
