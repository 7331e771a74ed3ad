/*
 * Stores a control's kind as an integer in a dynamic property on the widget itself, so an unmarked
 * widget has no kind to report.
 */
#include "ControlKind.h"

#include <QVariant>

namespace thornmere {

namespace {
constexpr const char* KindProperty = "thornmereControlKind";
}

void SetControlKind(QWidget& control, ControlKind kind) {
    control.setProperty(KindProperty, static_cast<int>(kind));
}

std::optional<ControlKind> KindOf(const QWidget& widget) {
    const QVariant value = widget.property(KindProperty);
    if (!value.isValid()) return std::nullopt;
    return static_cast<ControlKind>(value.toInt());
}

} // namespace thornmere
