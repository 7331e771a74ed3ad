#pragma once
// What the army dialogs share beyond every dialog's parts: the tutorial's text and arrow inside a dialog.

#include "core/DialogParts.h"

#include <cstdint>
#include <functional>
#include <string_view>

class QObject;
class QWidget;

namespace thornmere {

class RealmDialogHost;
class WindowControls;
struct GameState;

// The tutorial's own line in a dialog: the text of the step it stands at, shown.
void ShowTutorialStepText(const GameState& state, const WindowControls& controls);
// The dialog's tutorial arrow takes the picture host's `picture` ("Picture8" points left, "Picture9" down),
// is shaped by it and placed: beside == true left of nothing, at the target's right edge and top; false
// centred above the target. A control the window lacks leaves the arrow where it is.
void PointDialogArrow(const RealmDialogHost& host, const WindowControls& controls, std::string_view target,
                      bool beside);

} // namespace thornmere
