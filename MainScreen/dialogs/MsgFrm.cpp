/*
 * Builds the modal window that shows one message beside a picture tile and carries out the effect
 * of the pressed button. Both static entries go through ShowDialog, which constructs the window,
 * sets its text and buttons, and blocks until it closes. Construction runs Form_Load first,
 * because the click connections need the controls it creates. A click ends in Answer, which hands
 * the code kept at construction to the event effects before closing.
 */
#include "dialogs/MsgFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "SoundRoutines.h"
#include "VarnControls.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "dialogs/DialogHost.h"
#include "dialogs/EventEffects.h"

#include <memory>

namespace thornmere {

namespace {

// Positions in design pixels of the 6000 x 6000 twips dialog.
constexpr ControlRow Rows[] = {
    frame::Label("FrmTitleLbl", 80, 15, 290, 30, {3, 56}),
    frame::Label("MsgLbl", 75, 305, 346, 120),
    frame::OkRow(392, 445),
    frame::Button("Noanibtn", 419, 445),
};

constexpr QSizeF kDesign{6000, 6000};
// Where the event tile lies on the dialog, in pixels.
constexpr QPoint kTilePlace{75, 60};
// The strip is as large as its rows and columns of tiles.
constexpr QSize kStripSize{1461 + kEventTileWidth, 908 + kEventTileHeight};

// Text and button are settled before ShowModal blocks. The window is destroyed when this returns,
// so nothing may keep a pointer to it.
void ShowDialog(GameState& state, DialogHost& host, uint8_t code, TableText text, EventButton hidden) {
    const auto dialog = std::make_unique<MsgFrm>(state, host, code);
    dialog->SetMessage(text);
    dialog->HideButton(hidden);
    dialog->ShowModal();
}

} // namespace

void MsgFrm::ShowMessage(GameState& state, DialogHost& host, TableText text) {
    ShowDialog(state, host, 0, text, EventButton::OkAniBtn);
}

// PendingEvent takes the code as given, while the dialog's own copy becomes 0 if IsEventCode
// rejects it.
void MsgFrm::ShowEvent(GameState& state, DialogHost& host, uint8_t code, TableText text, EventButton hidden) {
    state.PendingEvent = code;
    ShowDialog(state, host, code, text, hidden);
}

MsgFrm::MsgFrm(GameState& state, DialogHost& host, uint8_t code, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), code_(IsEventCode(code) ? code : 0) {
    setObjectName("MsgFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Form_Load();

    connect(this, &GameWindow::Activated, this, &MsgFrm::Form_Activate);
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    auto* no = controls_.Get<AniPushButton>("Noanibtn");
    for (AniPushButton* button : {ok, no})
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, [this] { Answer(true); });
    connect(no, &AniPushButton::Click, this, [this] { Answer(false); });
}

void MsgFrm::Form_Load() {
    SoundChannels* channels = host_.Channels();
    const bool sound = state_.SoundAvailable.isSet();
    if (channels != nullptr) PlayChannelSound(channels->EnvChanel01, 1, "event01.wav", state_.AppPath, sound);

    controls_ = BuildDialog(*this, Rows, state_, kDesign);

    DrawingSurface& surface = Surface();
    surface.SetPicture(HostPictureOr(host_, "BoxLargeRes", size()));
    QImage& image = surface.Image();
    const QImage strip = HostPictureOr(host_, "Picture5", kStripSize);
    const QRect place(kTilePlace, QSize(kEventTileWidth, kEventTileHeight));
    // The base tile is drawn for every code; an event's own tile is copied later onto the same
    // place, so the order matters.
    TransparentCopy(image, place, strip, QRect(QPoint(kBaseEventTile.x, kBaseEventTile.y), place.size()));
    const std::optional<EventTile> tile = EventTileOf(code_);
    // A code without a tile keeps the base tile alone and leaves here, before the defeat sounds.
    if (!tile) return;
    if (code_ == 22 && sound) {
        // The defeat: the game's sounds at their own volume, the music back once the defeat has sounded.
        if (channels != nullptr) {
            for (int number = 1; number <= 4; ++number)
                channels->EnvChanel(number)->SetVolume(state_.GameOptions.SoundVolume);
        }
        // Started even when there are no channels, but not when sound is unavailable.
        host_.StartMusicTimer();
        if (channels != nullptr)
            PlayChannelSound(channels->EnvChanel02, 2, "defeat.wav", state_.AppPath, sound);
    }
    TransparentCopy(image, place, strip, QRect(QPoint(tile->x, tile->y), place.size()));
}

void MsgFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
}

void MsgFrm::SetMessage(TableText text) {
    ShowEntry(state_, controls_, "MsgLbl", text.Kind, text.Entry);
}

// EventButton::None matches neither test, so both buttons stay.
void MsgFrm::HideButton(EventButton button) {
    if (button == EventButton::OkAniBtn) controls_.Find("OkAniBtn")->hide();
    if (button == EventButton::Noanibtn) controls_.Find("Noanibtn")->hide();
}

// Both buttons close with the same result, 0, so the answer cannot be read from it; the effect
// happens in AnswerEventDialog, while the window still exists.
void MsgFrm::Answer(bool ok) {
    AnswerEventDialog(state_, host_, code_, ok ? EventAnswer::Ok : EventAnswer::No);
    done(0);
}

} // namespace thornmere
