// What the timer window's ticks show on the map: the clock, the tooltip, the end-turn frames, the battle
// fade and the flash.

#include "map/Camp1Frm.h"

#include "GameCursor.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "ZoomRectangle.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "turn/EndTurnFrm.h"
#include <QPainter>

namespace thornmere {

// ---- TimerFrmHost

void Camp1Frm::SetClockCaption(const QString& caption) {
    // The lookup goes by the control's name, so this text has to match the name the label was
    // given.
    Label("TimeLbl").SetCaption(caption);
}

QString Camp1Frm::HintText() const {
    return Label("Helper").text();
}

// Places the tooltip at a screen position. The hint label moves into the frame on the first call
// and stays there, so HintText finds it by the same name before and after the move.
void Camp1Frm::ShowTooltip(QPoint screenAt, QSize size) {
    PictureBox& tip = Box("TooltipFrame");
    // The point arrives in screen coordinates and is turned into this window's own before it
    // becomes the frame's corner.
    tip.setGeometry(QRect(mapFromGlobal(screenAt), size));
    VarnLabel& hint = Label("Helper");
    // Qt hides a widget when it gets a new parent, hence the show() after setParent.
    if (hint.parentWidget() != &tip) {
        hint.setParent(&tip);
        hint.show();
    }
    hint.move(6, 3);
    tip.show();
    tip.raise();
}

void Camp1Frm::HideTooltip() {
    Box("TooltipFrame").hide();
}

// stripX is a pixel offset into the strip, not a frame number: 78 copies the 39 pixels from 78 to
// 116. The busy cursor is set before the resource check, so it appears even when nothing can be
// drawn.
void Camp1Frm::PaintEndTurnFrame(int stripX) {
    GameCursor::Program().SetShape(GameCursor::Shape::Busy);
    if (!resources_) return;
    PictureBox& bar = Box("MenuTop");
    QPainter painter(&bar.Surface().Image());
    painter.drawImage(QRect(1002, 89, 39, 39), resources_->Picture("EndTurnAnim"), QRect(stripX, 0, 39, 39));
    // The painter changes only the surface's image; the control must be told to repaint before the
    // frame shows.
    bar.update();
}

// Ends what the end-turn click and PaintEndTurnFrame began: the drawn frame is cleared, the map
// unlocked and the busy cursor taken back.
void Camp1Frm::EndTurnAnimationOver() {
    ClearTopBarDrawing();
    SetMapEnabled(true);
    GameCursor::Program().SetShape(GameCursor::Shape::Normal);
}

void Camp1Frm::CloseBattleFade() {
    endTurnFrm_->Unload();
}

void Camp1Frm::BlendMenuTitle(int) {}

void Camp1Frm::MenuTitleShown() {}

void Camp1Frm::FlashTarget() {
    // An image out of play does not flash.
    ImageControl* target = views_->ObjectOnMap(views_->FlashTargetName());
    auto* shape = controls_.Get<ShapeControl>("Shape1");
    if (target && shape) ZoomRectangle(*shape, *target, state_.DisplaySettings.SlowProcessor != 0);
}

} // namespace thornmere
