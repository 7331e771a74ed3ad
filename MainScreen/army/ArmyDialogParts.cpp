#include "army/ArmyDialogParts.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "ControlEvents.h"
#include "ControlRows.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "dialogs/DialogParts.h"
#include "economy/RealmDialogHost.h"

#include <QWidget>

#include <string>

namespace thornmere {

void ShowEntry(const GameState& state, const WindowControls& controls, std::string_view label, uint8_t kind,
               int16_t entry) {
    if (auto* control = controls.Get<VarnLabel>(label)) ShowText(state, *control, kind, entry);
}

void SetNumber(const WindowControls& controls, std::string_view label, int32_t value) {
    if (auto* control = controls.Get<VarnLabel>(label)) control->SetCaption(QString::number(value));
}

void SetShown(const WindowControls& controls, std::string_view name, bool shown) {
    if (QWidget* control = controls.Find(name)) control->setVisible(shown);
}

void SetEnabled(const WindowControls& controls, std::string_view name, bool enabled) {
    if (QWidget* control = controls.Find(name)) control->setEnabled(enabled);
}

void OnEvent(QObject& context, const WindowControls& controls, std::string_view name, ControlEvent event,
             const std::function<void()>& action) {
    QWidget* control = controls.Find(name);
    if (control == nullptr) return;
    if (auto* button = qobject_cast<AniPushButton*>(control)) {
        switch (event) {
        case ControlEvent::Click:
            QObject::connect(button, &AniPushButton::Click, &context, action);
            break;
        case ControlEvent::Press:
            QObject::connect(button, &AniPushButton::MouseDown, &context, action);
            break;
        case ControlEvent::Release:
            QObject::connect(button, &AniPushButton::MouseUp, &context, action);
            break;
        case ControlEvent::Hover:
            QObject::connect(button, &AniPushButton::MouseMove, &context, action);
            break;
        }
        return;
    }
    if (auto* list = qobject_cast<VarnListBox*>(control); list != nullptr && event == ControlEvent::Click) {
        QObject::connect(list, &VarnListBox::Click, &context, action);
        return;
    }
    ControlEvents* events = ControlEvents::Of(control);
    switch (event) {
    case ControlEvent::Click:
        QObject::connect(events, &ControlEvents::Click, &context, action);
        break;
    case ControlEvent::Press:
        QObject::connect(events, &ControlEvents::MouseDown, &context, action);
        break;
    case ControlEvent::Release:
        QObject::connect(events, &ControlEvents::MouseUp, &context, action);
        break;
    case ControlEvent::Hover:
        QObject::connect(events, &ControlEvents::MouseMove, &context, action);
        break;
    }
}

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
    if (!picture.isNull()) {
        if (auto* box = qobject_cast<PictureBox*>(arrow)) box->Surface().SetPicture(picture);
        arrow->resize(picture.size());
        arrow->setMask(MakeWindowRegion(picture));
    }
    // The arrow moves onto the target's parent, so that it can stand over it.
    arrow->setParent(aim->parentWidget());
    const QRect at = aim->geometry();
    if (beside) {
        arrow->move(at.right() + 1, at.top());
    } else {
        arrow->move(at.left() + at.width() / 2 - arrow->width() / 2, at.top() - arrow->height());
    }
    arrow->show();
    arrow->raise();
}

} // namespace thornmere
