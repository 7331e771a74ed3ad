// The map window's keys, and what the keys and the end-turn button ask of the map.

#include "map/Camp1Frm.h"

#include "GameCursor.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "scenario/Scenario.h"
#include "turn/EndTurnFrm.h"
#include "turn/EndTurnModule.h"
#include <QKeyEvent>

namespace thornmere {

// ---- Keys

int Camp1Frm::GameKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    // Digits and the four operator keys exist twice on a keyboard, and Qt gives both the same key
    // value, so this modifier alone tells them apart. Key 7 gives 48 + 7 = 55 from the main row
    // but 96 + 7 = 103 from the keypad.
    const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : 48) + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Plus:
        return keypad ? 107 : 187;
    case Qt::Key_Minus:
        return keypad ? 109 : 189;
    case Qt::Key_Slash:
        return keypad ? 111 : 191;
    case Qt::Key_Asterisk:
        return keypad ? 106 : 0;
    default:
        return 0;
    }
}

int Camp1Frm::GameShift(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    // Each modifier has its own bit, so combinations add up: Shift with Control gives 3, all three
    // give 7.
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
           ((m & Qt::AltModifier) ? 4 : 0);
}

void Camp1Frm::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // The first arrow press disables the map, so the repeated presses of a held key end here and
    // do not restart the scroll.
    if (!mapEnabled_) return;
    const uint8_t direction = ArrowScrollDirection(GameKeyCode(*event));
    if (direction == 0) return;
    static constexpr const char* kMargins[] = {"", "TopMargin", "BottomMargin", "LeftMargin", "RightMargin"};
    // MapTimer_Timer disables a margin once the map has reached that limit. Refusing the arrow
    // here leaves the map enabled when there is nothing left to scroll.
    if (!controls_.Find(kMargins[direction])->isEnabled()) return;
    // The scroll holds the map: nothing but this arrow's release reaches it until then.
    SetMapEnabled(false);
    // Set before the scroll starts, and kept even if StartScroll declines, so that the release
    // finds it and enables the map again.
    arrowHoldsMap_ = true;
    StartScroll(direction, kMargins[direction]);
}

void Camp1Frm::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // A held key repeats its release too; only the real release counts (else F6 saves over and over and a
    // held arrow stops its own scroll).
    if (event->isAutoRepeat()) return;
    const int key = GameKeyCode(*event);
    if (!mapEnabled_) {
        // Only the map an arrow disabled: a walk or the end-turn animation keeps it disabled.
        if (ArrowScrollDirection(key) != 0 && arrowHoldsMap_) StopKeyboardScroll();
        return;
    }
    // The stage's key commands run on release, with the map enabled; presses serve only the
    // arrows.
    scenario_.MapForm_KeyUp(state_, *this, tutorial_, key, GameShift(*event));
}

// ---- MapCommands

void Camp1Frm::ShowDialog(DialogType dialog) {
    if (dialog == DialogType::MessagesFrm) return dialogs_.ShowMessages();
    // Enabled before the dialog is asked for, so the timer does not depend on when that call
    // returns.
    if (dialog == DialogType::CheatFrm) timers_.CheatTimer.SetEnabled(true);
    dialogs_.ShowDialog(dialog);
}

void Camp1Frm::ShowHint(int16_t entry) {
    SetTableText(Label("Helper"), 4, entry);
}

void Camp1Frm::ClearHint() {
    Label("Helper").Clear();
}

void Camp1Frm::StopKeyboardScroll() {
    arrowHoldsMap_ = false;
    // The map timer is not stopped here: its next tick finds direction 0 and switches itself off.
    state_.ScrollDirection = 0;
    SetMapEnabled(true);
    // The flag is set only if the scroll's start switched the animations over, so they are brought
    // back just in that case.
    if (spriteParked_) SetContainer(Bool16::True());
}

void Camp1Frm::ShowCastleView() {
    Box("MapSurface").move(state_.CastleView[0], state_.CastleView[1]);
}

bool Camp1Frm::ArmyWalking() const {
    return timers_.ArmyTimer.Enabled();
}

void Camp1Frm::ShowResultMessage(int16_t entry) {
    dialogs_.ShowMessage(TableText{1, entry}, EventButton::OkAniBtn);
}

RestoreView& Camp1Frm::MapRestoreView() {
    return *views_;
}

void Camp1Frm::ClearTopBarDrawing() {
    Box("MenuTop").Cls();
}

void Camp1Frm::PlayTurnSound() {
    PlaySound(4, "turn01.wav");
}

void Camp1Frm::RunEndTurn() {
    // One local object fills both hook parameters of EndTurn and lives only for this call.
    ScenarioTurnHooks hooks(scenario_, *views_);
    EndTurn(state_, *views_, hooks, hooks);
}

void Camp1Frm::CheckStageVictory() {
    scenario_.CheckStageVictory(state_, *views_);
}

void Camp1Frm::FadeAroundTurn(const std::function<void()>& afterFade) {
    GameCursor::Program().SetVisible(false);
    endTurnFrm_->Run(afterFade);
}

void Camp1Frm::SetMapEnabled(bool enabled) {
    mapEnabled_ = enabled;
    // Mouse events now pass these parts by and can land on the window itself, which is why its own
    // mouse handlers test mapEnabled_ as well.
    for (const char* part : {"MapSurface", "MenuTop", "MenuBottom", "LeftMargin", "RightMargin", "GoToPic"})
        controls_.Find(part)->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void Camp1Frm::StartEndTurnAnimation() {
    timers_.EndTurnTimer.SetEnabled(true);
}

void Camp1Frm::RefreshDeveloperWindows() {
    dialogs_.RefreshDeveloperWindows();
}

StageEndHost* Camp1Frm::StageEnd() {
    return dialogs_.StageEnd();
}

void Camp1Frm::EndTurnBtn_Click() {
    // The mouse attribute set by SetMapEnabled does not stop a direct call of this public method,
    // so the flag is tested again.
    if (!mapEnabled_) return;
    scenario_.EndTurnBtn_Click(state_, *this, tutorial_);
}

} // namespace thornmere
