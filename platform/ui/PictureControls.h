#pragma once
// The picture-showing controls: the picture box (a container with its own kept drawing), the image (a
// picture, natural size or stretched) and the shape (a rectangle or oval outline). Their mouse events come
// from ControlEvents.

#include "DrawingSurface.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace thornmere {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // With auto-size on, the box takes the size of each picture it gets.
    void SetAutoSize(bool autoSize);
    void SetPicture(const QImage& picture);
    [[nodiscard]] const QImage& Picture() const { return surface_.Picture(); }

    // Sized to the control at every call, so it can be drawn on before the control is first shown.
    [[nodiscard]] DrawingSurface& Surface();
    // Clears what was drawn and shows it.
    void Cls();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    DrawingSurface surface_;
    bool autoSize_ = false;
};

class ImageControl : public QWidget {
    Q_OBJECT
  public:
    explicit ImageControl(QWidget* parent = nullptr);

    // Without stretching the control takes the picture's size.
    void SetPicture(const QImage& picture);
    // A stretched control's picture drawn only when it is first painted or asked for: a stand-in that a
    // real picture replaces before that is never drawn. A control that takes its picture's size draws it
    // at once.
    void SetPictureWhenNeeded(std::function<QImage()> draw);
    [[nodiscard]] const QImage& Picture() const;
    void SetStretch(bool stretch);
    // A picture button: disabled, it shows its face greyed, as the forms runtime draws a disabled graphical
    // button. Its face is its picture, or, without one, the part of its picture box's picture it lies on (a
    // button drawn on a bar).
    void SetGreyedWhenDisabled(bool greyed);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    mutable QImage picture_;
    mutable std::function<QImage()> draw_; // the picture still to be drawn
    bool stretch_ = false;
    bool greyedWhenDisabled_ = false;
};

// The face of a disabled button: its shape kept, its colour gone, paler; opacity in hundredths of the face's
// own (a button that stands back lets its ground show through).
QImage GreyedLook(const QImage& face, int opacityPercent = 100);

// Shapes take no mouse input; what lies below them gets it.
class ShapeControl : public QWidget {
    Q_OBJECT
  public:
    enum class Form { Rectangle, Oval };

    explicit ShapeControl(QWidget* parent = nullptr);

    void SetForm(Form form);
    void SetBorder(const QColor& color, int width);
    [[nodiscard]] QColor BorderColor() const { return border_; }
    // No fill colour leaves the inside transparent.
    void SetFill(const QColor& color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Form form_ = Form::Rectangle;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
    QColor fill_;
};

} // namespace thornmere
