/*
 * A confirmation box laid out once from a small row table; its text is written at each activation,
 * and both answers hide it rather than destroy it, so the menu can keep one box and show it again.
 */
#include "MainMenuExit.h"

#include "MenuTexts.h"
#include "VarnControls.h"

namespace thornmere::lobby {

namespace {

// Pixels of the 250 x 119 window.
constexpr ControlRow Rows[] = {
    {.name = "Label1", .kind = ControlKind::VarnLabel, .left = 14, .top = 14, .width = 222, .height = 54},
    BoxButtonRow("OkAniBtn", 140, 78),
    BoxButtonRow("Noanibtn", 194, 78),
};

constexpr QSize kWindowSize{250, 119};

} // namespace

MainMenuExit::MainMenuExit(LauncherState& state, TimerFrm& timers, LauncherSystem& system, QWidget* parent)
    : BoxDialog("MainMenuExit", state, timers, system, parent) {
    LoadBox(Rows, kWindowSize, "graphic_smallbox");
    if (auto* label = controls_.Get<VarnLabel>("Label1")) label->setWordWrap(true);
    connect(this, &GameWindow::Activated, this, &MainMenuExit::Form_Activate);
}

void MainMenuExit::Form_Activate() {
    // Read here and not in the constructor, so the box shows the texts held in the shared state at
    // that moment.
    if (auto* label = controls_.Get<VarnLabel>("Label1")) ShowMenuText(state_.Texts, *label, 33);
    update();
}

void MainMenuExit::OkAniBtn_Click() {
    // Nothing is written and nothing else is started.
    system_.EndLauncher();
    hide();
}

void MainMenuExit::Noanibtn_Click() {
    hide();
}

} // namespace thornmere::lobby
