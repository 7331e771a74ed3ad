#include "MainMenuExit.h"

#include "AniPushButton.h"
#include "MenuTexts.h"
#include "Pictures.h"
#include "ResourceFrm.h"
#include "TimerFrm.h"
#include "VarnControls.h"

#include <QFile>

namespace thornmere::lobby {

namespace {

// Pixels of the 250 x 119 window.
constexpr ControlRow Rows[] = {
    {.name = "Label1", .kind = ControlKind::VarnLabel, .left = 14, .top = 14, .width = 222, .height = 54},
    {.name = "OkAniBtn",
     .kind = ControlKind::AniPushButton,
     .left = 140,
     .top = 78,
     .width = 48,
     .height = 30,
     .picture = "OkAniBtn",
     .cells = 2},
    {.name = "Noanibtn",
     .kind = ControlKind::AniPushButton,
     .left = 194,
     .top = 78,
     .width = 48,
     .height = 30,
     .picture = "Noanibtn",
     .cells = 2},
};

constexpr QSize kWindowSize{250, 119};

} // namespace

MainMenuExit::MainMenuExit(LauncherState& state, TimerFrm& timers, LauncherSystem& system, QWidget* parent)
    : GameWindow(parent), state_(state), timers_(timers), system_(system) {
    setObjectName("MainMenuExit");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetPlacement(WindowPlacement::CentredOnGameScreen);
    controls_ = BuildBoxDialog(*this, state_, Rows, kWindowSize, "graphic_smallbox");
    if (auto* label = controls_.Get<VarnLabel>("Label1")) label->setWordWrap(true);

    auto click = [this] {
        if (state_.SoundAvailable.isTrue()) timers_.Channels.ClickChanel02.Play();
    };
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    auto* no = controls_.Get<AniPushButton>("Noanibtn");
    connect(ok, &AniPushButton::MouseDown, this, click);
    connect(no, &AniPushButton::MouseDown, this, click);
    connect(ok, &AniPushButton::Click, this, &MainMenuExit::OkAniBtn_Click);
    connect(no, &AniPushButton::Click, this, &MainMenuExit::Noanibtn_Click);
    connect(this, &GameWindow::Activated, this, &MainMenuExit::Form_Activate);
}

void MainMenuExit::Form_Activate() {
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
