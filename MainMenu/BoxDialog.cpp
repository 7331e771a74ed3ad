/*
 * Shared base of the box dialogs: the constructor sets only the window's traits, and LoadBox then
 * builds the controls and leads the two buttons to the virtual answers.
 */
#include "BoxDialog.h"

#include "AniPushButton.h"
#include "ResourceFrm.h"
#include "TimerFrm.h"

namespace thornmere::lobby {

BoxDialog::BoxDialog(const char* name, LauncherState& state, TimerFrm& timers, LauncherSystem& system,
                     QWidget* parent)
    : GameWindow(parent), state_(state), timers_(timers), system_(system) {
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetPlacement(WindowPlacement::CentredOnGameScreen);
}

void BoxDialog::LoadBox(std::span<const ControlRow> rows, QSize designSize, std::string_view boxPicture) {
    controls_ = BuildBoxDialog(*this, state_, rows, designSize, boxPicture);
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    auto* no = controls_.Get<AniPushButton>("Noanibtn");
    for (AniPushButton* button : {ok, no})
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(); });
    // The lambda looks up the virtual answer at the time of the click, so the derived class's
    // override runs even when LoadBox was called from its constructor.
    connect(ok, &AniPushButton::Click, this, [this] { OkAniBtn_Click(); });
    connect(no, &AniPushButton::Click, this, [this] { Noanibtn_Click(); });
}

void BoxDialog::PlayButtonClick() {
    PlayMenuClick(timers_, state_, false);
}

} // namespace thornmere::lobby
