/*
 * Keeps a dialog's sprite in step with the animation window while the dialog is open.
 * ShowModalWithSprite holds a DialogSprite on its stack around the blocking modal call. The
 * constructor draws the current cell, links the sprite to the cell signal and may start a timer;
 * the destructor undoes the link and the timer once the dialog has closed.
 */
#include "map/DialogSprites.h"

#include "Blitting.h"
#include "GameTimer.h"
#include "PictureClip.h"
#include "PictureControls.h"
#include "core/GameState.h"
#include "map/AnimFrm.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"

#include <QPointer>

#include <string>

namespace thornmere {

QImage DialogSprite::Cell(const QImage& picture, DialogStrip strip, int cell) {
    // The constants name the last cell, counted from 0, so one is added to get the number of
    // cells.
    const int cells = strip == DialogStrip::Fire ? kFireLastCell + 1 : kCandleLastCell + 1;
    const QImage piece = PictureClip(picture, 1, cells).Cell(cell);
    // A null piece is handed back as it is, without the transparency step.
    return piece.isNull() ? piece : WithKeyTransparent(piece, KeyMagenta);
}

DialogSprite::DialogSprite(GameState& state, AnimFrm& anim, DialogStrip strip, const QImage& picture,
                           ImageControl* sprite, GameTimer* runWhileOpen)
    : state_(state), runWhileOpen_(runWhileOpen) {
    if (sprite == nullptr) return;
    sprite->SetPicture(Cell(picture, strip, state.DialogAnimCell));
    // The sprite is also the connection's context object, so Qt drops the link if the sprite is
    // destroyed first. The lambda holds its own QImage, so later ticks do not depend on the
    // caller's picture.
    const QPointer<ImageControl> alive(sprite);
    link_ =
        QObject::connect(&anim, &AnimFrm::DialogCell, sprite, [alive, strip, picture](int which, int cell) {
            if (alive && which == static_cast<int>(strip)) alive->SetPicture(Cell(picture, strip, cell));
        });
    // With the option off the timer is not started here, and the cell drawn above stays until a
    // signal arrives.
    if (runWhileOpen_ != nullptr && state.GameOptions.MapAnimations.isSet()) runWhileOpen_->SetEnabled(true);
}

DialogSprite::~DialogSprite() {
    QObject::disconnect(link_);
    // Without a timer of its own the sprite leaves DialogAnimCell alone, so the next showing
    // continues from the cell reached.
    if (runWhileOpen_ == nullptr) return;
    runWhileOpen_->SetEnabled(false);
    state_.DialogAnimCell = 0;
}

int ShowModalWithSprite(MapDialogWindows& windows, GameWindow& dialog, DialogStrip strip,
                        ImageControl* sprite, GameTimer AnimFrm::*runWhileOpen) {
    Camp1Frm* map = windows.Map();
    if (map == nullptr) return dialog.ShowModal();
    AnimFrm& anim = map->Anim();
    // The enum's value is part of the picture's name: Fire is 1 and gives AnimClip1, so
    // renumbering DialogStrip would break the lookup.
    const std::string clip = "AnimClip" + std::to_string(static_cast<int>(strip));
    // This must stay a named local: it has to live until ShowModal returns, and a temporary would
    // end the link before the dialog opened.
    const DialogSprite animated(*windows.State(), anim, strip, windows.HostPicture(clip), sprite,
                                runWhileOpen != nullptr ? &(anim.*runWhileOpen) : nullptr);
    return dialog.ShowModal();
}

} // namespace thornmere
