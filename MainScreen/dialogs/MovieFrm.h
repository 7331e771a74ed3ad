#pragma once
// The event clip window: plays the clips the end of turn asked for in PendingMovie, one after the other,
// each with its title and message, and closes when none is left. A clip moves on when the player clicks the
// window or the clip, presses Escape, or the clip ends; with the animated clips off the window closes at
// once and the flags stay for a later turn.

#include "ClipPlayer.h"
#include "ControlRows.h"
#include "GameWindow.h"

namespace thornmere {

struct GameState;

class MovieFrm : public GameWindow {
    Q_OBJECT
  public:
    explicit MovieFrm(GameState& state, QWidget* parent = nullptr);

    // Plays the first pending clip and clears its flag. False when no flag names a clip.
    bool PlayEventMovie();

    void done(int result) override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void Form_Activate();
    void MoveOn();

    GameState& state_;
    WindowControls controls_;
    ClipPlayer clip_;
    bool activated_ = false;
    bool closing_ = false;
};

} // namespace thornmere
