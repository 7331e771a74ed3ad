#pragma once
// The end-turn fade window: the map fades to black and back around the end of turn (mode 1), or to black
// before the battle program starts (mode 2), the black window then staying up until the timer window's
// BattleFadeTimer closes it. The fade runs to its end before Run returns, at a fixed pace (about half a
// second each way), and no input or timer tick comes in between.

#include "ScreenFade.h"

#include <functional>
#include <memory>

class QWidget;

namespace thornmere {

struct GameState;
class GameTimer;

class EndTurnFrm {
  public:
    EndTurnFrm(GameState& state, QWidget& mapWindow, GameTimer& battleFadeTimer);
    ~EndTurnFrm();
    EndTurnFrm(const EndTurnFrm&) = delete;
    EndTurnFrm& operator=(const EndTurnFrm&) = delete;

    // The activation with `FadeMode` as the caller set it. Mode 1: fade out and in, cursor back, `FadeMode`
    // 0, the window gone, then afterFade (the end of turn and what follows it). Mode 2: fade out, afterFade
    // (the battle program's start), cursor back, the battle fade timer started (100 ms with auto-calculated
    // battles, else 4 s). Any other mode: no fade; afterFade runs as in mode 1.
    void Run(const std::function<void()>& afterFade);
    // The battle fade timer's tick: the black window closes.
    void Unload();
    [[nodiscard]] bool Shown() const;

  private:
    GameState& state_;
    QWidget& map_;
    GameTimer& battleFadeTimer_;
    std::unique_ptr<FadeView> view_;
};

} // namespace thornmere
