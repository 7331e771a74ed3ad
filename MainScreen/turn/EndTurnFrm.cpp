/*
 * Lays a fade window over the map, plays the fades the mode asks for and then runs the caller's
 * work. The window's existence is what Shown() reports.
 */
#include "turn/EndTurnFrm.h"

#include "GameCursor.h"
#include "GameTimer.h"
#include "core/GameState.h"

#include <QWidget>

namespace thornmere {

EndTurnFrm::EndTurnFrm(GameState& state, QWidget& mapWindow, GameTimer& battleFadeTimer)
    : state_(state), map_(mapWindow), battleFadeTimer_(battleFadeTimer) {}

EndTurnFrm::~EndTurnFrm() = default;

void EndTurnFrm::Run(const std::function<void()>& afterFade) {
    const int resolution = state_.DisplaySettings.Resolution;
    const bool slow = state_.DisplaySettings.SlowProcessor != 0;
    const uint8_t mode = state_.FadeMode;
    view_ = std::make_unique<FadeView>();
    view_->setGeometry(map_.geometry());
    ScreenFade fade(map_, *view_, resolution);
    view_->show();
    if (mode == 1 || mode == 2) fade.Play(FadeOutLevels(slow));
    if (mode == 1) fade.Play(FadeInLevels(slow));
    // The black window and FadeMode are left as they are here; Unload, on the timer's tick,
    // removes the window.
    if (mode == 2) {
        if (afterFade) afterFade();
        GameCursor::Program().SetVisible(true);
        battleFadeTimer_.SetInterval(state_.GameOptions.AutoCalc.isTrue() ? 100 : 4000);
        battleFadeTimer_.SetEnabled(true);
        return;
    }
    GameCursor::Program().SetVisible(true);
    state_.FadeMode = 0;
    // The window goes before the callback runs, so that work finds the map uncovered and FadeMode
    // already back at 0.
    Unload();
    if (afterFade) afterFade();
}

void EndTurnFrm::Unload() {
    view_.reset();
}

bool EndTurnFrm::Shown() const {
    return view_ != nullptr;
}

} // namespace thornmere
