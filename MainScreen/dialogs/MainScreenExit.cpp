/*
 * Builds a small box with one text and two buttons from a control table and ends it in one of two
 * ways: OK hands the game state to ConfirmQuit and then accepts, No just rejects. The table serves
 * twice, first to create the controls and then, at each activation, to show the text.
 */
#include "dialogs/MainScreenExit.h"

#include "AniPushButton.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "dialogs/DialogHost.h"
#include "dialogs/MenuOptions.h"

namespace thornmere {

namespace {

constexpr ControlRow Rows[] = {
    {.name = "Label1",
     .kind = ControlKind::VarnLabel,
     .left = 300,
     .top = 420,
     .width = 2484,
     .height = 936,
     .text = {3, 43}},
    {.name = "OkAniBtn",
     .kind = ControlKind::AniPushButton,
     .left = 2184,
     .top = 996,
     .width = 276,
     .height = 276},
    {.name = "Noanibtn",
     .kind = ControlKind::AniPushButton,
     .left = 2496,
     .top = 996,
     .width = 276,
     .height = 276},
};

// In the rows' unit: OkAniBtn ends at 2184 + 276 = 2460, 36 short of Noanibtn, which ends at 2772,
// 216 inside the width.
constexpr QSizeF kDesign{2988, 1428};

} // namespace

MainScreenExit::MainScreenExit(const GameState& state, DialogHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("MainScreenExit");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetPlacement(WindowPlacement::CentredOnGameScreen);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    Surface().SetPicture(HostPictureOr(host_, "BoxSmallRes", size()));
    connect(this, &GameWindow::Activated, this, &MainScreenExit::Form_Activate);
    // The sound belongs to the press and the action to Click, hence two connections for each
    // button.
    for (const char* name : {"OkAniBtn", "Noanibtn"}) {
        auto* button = controls_.Get<AniPushButton>(name);
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    }
    connect(controls_.Get<AniPushButton>("OkAniBtn"), &AniPushButton::Click, this,
            &MainScreenExit::OkAniBtn_Click);
    connect(controls_.Get<AniPushButton>("Noanibtn"), &AniPushButton::Click, this, [this] { reject(); });
}

void MainScreenExit::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
}

void MainScreenExit::OkAniBtn_Click() {
    // The real program ends inside; a host that returns (a test) finds the box closed.
    ConfirmQuit(state_, host_);
    accept();
}

} // namespace thornmere
