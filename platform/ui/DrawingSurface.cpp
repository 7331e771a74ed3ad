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
    if (size == image_.size()) return;
    QImage resized(size, QImage::Format_RGB32);
    Compose(resized);
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
}

void DrawingSurface::Cls() {
    if (image_.isNull()) return;
    Compose(image_);
}

void DrawingSurface::Compose(QImage& target) const {
    if (target.isNull()) return;
    target.fill(back_);
    if (picture_.isNull()) return;
    QPainter painter(&target);
    painter.drawImage(0, 0, picture_);
}

} // namespace thornmere
