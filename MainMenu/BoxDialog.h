#pragma once
// lobbypack's small box dialogs (the quit confirmation, the chapter's difficulty): frameless, centred on the
// game screen, their rows on a box picture of the graphics set, and an OK and a No button that click as they
// are pressed.

#include "ControlRows.h"
#include "GameWindow.h"
#include "LauncherRules.h"

#include <QSize>

#include <span>
#include <string_view>

namespace thornmere::lobby {

class TimerFrm;

// An OK or No button of a box dialog: 48 x 30 pixels, its two-cell strip named as the button.
constexpr ControlRow BoxButtonRow(std::string_view name, double left, double top) {
    return {.name = name,
            .kind = ControlKind::AniPushButton,
            .left = left,
            .top = top,
            .width = 48,
            .height = 30,
            .picture = name,
            .cells = 2};
}

class BoxDialog : public GameWindow {
  public:
    [[nodiscard]] const WindowControls& Controls() const { return controls_; }

    virtual void OkAniBtn_Click() = 0;
    virtual void Noanibtn_Click() = 0;

  protected:
    BoxDialog(const char* name, LauncherState& state, TimerFrm& timers, LauncherSystem& system,
              QWidget* parent);

    // Builds the rows on the box picture ("graphic_smallbox", "graphic_normalbox") and connects `OkAniBtn`
    // and `Noanibtn` to the answers.
    void LoadBox(std::span<const ControlRow> rows, QSize designSize, std::string_view boxPicture);
    // The buttons' click, while the program has sound.
    void PlayButtonClick();

    LauncherState& state_;
    TimerFrm& timers_;
    LauncherSystem& system_;
    WindowControls controls_;
};

} // namespace thornmere::lobby
