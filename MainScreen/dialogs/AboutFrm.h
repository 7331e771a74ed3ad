#pragma once
// The about box: a title and a text on the scroll-shaped box, opened by F12 on the map and by the in-game
// menu's About item. OK closes it.

#include "ControlRows.h"
#include "GameWindow.h"

#include <QRect>

namespace thornmere {

class DialogHost;
struct GameState;

class AboutFrm : public GameWindow {
    Q_OBJECT
  public:
    AboutFrm(const GameState& state, DialogHost& host, QWidget* parent = nullptr);

  private:
    void Form_Activate();

    const GameState& state_;
    DialogHost& host_;
    WindowControls controls_;
};

// What both information boxes share: the scroll box's picture with a piece of the drawings strip copied on
// with magenta transparent, and the window shaped to the picture's non-magenta pixels.
void PaintInfoBox(GameWindow& box, const DialogHost& host, const QRect& drawing);

} // namespace thornmere
