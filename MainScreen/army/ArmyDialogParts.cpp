/*
 * Puts the tutorial's text and arrow into an army dialog. Both functions look their controls up by
 * name in the window's own controls, so a dialog takes part by having a "tutLbl" and a "TutArrow".
 */
#include "army/ArmyDialogParts.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "ControlEvents.h"
#include "ControlRows.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"

#include <QWidget>

#include <string>

namespace thornmere {

// Reads TutorialStep at the moment of the call, so ArmyFrm moves the tutorial on first and calls
// this afterwards.
void ShowTutorialStepText(const GameState& state, const WindowControls& controls) {
    ShowEntry(state, controls, "tutLbl", 6, state.TutorialStep);
    SetShown(controls, "tutLbl", true);
}

void PointDialogArrow(const RealmDialogHost& host, const WindowControls& controls, std::string_view target,
                      bool beside) {
    QWidget* arrow = controls.Find("TutArrow");
    QWidget* aim = controls.Find(target);
    if (arrow == nullptr || aim == nullptr) return;
    const QImage picture = host.HostPicture(beside ? "Picture8" : "Picture9");
    // Sizing comes before placing, because centring uses the arrow's own width and height. Without
    // a picture the arrow keeps its former size and shape.
    if (!picture.isNull()) {
        if (auto* box = qobject_cast<PictureBox*>(arrow)) box->Surface().SetPicture(picture);
        arrow->resize(picture.size());
        arrow->setMask(MakeWindowRegion(picture));
    }
    // The arrow moves onto the target's parent, so that it can stand over it.
    arrow->setParent(aim->parentWidget());
    const QRect at = aim->geometry();
    if (beside) {
        // QRect::right() is the last pixel inside the target, so + 1 puts the arrow directly
        // against it.
        arrow->move(at.right() + 1, at.top());
    } else {
        arrow->move(at.left() + at.width() / 2 - arrow->width() / 2, at.top() - arrow->height());
    }
    // Qt hides a widget when its parent is set, so it has to be shown again.
    arrow->show();
    arrow->raise();
}

} // namespace thornmere
