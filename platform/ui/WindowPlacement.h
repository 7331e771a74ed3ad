#pragma once
// Where the game's windows open.
//
// The game's screen is the area the game draws on: the desktop, until a program's full-screen window stands
// for it (lobbypack's title screen, a stage's map), then that window's area. A display-mode request makes the
// main window the mode's size and leaves the desktop as it is, so the main window sits in the middle of the
// desktop and the dialogs in the middle of the main window, as they would on a screen switched to the mode.
//
// A window says once, as it is made, where it goes (GameWindow::SetPlacement); it is placed every time it is
// shown, before its activation, so that an activation handler can still move it from there.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace thornmere {

enum class WindowPlacement {
    Free,                // where the window system puts it
    CentredOnDesktop,    // a program's main window
    CentredOnGameScreen, // the dialogs
    CoverGameScreen,     // a window over the whole game screen (the map preview)
};

// The desktop: the primary screen's area (800 x 600 when there is no screen).
QRect DesktopArea();
// The game's screen, in global coordinates: the window that stands for it while it is shown, else the
// desktop.
QRect GameScreenArea();
// The window that stands for the game's screen from now on; null gives the desktop back. The window is not
// owned; once destroyed the desktop is the game's screen again.
void SetGameScreenWindow(QWidget* window);

// The window's place for a placement, pure geometry. A centred window moved by offset is kept on the area as
// far as it fits: a window larger than the area keeps its top left corner on it.
QRect PlacedGeometry(WindowPlacement placement, QSize windowSize, const QRect& desktop,
                     const QRect& gameScreen, QPoint offset = {});

// Places a window as the placement says, on today's desktop and game screen.
void PlaceWindow(QWidget& window, WindowPlacement placement, QPoint offset = {});

} // namespace thornmere
