#pragma once
// The screen fade: a picture of the map window is taken once, and each frame copies it, darkens it by a level
// from 0 (unchanged) to 255 (black) and shows it over the map window's place.
//
// The display mode is never switched: the frames go to a plain frameless window. The original drew the frames
// as fast as the machine allowed (255 or 85 of them each way); here each direction takes a fixed 500 ms, the
// frames shown at the screen's pace with the levels of their moment, always ending on the direction's last
// level. Like the original, the fade holds the program until it is over: no timer ticks, no input is handled.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace thornmere {

// The screen-mode size of a Resolution (0 800x600, 1 1024x768, 2 1280x960, 3 1280x1024); empty for any other.
QSize FadeSizeFor(int resolution);

// The game's argument order: left, right, top, bottom.
QRect MakeRect(int16_t left, int16_t right, int16_t top, int16_t bottom);

// The window's picture over the screen-mode-sized area from its top left corner; black where the window does
// not reach. An empty picture for an invalid Resolution.
QImage CaptureWindowSurface(QWidget& window, int resolution);

// Multiplies every colour inside the rectangle by (255 - alpha) / 255.
void DrawFadeQuad(QImage& canvas, const QRect& rect, int alpha);

// The levels of the frames: out 0, 1 .. 254 (slow machine 0, 3 .. 252); in 255, 254 .. 1 (255, 252 .. 3).
std::vector<int16_t> FadeOutLevels(bool slowProcessor);
std::vector<int16_t> FadeInLevels(bool slowProcessor);

// The full-screen black window the frames are shown in.
class FadeView : public QWidget {
    Q_OBJECT
  public:
    explicit FadeView(QWidget* parent = nullptr);

    // Shows a frame with its top left corner at a point of the screen, drawn at once.
    void PresentFadeFrame(const QImage& frame, const QPoint& screenTopLeft);
    [[nodiscard]] const QImage& Frame() const { return frame_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage frame_;
    QPoint at_;
};

// One fade: the capture and the frames drawn from it.
class ScreenFade {
  public:
    static constexpr int DirectionMilliseconds = 500;

    ScreenFade(QWidget& mapWindow, FadeView& view, int resolution);

    // The frame at one level; with an invalid Resolution only the presenting is left.
    void DrawFrame(int level);
    // Shows the levels in order within the given time.
    void Play(const std::vector<int16_t>& levels, int milliseconds = DirectionMilliseconds);

    [[nodiscard]] const QImage& Capture() const { return capture_; }
    [[nodiscard]] const QImage& Canvas() const { return canvas_; }

  private:
    QWidget& map_;
    FadeView& view_;
    QImage capture_;
    QImage canvas_;
};

} // namespace thornmere
