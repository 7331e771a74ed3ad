/*
 * Sets only the name and flags; derived dialogs build their content through `LoadFrame`.
 */
#include "core/DialogFrame.h"

namespace thornmere {

FramedDialog::FramedDialog(const char* name, QWidget* parent) : GameWindow(parent) {
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

} // namespace thornmere
