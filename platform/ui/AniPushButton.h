#pragma once
// The animated push button of the game's dialogs: a picture button whose frames are the cells of one strip
// laid side by side. Frame 0 shows at rest, frame 1 (when the strip has one) while the left button holds it
// down with the pointer over it. It reports mouse-down, mouse-move, mouse-up and, for a left press released
// over it, click. Without frames it shows a placeholder, so a missing picture still leaves a usable button.
// Disabled, it shows its rest frame greyed and paler.

#include <QImage>
#include <QWidget>

#include <vector>

namespace thornmere {

class AniPushButton : public QWidget {
    Q_OBJECT
  public:
    explicit AniPushButton(QWidget* parent = nullptr);

    // Cuts the strip into frameCount frames of equal width.
    void SetFrames(const QImage& strip, int frameCount);
    [[nodiscard]] int FrameCount() const { return static_cast<int>(frames_.size()); }
    [[nodiscard]] int Frame() const { return frame_; }
    // Shows a frame; a frame that does not exist changes nothing.
    void SetFrame(int frame);

  signals:
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void ShowPressed(bool pressed);

    std::vector<QImage> frames_;
    QImage disabled_; // the rest frame as a disabled button shows it
    int frame_ = 0;
    bool leftHeld_ = false;
};

} // namespace thornmere
