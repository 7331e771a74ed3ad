#pragma once
// The base of the game's windows: a dialog that can be shown modal or not, with its own drawing surface, and
// the activation events as the game knew them.
//
// Activated comes when the window is shown and when a game window above it closes or hides, and when the
// player clicks it after another window of the program; never when the player comes back from another
// application, so a window's refresh on activation runs once per return from a dialog. Deactivated comes to
// the window that loses the game's activation.
//
// The window's own mouse-move (mouseMoveEvent, and the MouseMove of its ControlEvents) is its background's:
// it comes only while the pointer is over the window's bare surface, never over a control, also where the
// control passes the move on (a check box, a holder of controls). A control's hover would otherwise be undone
// at once by the background's, which clears it. While a button is held after a press on the bare surface, the
// window has the mouse wherever the pointer goes, until the release.

#include "DrawingSurface.h"
#include "WindowPlacement.h"

#include <QDialog>
#include <QPoint>

class QEventLoop;
class QMouseEvent;

namespace thornmere {

class GameWindow : public QDialog {
    Q_OBJECT
  public:
    explicit GameWindow(QWidget* parent = nullptr);
    ~GameWindow() override;

    // Sized to the control at every call, so it can be drawn on before the control is first shown.
    [[nodiscard]] DrawingSurface& Surface();

    // Shows the window modal; returns when it has been closed or hidden, also when that happens while it is
    // being shown. Timers go on ticking meanwhile.
    int ShowModal();

    // The game window that is active as the game sees it, if any.
    static GameWindow* ActiveWindow();

    // Where the window goes each time it is shown (WindowPlacement.h); placed before its activation.
    void SetPlacement(WindowPlacement placement) { placement_ = placement; }
    [[nodiscard]] WindowPlacement Placement() const { return placement_; }

    // A hide asked for while a modal showing is still under way waits for its end (see ShowModal).
    void setVisible(bool visible) override;

    // Whether a mouse move that reached the window is its background's (above).
    friend bool IsWindowBackgroundMove(const QWidget& window, const QMouseEvent& move);

  signals:
    void Activated();
    void Deactivated();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Escape and Enter mean nothing to a game window unless the window says so.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    DrawingSurface surface_;
    WindowPlacement placement_ = WindowPlacement::Free;
    QEventLoop* modalLoop_ = nullptr; // the loop of a modal showing, while it runs
    bool showingModal_ = false;       // ShowModal is showing the window
    bool hideAfterShowing_ = false;   // and the window asked to be hidden meanwhile
    bool pressedOnSurface_ = false;   // the buttons held were pressed over the bare surface
};

bool IsWindowBackgroundMove(const QWidget& window, const QMouseEvent& move);

// Whether a point of a window or container, in its own pixels, lies on its bare surface: no control that
// takes the mouse is under it. A disabled control is not there for the mouse; an enabled container holding it
// is.
bool OnBareSurface(const QWidget& holder, QPoint at);

} // namespace thornmere
