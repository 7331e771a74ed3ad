#pragma once
// What a window or picture box shows: a back colour, its picture at the top left, and everything the game has
// drawn over them since (the drawing is kept, as the game's windows keep theirs). Clearing the drawing brings
// the picture back.

#include <QColor>
#include <QImage>

namespace thornmere {

class DrawingSurface {
  public:
    void SetBackColor(const QColor& color);
    [[nodiscard]] const QColor& BackColor() const { return back_; }

    // A new picture replaces the drawing too.
    void SetPicture(const QImage& picture);
    [[nodiscard]] const QImage& Picture() const { return picture_; }

    // The drawing area follows the control's size; what was drawn stays where it was.
    void Resize(const QSize& size);

    // Clears the drawing: back colour and picture only.
    void Cls();

    // The picture as drawn at this moment; draw on it and repaint the control.
    [[nodiscard]] QImage& Image() { return image_; }
    [[nodiscard]] const QImage& Image() const { return image_; }

  private:
    void Compose(QImage& target) const;

    QColor back_ = Qt::black;
    QImage picture_;
    QImage image_;
};

} // namespace thornmere
