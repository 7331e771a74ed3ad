/*
 * Builds the message box from a table of rows and dresses it in code. The constructor makes the
 * controls, sizes the window, paints its raised face as the surface picture, then colours the
 * strip, fetches the icon from the current style and connects OK to accept. The message label
 * stays empty until the caller writes to it through ErrorLabel.
 */
#include "ErrorFrm.h"

#include "PictureControls.h"
#include "VarnControls.h"
#include "VbColor.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace thornmere {

namespace {

// In twips, so 400 by 191 pixels at 12 twips to a pixel.
constexpr double BoxWidth = 4800;
constexpr double BoxHeight = 2292;

// Frame1 has to precede ErrorLabel, which it contains. The label's 108 and 192 count from the
// frame, which puts it at 780 and 576 twips, or 65 and 48 pixels, in the window.
constexpr ControlRow Rows[] = {
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 0, .top = 0, .width = 4800, .height = 300},
    {.name = "FrmTitleLbl",
     .kind = ControlKind::VarnLabel,
     .left = 96,
     .top = 36,
     .width = 3984,
     .height = 372,
     .caption = "Thornmere System Message"},
    {.name = "Image1", .kind = ControlKind::Image, .left = 120, .top = 624, .width = 384, .height = 384},
    {.name = "Frame1", .kind = ControlKind::Frame, .left = 672, .top = 384, .width = 4020, .height = 1320},
    {.name = "ErrorLabel",
     .kind = ControlKind::VarnLabel,
     .left = 108,
     .top = 192,
     .width = 3828,
     .height = 1044,
     .container = "Frame1"},
    {.name = "Command1",
     .kind = ControlKind::CommandButton,
     .left = 3708,
     .top = 1800,
     .width = 972,
     .height = 396,
     .caption = "OK"},
};

// The fixed dialog border, drawn raised around the box's face.
QImage BoxFace(QSize size, const QPalette& palette) {
    QImage face(size, QImage::Format_RGB32);
    face.fill(palette.color(QPalette::Button));
    QPainter painter(&face);
    const QRect outer = face.rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    // Drawn after the light lines, so the two corners that both colours share come out dark.
    painter.setPen(palette.color(QPalette::Shadow));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    return face;
}

} // namespace

ErrorFrm::ErrorFrm(QWidget* parent) : GameWindow(parent) {
    setObjectName("ErrorFrm");
    // No control box and no title bar of the window system: the box cannot be moved or closed but by OK.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetPlacement(WindowPlacement::CentredOnGameScreen);
    controls_ = BuildControls(*this, Rows);
    SizeWindow(*this, QSizeF(TwipsToPixels(BoxWidth), TwipsToPixels(BoxHeight)));
    // Needs the final size, so it comes after SizeWindow; the face is painted once and does not
    // follow a later resize.
    Surface().SetPicture(BoxFace(size(), palette()));

    // The pointers from Get are used untested here and below: renaming a row or changing its kind
    // in the table without changing these calls would dereference null.
    auto* strip = controls_.Get<ShapeControl>("Shape1");
    strip->SetFill(QColor(64, 64, 64));
    strip->SetBorder(QColor(64, 64, 64), 1);
    ErrorLabel().SetForeColor(VbRgb(0, 0, 0));

    // The row's 384 twips give a 32 pixel icon.
    const int iconSize = controls_.Find("Image1")->width();
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
    controls_.Get<ImageControl>("Image1")->SetPicture(icon.pixmap(iconSize, iconSize).toImage());

    auto* frame = controls_.Get<QFrame>("Frame1");
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    connect(controls_.Get<QPushButton>("Command1"), &QPushButton::clicked, this, &ErrorFrm::Command1_Click);
}

VarnLabel& ErrorFrm::ErrorLabel() const {
    return *controls_.Get<VarnLabel>("ErrorLabel");
}

void ErrorFrm::Command1_Click() {
    accept();
}

} // namespace thornmere
