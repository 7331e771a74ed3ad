#include "ControlEvents.h"

#include "GameWindow.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace thornmere {

namespace {

constexpr const char* EventsName = "thornmereControlEvents";
constexpr const char* WatchName = "thornmereControlWatch";

// Whether the event is the mouse's over a control that is disabled (itself or through its container), which a
// control never takes.
bool IsMouseOfDisabledControl(const QWidget& control, const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
        return !control.isEnabled();
    default:
        return false;
    }
}

// Hands a control's events to a window's own filter, all but the control's mouse while it is disabled. Owned
// by the control; a watcher gone first is called no more.
class ControlWatch final : public QObject {
  public:
    ControlWatch(QWidget& control, QObject& watcher) : QObject(&control), watcher_(&watcher) {
        setObjectName(WatchName);
        control.installEventFilter(this);
        connect(&watcher, &QObject::destroyed, this, &QObject::deleteLater);
    }
    [[nodiscard]] const QObject* Watcher() const { return watcher_.data(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watcher_.isNull() || IsMouseOfDisabledControl(*static_cast<QWidget*>(watched), *event))
            return false;
        return watcher_->eventFilter(watched, event);
    }

  private:
    QPointer<QObject> watcher_;
};

} // namespace

int VbButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int VbButtons(Qt::MouseButtons buttons) {
    return ((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0) |
           ((buttons & Qt::MiddleButton) ? 4 : 0);
}

int VbShift(Qt::KeyboardModifiers modifiers) {
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
           ((modifiers & Qt::AltModifier) ? 4 : 0);
}

ControlEvents* ControlEvents::Of(QWidget* control) {
    if (auto* existing = control->findChild<ControlEvents*>(EventsName, Qt::FindDirectChildrenOnly))
        return existing;
    return new ControlEvents(control);
}

void ControlEvents::Watch(QWidget& control, QObject& watcher) {
    // As a filter installed again, the watch already there moves first.
    for (QObject* child : control.children()) {
        if (child->objectName() != QLatin1String(WatchName)) continue;
        if (static_cast<const ControlWatch*>(child)->Watcher() == &watcher) {
            control.installEventFilter(child);
            return;
        }
    }
    new ControlWatch(control, watcher);
}

ControlEvents::ControlEvents(QWidget* control) : QObject(control), control_(control) {
    setObjectName(EventsName);
    control->setMouseTracking(true);
    // The mouse over a control is the control's alone, never also its container's: a container's handler
    // would otherwise undo at once what the control's did (the top bar clearing the glow its button drew).
    // A disabled control takes none of it: the mouse goes on to its container, as over the bare container.
    control->setAttribute(Qt::WA_NoMousePropagation, control->isEnabled());
    control->installEventFilter(this);
    // A list or text area gets its mouse through its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        area->viewport()->setMouseTracking(true);
        area->viewport()->installEventFilter(this);
    }
}

QPoint ControlEvents::InControl(QObject* watched, const QMouseEvent& event) const {
    const QPoint local = event.position().toPoint();
    if (watched == control_) return local;
    return static_cast<QWidget*>(watched)->mapTo(control_, local);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    // A handler may unload the control (and these events with it); the event must then go no further.
    const QPointer<QObject> alive(watched);
    const QPointer<ControlEvents> self(this);
    if (event->type() == QEvent::EnabledChange && watched == control_) {
        // Disabled itself or with its container: a press begun before counts no more.
        if (!control_->isEnabled()) leftPressed_ = false;
        control_->setAttribute(Qt::WA_NoMousePropagation, control_->isEnabled());
        return false;
    }
    if (IsMouseOfDisabledControl(*control_, *event)) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const QPoint at = InControl(watched, mouse);
        if (mouse.button() == Qt::LeftButton) leftPressed_ = true;
        emit MouseDown(VbButton(mouse.button()), VbShift(mouse.modifiers()), at.x(), at.y());
        break;
    }
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // A window's filter sees the moves its controls pass on before the window itself can drop them.
        if (watched == control_ && control_->isWindow() && !IsWindowBackgroundMove(*control_, mouse)) break;
        const QPoint at = InControl(watched, mouse);
        emit MouseMove(VbButtons(mouse.buttons()), VbShift(mouse.modifiers()), at.x(), at.y());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const QPoint at = InControl(watched, mouse);
        // Read before MouseUp: a handler may hide or move the control.
        const bool click = mouse.button() == Qt::LeftButton && leftPressed_ && control_->rect().contains(at);
        if (mouse.button() == Qt::LeftButton) leftPressed_ = false;
        emit MouseUp(VbButton(mouse.button()), VbShift(mouse.modifiers()), at.x(), at.y());
        if (click && self) emit Click();
        break;
    }
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        break;
    case QEvent::FocusIn:
        if (watched == control_) emit GotFocus();
        break;
    case QEvent::FocusOut:
        if (watched == control_) emit LostFocus();
        break;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == control_) emit KeyDown(key.key(), VbShift(key.modifiers()));
        break;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == control_ && !key.isAutoRepeat()) emit KeyUp(key.key(), VbShift(key.modifiers()));
        break;
    }
    default:
        break;
    }
    return alive.isNull();
}

} // namespace thornmere
