#include "map/DialogSprites.h"

#include "Blitting.h"
#include "GameTimer.h"
#include "PictureClip.h"
#include "PictureControls.h"
#include "core/GameState.h"
#include "map/AnimFrm.h"

#include <QPointer>

namespace thornmere {

QImage DialogSprite::Cell(const QImage& picture, DialogStrip strip, int cell) {
    const int cells = strip == DialogStrip::Fire ? kFireLastCell + 1 : kCandleLastCell + 1;
    const QImage piece = PictureClip(picture, 1, cells).Cell(cell);
    return piece.isNull() ? piece : WithKeyTransparent(piece, KeyMagenta);
}

DialogSprite::DialogSprite(GameState& state, AnimFrm& anim, DialogStrip strip, const QImage& picture,
                           ImageControl* sprite, GameTimer* runWhileOpen)
    : state_(state), runWhileOpen_(runWhileOpen) {
    if (sprite == nullptr) return;
    sprite->SetPicture(Cell(picture, strip, state.DialogAnimCell));
    const QPointer<ImageControl> alive(sprite);
    link_ =
        QObject::connect(&anim, &AnimFrm::DialogCell, sprite, [alive, strip, picture](int which, int cell) {
            if (alive && which == static_cast<int>(strip)) alive->SetPicture(Cell(picture, strip, cell));
        });
    if (runWhileOpen_ != nullptr && state.GameOptions.MapAnimations.isSet()) runWhileOpen_->SetEnabled(true);
}

DialogSprite::~DialogSprite() {
    QObject::disconnect(link_);
    if (runWhileOpen_ == nullptr) return;
    runWhileOpen_->SetEnabled(false);
    state_.DialogAnimCell = 0;
}

} // namespace thornmere
