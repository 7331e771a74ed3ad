/*
 * Paints the picture box, the image and the shape, and works out the greyed face of a disabled
 * picture button. The picture box keeps its content in a drawing surface that follows the widget's
 * size. The image holds either a picture or a function that will draw one, and Picture() turns the
 * second into the first. Setters store the new state and ask for a repaint.
 */
#include "PictureControls.h"

#include "ControlKind.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace thornmere {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    SetControlKind(*this, ControlKind::PictureBox);
}

void PictureBox::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_ && !surface_.Picture().isNull()) resize(surface_.Picture().size());
}

void PictureBox::SetPicture(const QImage& picture) {
    surface_.SetPicture(picture);
    // An empty picture leaves the box at its present size.
    if (autoSize_ && !picture.isNull()) resize(picture.size());
    update();
}

DrawingSurface& PictureBox::Surface() {
    // Qt holds back the resize event of a hidden widget until it is shown, so the surface cannot
    // rely on resizeEvent alone.
    surface_.Resize(size());
    return surface_;
}

void PictureBox::Cls() {
    surface_.Cls();
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    surface_.Paint(painter);
}

void PictureBox::resizeEvent(QResizeEvent* /*event*/) {
    surface_.Resize(size());
}

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    SetControlKind(*this, ControlKind::Image);
}

void ImageControl::SetPicture(const QImage& picture) {
    // Drops a drawing still pending, which would otherwise replace this picture at the next
    // Picture() call.
    draw_ = nullptr;
    picture_ = picture;
    if (!stretch_ && !picture_.isNull()) resize(picture_.size());
    update();
}

void ImageControl::SetPictureWhenNeeded(std::function<QImage()> draw) {
    if (!stretch_) return SetPicture(draw ? draw() : QImage());
    // While draw_ is set, picture_ stays empty, so an old picture is never taken for the new one.
    picture_ = QImage();
    draw_ = std::move(draw);
    update();
}

const QImage& ImageControl::Picture() const {
    if (draw_) {
        // The function is moved out and draw_ cleared before the call, so a drawing that itself
        // asks for Picture() gets the empty picture instead of starting over.
        const std::function<QImage()> draw = std::move(draw_);
        draw_ = nullptr;
        picture_ = draw();
    }
    return picture_;
}

void ImageControl::SetStretch(bool stretch) {
    stretch_ = stretch;
    // Taking the picture's size needs the picture, so turning stretching off carries out a pending
    // drawing; turning it on does not.
    if (!stretch_ && !Picture().isNull()) resize(picture_.size());
    update();
}

void ImageControl::SetGreyedWhenDisabled(bool greyed) {
    greyedWhenDisabled_ = greyed;
    update();
}

void ImageControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && greyedWhenDisabled_) update();
    QWidget::changeEvent(event);
}

// Picture() is called for its effect: the code after it reads picture_ directly, so a pending
// drawing must be done first.
void ImageControl::paintEvent(QPaintEvent* /*event*/) {
    (void)Picture();
    if (greyedWhenDisabled_ && !isEnabled()) {
        QImage face = picture_.isNull() ? QImage() : picture_.scaled(stretch_ ? size() : picture_.size());
        // geometry() is in the parent's coordinates, so it cuts out just the part of the box's
        // picture that this control covers.
        if (const auto* box = qobject_cast<const PictureBox*>(parentWidget());
            face.isNull() && box != nullptr)
            face = box->Picture().copy(geometry());
        if (face.isNull()) return;
        QPainter painter(this);
        painter.drawImage(0, 0, GreyedLook(face));
        return;
    }
    if (picture_.isNull()) return;
    QPainter painter(this);
    if (stretch_) {
        painter.drawImage(rect(), picture_);
    } else {
        painter.drawImage(0, 0, picture_);
    }
}

ShapeControl::ShapeControl(QWidget* parent) : QWidget(parent) {
    SetControlKind(*this, ControlKind::Shape);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::SetForm(Form form) {
    form_ = form;
    update();
}

void ShapeControl::SetBorder(const QColor& color, int width) {
    border_ = color;
    borderWidth_ = std::max(width, 0);
    update();
}

void ShapeControl::SetFill(const QColor& color) {
    fill_ = color;
    update();
}

void ShapeControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, form_ == Form::Oval);
    // The border lies inside the control's bounds, as the game's shapes drew it.
    const qreal half = borderWidth_ / 2.0;
    // A pen is centred on its path, so the path moves in by half the width: a border of 3 on a 40
    // by 20 control runs from 1.5 to 38.5 across and covers the outermost 3 pixels.
    const QRectF inner = QRectF(rect()).adjusted(half, half, -half, -half);
    // A QPen of width 0 still draws a one-pixel line, so no border needs NoPen.
    painter.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    if (form_ == Form::Oval) {
        painter.drawEllipse(inner);
    } else {
        painter.drawRect(inner);
    }
}

QImage GreyedLook(const QImage& face, int opacityPercent) {
    // This format keeps colour and alpha independent, so each can be set without rescaling the
    // other.
    QImage look = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < look.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(look.scanLine(y));
        for (int x = 0; x < look.width(); ++x) {
            // Halves the brightness range and lifts it: black becomes 96 and white 96 + 127 = 223.
            // The alpha is scaled separately, 255 at 50 percent giving 127, and opacityPercent
            // must lie in 0 to 100.
            const int grey = 96 + qGray(row[x]) / 2;
            row[x] = qRgba(grey, grey, grey, qAlpha(row[x]) * opacityPercent / 100);
        }
    }
    return look;
}

} // namespace thornmere
