/*
 * Each constructor records the control's kind and derives Click from Qt's toggled, which
 * setChecked also emits on a change.
 */
#include "CheckControls.h"

#include "ControlKind.h"

namespace thornmere {

GameCheckBox::GameCheckBox(QWidget* parent) : QCheckBox(parent) {
    SetControlKind(*this, ControlKind::CheckBox);
    // Click drops toggled's bool, so a handler asks Value() for the new state.
    connect(this, &QCheckBox::toggled, this, &GameCheckBox::Click);
}

GameOptionButton::GameOptionButton(QWidget* parent) : QRadioButton(parent) {
    SetControlKind(*this, ControlKind::OptionButton);
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected) emit Click();
    });
}

} // namespace thornmere
