/*
 * Shows one picture of a strip according to the mouse and the enabled state, and turns mouse
 * events into signals. SetFrames cuts the strip; the mouse handlers pick the frame through
 * ShowPressed and SetFrame, and paintEvent draws it. Each mouse handler updates the button's own
 * state before it emits, because a connected handler may do anything, even destroy the button.
 */
#include "AniPushButton.h"

#include "ControlEvents.h"
#include "ControlKind.h"
#include "PictureControls.h"
#include "Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace thornmere {

AniPushButton::AniPushButton(QWidget* parent) : QWidget(parent) {
    SetControlKind(*this, ControlKind::AniPushButton);
    // Without tracking, Qt sends moves only while a button is held, and MouseMove would miss plain
    // hovering.
    setMouseTracking(true);
}

void AniPushButton::SetFrames(const QImage& strip, int frameCount) {
    // Cleared first, so that an unusable strip leaves no frames and the placeholder shows.
    frames_.clear();
    disabled_ = QImage();
    frame_ = 0;
    if (!strip.isNull() && frameCount > 0 && strip.width() >= frameCount) {
        // Whole pixels only: a strip 100 wide with 3 frames gives 33 each, and the last column is
        // dropped.
        const int width = strip.width() / frameCount;
        for (int i = 0; i < frameCount; ++i)
            frames_.push_back(strip.copy(i * width, 0, width, strip.height()));
        // A disabled button stands back: greyed and half see-through.
        disabled_ = GreyedLook(frames_.front(), 60);
    }
    update();
}

void AniPushButton::SetFrame(int frame) {
    // This check keeps frame_ a valid index for paintEvent.
    if (frame < 0 || frame >= FrameCount()) return;
    frame_ = frame;
    update();
}

void AniPushButton::ShowPressed(bool pressed) {
    // A strip with a single frame stays at frame 0 when pressed.
    const int frame = pressed && FrameCount() > 1 ? 1 : 0;
    if (frame != frame_) SetFrame(frame);
}

void AniPushButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (frames_.empty()) {
        painter.drawImage(rect(), PlaceholderPicture(objectName(), size()));
        return;
    }
    painter.drawImage(rect(), isEnabled() ? frames_[static_cast<size_t>(frame_)] : disabled_);
}

void AniPushButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(event);
}

void AniPushButton::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        leftHeld_ = true;
        ShowPressed(true);
    }
    emit MouseDown(VbButton(event->button()), VbShift(event->modifiers()), at.x(), at.y());
}

void AniPushButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Qt keeps sending moves to the pressed widget outside its area, so dragging off shows the
    // rest frame and dragging back the pressed one.
    if (leftHeld_) ShowPressed(rect().contains(at));
    emit MouseMove(VbButtons(event->buttons()), VbShift(event->modifiers()), at.x(), at.y());
}

void AniPushButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Worked out before leftHeld_ is cleared below.
    const bool click = event->button() == Qt::LeftButton && leftHeld_ && rect().contains(at);
    if (event->button() == Qt::LeftButton) {
        leftHeld_ = false;
        ShowPressed(false);
    }
    // A handler may close the dialog and destroy the button.
    const QPointer<AniPushButton> alive(this);
    emit MouseUp(VbButton(event->button()), VbShift(event->modifiers()), at.x(), at.y());
    if (click && alive) emit Click();
}

} // namespace thornmere
