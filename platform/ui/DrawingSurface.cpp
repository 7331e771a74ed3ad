/*
 * Keeps a back colour, a picture and an optional drawing over them, in image_. While image_ is
 * null, Paint works from the colour and picture; the first call of Image composes them into a
 * bitmap, which Paint shows from then on until Cls drops it.
 */
#include "DrawingSurface.h"

#include <QPainter>

namespace thornmere {

void DrawingSurface::SetBackColor(const QColor& color) {
    back_ = color;
    Cls();
}

void DrawingSurface::SetPicture(const QImage& picture) {
    picture_ = picture;
    Cls();
}

void DrawingSurface::Resize(const QSize& size) {
    if (size == size_) return;
    size_ = size;
    if (image_.isNull()) return; // nothing drawn: composed when first asked for
    QImage resized(size, QImage::Format_RGB32);
    Compose(resized);
    if (!resized.isNull()) {
        QPainter painter(&resized);
        // The old drawing goes over a fresh background: growing uncovers colour and picture,
        // shrinking cuts off the rest for good. An empty size leaves a null image, so the drawing
        // is lost.
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
}

void DrawingSurface::Cls() {
    image_ = QImage();
}

QImage& DrawingSurface::Image() {
    MakeDrawing();
    return image_;
}

const QImage& DrawingSurface::Image() const {
    MakeDrawing();
    return image_;
}

void DrawingSurface::MakeDrawing() const {
    // With an empty size Image hands out a null image.
    if (!image_.isNull() || size_.isEmpty()) return;
    image_ = QImage(size_, QImage::Format_RGB32);
    Compose(image_);
}

void DrawingSurface::Paint(QPainter& painter) const {
    if (!image_.isNull()) {
        painter.drawImage(0, 0, image_);
        return;
    }
    const QRect area(QPoint(0, 0), size_);
    painter.fillRect(area, back_);
    if (!picture_.isNull()) painter.drawImage(area.topLeft(), picture_, area.intersected(picture_.rect()));
}

void DrawingSurface::Compose(QImage& target) const {
    if (target.isNull()) return;
    target.fill(back_);
    if (picture_.isNull()) return;
    QPainter painter(&target);
    painter.drawImage(0, 0, picture_);
}

} // namespace thornmere
