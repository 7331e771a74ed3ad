#pragma once
// The fire and candle animations of the dialogs: while a dialog is open, each tick of the animation window's
// dialog timers puts the next cell of the picture host's fire strip (AnimClip1) or candle strip (AnimClip2)
// into the dialog's sprite. The link lasts as long as the object; the dialog's sprite shows the strip's
// current cell from the start, so a still candle stands there while the animations are off.

#include <QImage>
#include <QMetaObject>

#include <cstdint>

namespace thornmere {

class AnimFrm;
class GameTimer;
class GameWindow;
class ImageControl;
class MapDialogWindows;
struct GameState;

enum class DialogStrip { Fire = 1, Candle = 2 };

class DialogSprite {
  public:
    // runWhileOpen, when given, is switched on now (only while the animations option is on) and off again
    // at the end, which also starts the next showing on the first cell.
    DialogSprite(GameState& state, AnimFrm& anim, DialogStrip strip, const QImage& picture,
                 ImageControl* sprite, GameTimer* runWhileOpen = nullptr);
    ~DialogSprite();
    DialogSprite(const DialogSprite&) = delete;
    DialogSprite& operator=(const DialogSprite&) = delete;

    // Cell n of a strip: the strip is one row of equal cells (nine of fire, six of candle); magenta shows
    // through.
    static QImage Cell(const QImage& picture, DialogStrip strip, int cell);

  private:
    GameState& state_;
    GameTimer* runWhileOpen_;
    QMetaObject::Connection link_;
};

// Shows the dialog modal with its sprite animated from the picture host's strip while it is open (and the
// animation window's timer runWhileOpen running, when given); without a map it only shows the dialog. Gives
// what the modal showing gives.
int ShowModalWithSprite(MapDialogWindows& windows, GameWindow& dialog, DialogStrip strip,
                        ImageControl* sprite, GameTimer AnimFrm::*runWhileOpen = nullptr);

} // namespace thornmere
