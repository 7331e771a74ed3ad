#pragma once
// What the army dialogs share: captions, numbers and visibility by control name, the press, release, click
// and hover of any control, and the tutorial's text and arrow inside a dialog.

#include <cstdint>
#include <functional>
#include <string_view>

class QObject;
class QWidget;

namespace thornmere {

class RealmDialogHost;
class WindowControls;
struct GameState;

// Entry `entry` of text table `kind` into a label; a name the window lacks is ignored.
void ShowEntry(const GameState& state, const WindowControls& controls, std::string_view label, uint8_t kind,
               int16_t entry);
void SetNumber(const WindowControls& controls, std::string_view label, int32_t value);
void SetShown(const WindowControls& controls, std::string_view name, bool shown);
void SetEnabled(const WindowControls& controls, std::string_view name, bool enabled);

enum class ControlEvent : uint8_t { Click, Press, Release, Hover };
// Connects an event of a push button, an image or a label (whatever the control is) to an action.
void OnEvent(QObject& context, const WindowControls& controls, std::string_view name, ControlEvent event,
             const std::function<void()>& action);

// The tutorial's own line in a dialog: the text of the step it stands at, shown.
void ShowTutorialStepText(const GameState& state, const WindowControls& controls);
// The dialog's tutorial arrow takes the picture host's `picture` ("Picture8" points left, "Picture9" down),
// is shaped by it and placed: beside == true left of nothing, at the target's right edge and top; false
// centred above the target. A control the window lacks leaves the arrow where it is.
void PointDialogArrow(const RealmDialogHost& host, const WindowControls& controls, std::string_view target,
                      bool beside);

} // namespace thornmere
