/*
 * Keeps a screen size and colour depth as plain values, taken from the primary screen or the
 * caller; Request only overwrites them and does not switch the real screen.
 */
#include "DisplayMode.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace thornmere {

DisplayMode::DisplayMode(QSize desktop, int desktopBitsPerPixel)
    : size_(desktop), bitsPerPixel_(desktopBitsPerPixel) {}

DisplayMode DisplayMode::OfPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return DisplayMode(QSize(800, 600));
    return DisplayMode(screen->size(), screen->depth());
}

bool DisplayMode::Request(int width, int height, int bitsPerPixel) {
    const bool knownDepth =
        bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    // A refused request leaves the former size and depth in place.
    if (width <= 0 || height <= 0 || !knownDepth) return false;
    size_ = QSize(width, height);
    bitsPerPixel_ = bitsPerPixel;
    return true;
}

int PixelsPerInch(const QScreen* screen) {
    // Null stands for the primary screen; 96 is the answer when there is none either.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return 96;
    return qRound(screen->logicalDotsPerInchY());
}

} // namespace thornmere
