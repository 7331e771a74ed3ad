#pragma once
// What a window or picture box shows: a back colour, its picture at the top left, and everything the game has
// drawn over them since (the drawing is kept, as the game's windows keep theirs). Clearing the drawing brings
// the picture back.
//
// The drawing is made only when something asks to draw on it: until then the surface paints its back colour
// and picture directly, so a window that only shows its picture holds it once and composes nothing.

#include <QColor>
#include <QImage>

class QPainter;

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
    [[nodiscard]] QImage& Image();
    [[nodiscard]] const QImage& Image() const;

    // Paints what the surface shows at the painter's origin.
    void Paint(QPainter& painter) const;

  private:
    void MakeDrawing() const;
    void Compose(QImage& target) const;

    QColor back_ = Qt::black;
    QImage picture_;
    QSize size_;
    // The drawing; null while nothing has been drawn since the last clearing (then it is back and picture).
    mutable QImage image_;
};

} // namespace thornmere
