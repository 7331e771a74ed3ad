// Scrolling the map with the margins and the arrow keys, and the hover reset.

#include "map/Camp1Frm.h"

#include "ControlEvents.h"
#include "HoverFlag.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "map/MapScroll.h"
#include "map/MapViews.h"
#include "scenario/Scenario.h"
#include <QMouseEvent>

#include <functional>
#include <utility>

namespace thornmere {

namespace {

// A margin's mouse-move is the margin's alone. Passed on, it would reach the bar or the window below the
// margin, whose mouse-move ends the scroll that the margin has just started: the map would never move.
class MarginMouseMove final : public QObject {
  public:
    // The margin becomes the parent and deletes this object with itself, so WireScrolling can
    // create the filters without keeping them.
    MarginMouseMove(QWidget& margin, std::function<void()> handler)
        : QObject(&margin), handler_(std::move(handler)) {
        // Without tracking, Qt reports moves only while a button is held, and hovering would not
        // scroll.
        margin.setMouseTracking(true);
        ControlEvents::Watch(margin, *this);
    }

  protected:
    bool eventFilter(QObject* /*margin*/, QEvent* event) override {
        if (event->type() != QEvent::MouseMove) return false;
        handler_();
        // Returning true ends the event here; all other event types went on through the false
        // above.
        return true;
    }

  private:
    std::function<void()> handler_;
};

} // namespace

// ---- Scrolling

void Camp1Frm::WireScrolling() {
    new MarginMouseMove(*controls_.Find("TopMargin"), [this] { TopMargin_MouseMove(); });
    new MarginMouseMove(*controls_.Find("BottomMargin"), [this] { BottomMargin_MouseMove(); });
    new MarginMouseMove(*controls_.Find("LeftMargin"), [this] { LeftMargin_MouseMove(); });
    new MarginMouseMove(*controls_.Find("RightMargin"), [this] { RightMargin_MouseMove(); });
    // The pointer reaching the map or a bar means it has left the margin, so a running scroll ends
    // there.
    for (const char* surface : {"MapSurface", "MenuTop", "MenuBottom"})
        connect(ControlEvents::Of(controls_.Find(surface)), &ControlEvents::MouseMove, this,
                [this] { EndScroll(); });
    connect(ControlEvents::Of(controls_.Find("MapSurface")), &ControlEvents::Click, this, [this] {
        state_.SplitMode = 0;
        scenario_.HideMarkers(*views_);
    });
    for (const char* bar : {"MenuTop", "MenuBottom"})
        connect(ControlEvents::Of(controls_.Find(bar)), &ControlEvents::Click, this,
                [this] { Label("Helper3").Clear(); });
    // Needed for mouseMoveEvent to see moves over the window's own area with no button pressed.
    setMouseTracking(true);
}

void Camp1Frm::StartScroll(uint8_t direction, const char*) {
    const QRect map = Box("MapSurface").geometry();
    const MapFrame frame{map.left(), map.top(), map.width(), map.height(), width(), height()};
    if (!MarginStartsScroll(static_cast<ScrollMargin>(direction), frame, state_.ScrollDirection)) return;
    // The direction must be set before the timer runs, since a tick that finds 0 switches the
    // timer off.
    state_.ScrollDirection = direction;
    // Going straight from one margin to another finds the animations already parked, and they are
    // not switched off twice.
    if (!spriteParked_) SetContainer(Bool16::False());
    timers_.MapTimer.SetEnabled(true);
}

void Camp1Frm::TopMargin_MouseMove() {
    StartScroll(1, "TopMargin");
}
void Camp1Frm::BottomMargin_MouseMove() {
    StartScroll(2, "BottomMargin");
}
void Camp1Frm::LeftMargin_MouseMove() {
    StartScroll(3, "LeftMargin");
}
void Camp1Frm::RightMargin_MouseMove() {
    StartScroll(4, "RightMargin");
}

void Camp1Frm::MapTimer_Timer() {
    // The idle map costs nothing: the timer stops as soon as no direction is left.
    if (state_.ScrollDirection == 0) return timers_.MapTimer.SetEnabled(false);
    PictureBox& map = Box("MapSurface");
    MapFrame frame{map.x(), map.y(), map.width(), map.height(), width(), height()};
    // The step works on the local frame; the control itself moves only below, once the result is
    // known to be Moved.
    const ScrollStepResult result =
        ScrollStep(frame, state_.ScrollDirection, state_.ScrollSpeed, state_.TutorialPanelOpen.isTrue());
    static constexpr const char* kMargins[] = {"", "TopMargin", "BottomMargin", "LeftMargin", "RightMargin"};
    if (result == ScrollStepResult::AtLimit) {
        timers_.MapTimer.SetEnabled(false);
        // The disabled margin also makes keyPressEvent refuse that arrow. The direction stays set,
        // so the end of the scroll still goes through EndScroll or StopKeyboardScroll, which bring
        // the animations back.
        controls_.Find(kMargins[state_.ScrollDirection])->setEnabled(false);
        return;
    }
    if (result != ScrollStepResult::Moved) return;
    map.move(frame.Left, frame.Top);
    // Any movement can free the opposite side. With the map at its lower limit, kMargins[2] is
    // disabled; one step in direction 1 enables it again. A side still at its limit is disabled
    // again by the next step towards it.
    for (int m = 1; m <= 4; ++m) controls_.Find(kMargins[m])->setEnabled(true);
}

void Camp1Frm::SetContainer(Bool16 onMap) {
    // With full detail the animations keep running during a scroll, and spriteParked_ stays as it
    // is.
    if (state_.DisplaySettings.FullDetail.isSet()) return;
    if (onMap.isSet()) {
        // The flag changes even when the animations option is off, so each start of a scroll still
        // pairs with its end.
        spriteParked_ = false;
        if (state_.GameOptions.MapAnimations.isTrue()) scenario_.SetMapAnimations(*views_, Bool16::True());
    } else {
        if (state_.GameOptions.MapAnimations.isTrue()) scenario_.SetMapAnimations(*views_, Bool16::False());
        spriteParked_ = true;
    }
}

void Camp1Frm::EndScroll() {
    // This runs on every mouse move over the map, so the animations are touched only if a scroll
    // was under way; the hover reset below happens regardless.
    if (state_.ScrollDirection != 0) {
        state_.ScrollDirection = 0;
        if (spriteParked_) SetContainer(Bool16::True());
    }
    ResetMouseOver();
}

// A disabled map takes no mouse at all: a pointer moving during a keyboard scroll must not end it.
void Camp1Frm::mouseMoveEvent(QMouseEvent* event) {
    GameWindow::mouseMoveEvent(event);
    if (mapEnabled_) EndScroll();
}

void Camp1Frm::mousePressEvent(QMouseEvent* event) {
    GameWindow::mousePressEvent(event);
    // A click on the window takes the keyboard focus back, without which the key handlers would
    // get no keys.
    if (mapEnabled_) setFocus();
}

void Camp1Frm::ResetMouseOver() {
    state_.LargeTooltip = 0;
    for (const char* flag : {"FlagImg(0)", "EFlagImg1(0)", "EFlagImg2(0)", "CrownImg"})
        if (ImageControl* image = views_->Object(flag, false)) image->hide();
    Label("Helper").Clear();
    // The flag limits the clearing of the bar's drawing to moves that follow a highlight, rather
    // than repeating it on every one.
    if (HighlightShown.isSet()) {
        HighlightShown = Bool16::False();
        ClearTopBarDrawing();
    }
    tutorial_.MapHoverReset();
}

} // namespace thornmere
