#pragma once
// The game's screen: its size and colour depth, and the screen's pixels per inch.
//
// A display-mode request does not switch the real screen: it sets the size of the game's screen, which the
// main windows take as their own size. Until a request is made the game's screen is the desktop.

#include <QSize>

class QScreen;

namespace thornmere {

class DisplayMode {
  public:
    explicit DisplayMode(QSize desktop, int desktopBitsPerPixel = 32);
    // The desktop of the primary screen (800 x 600 when there is no screen).
    static DisplayMode OfPrimaryScreen();

    // Asks for a mode. Refused (false, nothing changes) for a size that is not positive or a depth other than
    // 8, 16, 24 or 32 bits per pixel.
    bool Request(int width, int height, int bitsPerPixel);

    [[nodiscard]] QSize ScreenSize() const { return size_; }
    [[nodiscard]] int BitsPerPixel() const { return bitsPerPixel_; }

  private:
    QSize size_;
    int bitsPerPixel_;
};

// The screen's logical pixels per inch (vertical), in device-independent pixels: a desktop scaled by any
// factor reads 96. The primary screen when none is given; 96 when there is no screen.
int PixelsPerInch(const QScreen* screen = nullptr);

} // namespace thornmere
