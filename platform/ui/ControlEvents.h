#pragma once
// The mouse, keyboard and focus events of the game's controls, for any widget: mouse-down, mouse-move (also
// with no button held), mouse-up, click, double click, got focus, key-down and key-up.
//
// A disabled control, or one inside a disabled container, takes no mouse event at all: none of these events
// is reported, and the mouse goes on to the container as if the control were not there.
//
// A window's own MouseMove (see GameWindow) comes only over its bare surface, never over one of its controls:
// a move that a control passes on to its window is not the window's.
//
// Buttons and shift keys come as the game counts them: button 1 left, 2 right, 4 middle; shift 1, ctrl 2,
// alt 4. Positions are pixels of the control. Key codes are Qt's.

#include <QObject>
#include <QPoint>

class QWidget;
class QEvent;
class QMouseEvent;

namespace thornmere {

class ControlEvents : public QObject {
    Q_OBJECT
  public:
    // The events of a control; made on first use and owned by the control.
    static ControlEvents* Of(QWidget* control);

    // For a window that handles a control's events in its own event filter: the watcher's filter gets the
    // control's events as an installed filter would, all but its mouse while it is disabled (itself or
    // through its container), which goes on to the container as above. Watching twice is watching once.
    static void Watch(QWidget& control, QObject& watcher);

  signals:
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    // A left press and release on the control.
    void Click();
    void DblClick();
    void GotFocus();
    void LostFocus();
    void KeyDown(int key, int shift);
    void KeyUp(int key, int shift);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit ControlEvents(QWidget* control);
    [[nodiscard]] QPoint InControl(QObject* watched, const QMouseEvent& event) const;

    QWidget* control_;
    bool leftPressed_ = false;
};

int VbButton(Qt::MouseButton button);
int VbButtons(Qt::MouseButtons buttons);
int VbShift(Qt::KeyboardModifiers modifiers);

} // namespace thornmere
