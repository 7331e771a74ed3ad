/*
 * Places widgets by exact fractional geometry and enlarges a form from it. PlaceControl and
 * SizeWindow store the exact rectangle in a property and give the widget the rounded one;
 * ExactGeometry reads it back, and the scaling functions multiply it and store it again. The kind
 * set by SetControlKind decides whether a control's size and font grow along with its position.
 */
#include "FormScaling.h"

#include "ControlKind.h"

#include <QVariant>
#include <QWidget>

#include <utility>
#include <vector>

namespace thornmere {

namespace {

constexpr const char* ExactProperty = "thornmereExactGeometry";

// A kind not listed here is moved but keeps its size.
bool SizeScales(ControlKind kind) {
    switch (kind) {
    case ControlKind::Image:
    case ControlKind::AniPushButton:
    case ControlKind::CommandButton:
    case ControlKind::VarnLabel:
    case ControlKind::VarnListBox:
    case ControlKind::VarnTextBox:
    case ControlKind::Shape:
        return true;
    default:
        return false;
    }
}

bool FontScales(ControlKind kind) {
    switch (kind) {
    case ControlKind::Image:
    case ControlKind::MediaPlayer:
    case ControlKind::Shape:
    case ControlKind::Sprite:
    case ControlKind::PictureBox:
    case ControlKind::VarnLabel:
    case ControlKind::VarnListBox:
    case ControlKind::VarnTextBox:
        return false;
    default:
        return true;
    }
}

} // namespace

void PlaceControl(QWidget& control, const QRectF& pixels) {
    control.setProperty(ExactProperty, pixels);
    control.setGeometry(pixels.toRect());
}

void SizeWindow(QWidget& window, const QSizeF& pixels) {
    // The corner is stored as zero because it is not used: ExactGeometry takes a window's position
    // from the live widget.
    window.setProperty(ExactProperty, QRectF(QPointF(), pixels));
    window.resize(pixels.toSize());
}

QRectF ExactGeometry(const QWidget& control) {
    const QVariant stored = control.property(ExactProperty);
    if (stored.isValid()) {
        const QRectF exact = stored.toRectF();
        // Kept only while the widget is still where it was put; a later move or resize counts as it is.
        if (control.isWindow() && exact.toRect().size() == control.size())
            return {QPointF(control.pos()), exact.size()};
        // Rounded values would drift: an 18.4 pixel width read back as 18 would scale to 22.5
        // instead of 23.
        if (!control.isWindow() && exact.toRect() == control.geometry()) return exact;
    }
    return control.geometry();
}

void ScaleFormControls(QWidget& window) {
    std::vector<std::pair<QWidget*, QFont>> fonts;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const auto kind = KindOf(*control);
        // The second test leaves out controls of nested windows, which findChildren also returns.
        if (!kind || control->window() != &window) continue;
        const QRectF exact = ExactGeometry(*control);
        // A left of 960 twips is 64 pixels at 96 per inch and becomes 80 here, the same as at 120.
        QRectF scaled(exact.topLeft() * FormScale, exact.size());
        if (SizeScales(*kind)) scaled.setSize(exact.size() * FormScale);
        PlaceControl(*control, scaled);
        // A control without a point size (a pixel-sized font) keeps its font.
        if (FontScales(*kind) && control->font().pointSizeF() > 0) {
            QFont font = control->font();
            // A 10 point font becomes 13, an 8 point one 9.
            font.setPointSizeF(ScaledFontSize(font.pointSizeF()));
            fonts.emplace_back(control, font);
        }
    }
    // Applied after all were read, so that no control reads a size it inherited from an already grown
    // container.
    for (auto& [control, font] : fonts) control->setFont(font);
}

void ScaleFormSize(QWidget& window) {
    SizeWindow(window, ExactGeometry(window).size() * FormScale);
}

// Call it once per load: each call multiplies again, so two would enlarge by 1.5625.
void ScaleForm(QWidget& window) {
    ScaleFormSize(window);
    ScaleFormControls(window);
}

// The corner stays because ScaleFormControls already moves it. A kind that SizeScales accepts
// would grow twice.
void GrowWithForm(QWidget& box) {
    const QRectF exact = ExactGeometry(box);
    PlaceControl(box, QRectF(exact.topLeft(), exact.size() * FormScale));
}

} // namespace thornmere
