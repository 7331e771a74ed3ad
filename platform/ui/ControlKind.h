#pragma once
// The kinds of control a window is built from. Form scaling treats the kinds differently, so every control of
// a window carries its kind.

#include <QWidget>

#include <optional>

namespace thornmere {

enum class ControlKind {
    Image,
    AniPushButton,
    CommandButton,
    VarnLabel,
    VarnListBox,
    VarnTextBox,
    Shape,
    PictureBox,
    MediaPlayer,
    Sprite,
    Label,
    CheckBox,
    OptionButton,
    Frame,
    ListBox,
    ComboBox,
};

// Marks a widget as a control of its window (form scaling visits only marked widgets, never the inner parts
// of a compound widget such as a list's scroll bars).
void SetControlKind(QWidget& control, ControlKind kind);
// The kind of a marked control; nothing for any other widget.
std::optional<ControlKind> KindOf(const QWidget& widget);

} // namespace thornmere
