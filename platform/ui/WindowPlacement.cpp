/*
 * Works out where a window opens and moves it there. PlaceWindow reads the desktop and game-screen
 * areas afresh on each call and passes them to PlacedGeometry, which touches no screen or widget
 * itself. The one shared state is the window pointer that SetGameScreenWindow stores and
 * GameScreenArea reads.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace thornmere {

namespace {

// QPointer turns null when its widget is destroyed, so GameScreenArea falls back to the desktop
// instead of following a dangling pointer.
QPointer<QWidget>& ScreenWindow() {
    static QPointer<QWidget> window;
    return window;
}

// The coordinate that keeps [start, start + length) inside [low, high) as far as it fits; the low end wins.
int KeptInside(int start, int length, int low, int high) {
    // The low bound is applied last: a length of 1000 in 0 to 800 gives -200 from the min, then 0.
    return std::max(low, std::min(start, high - length));
}

} // namespace

QRect DesktopArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 800, 600);
}

QRect GameScreenArea() {
    const QWidget* window = ScreenWindow();
    if (window != nullptr && window->isVisible()) return window->geometry();
    return DesktopArea();
}

void SetGameScreenWindow(QWidget* window) {
    ScreenWindow() = window;
}

QRect PlacedGeometry(WindowPlacement placement, QSize windowSize, const QRect& desktop,
                     const QRect& gameScreen, QPoint offset) {
    switch (placement) {
    case WindowPlacement::Free:
        return {QPoint(), windowSize};
    case WindowPlacement::CoverGameScreen:
        return gameScreen;
    case WindowPlacement::CentredOnDesktop:
    case WindowPlacement::CentredOnGameScreen:
        break;
    }
    const QRect& area = placement == WindowPlacement::CentredOnDesktop ? desktop : gameScreen;
    // Centred as the original computed it: half the free room, cut to a whole pixel.
    QPoint topLeft(area.left() + (area.width() - windowSize.width()) / 2,
                   area.top() + (area.height() - windowSize.height()) / 2);
    topLeft += offset;
    // Left plus width is the exclusive end; QRect::right() would be one pixel less.
    topLeft.setX(KeptInside(topLeft.x(), windowSize.width(), area.left(), area.left() + area.width()));
    topLeft.setY(KeptInside(topLeft.y(), windowSize.height(), area.top(), area.top() + area.height()));
    return {topLeft, windowSize};
}

void PlaceWindow(QWidget& window, WindowPlacement placement, QPoint offset) {
    if (placement == WindowPlacement::Free) return;
    const QRect place = PlacedGeometry(placement, window.size(), DesktopArea(), GameScreenArea(), offset);
    // Covering also resizes the window; the centred placements keep its size.
    if (placement == WindowPlacement::CoverGameScreen)
        window.setGeometry(place);
    else
        window.move(place.topLeft());
}

} // namespace thornmere
