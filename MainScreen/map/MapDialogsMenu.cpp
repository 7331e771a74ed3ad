/*
 * Opens the in-game menu's dialogs over the map and carries out the menu's options on the map, the
 * stage and the timer window. Show picks a dialog by type and runs it modally; the menu alone is
 * kept between openings, and it gets this object as its host, so its option changes come back
 * through the overrides. The option setters look up what they act on afresh at each call and do
 * nothing when it is missing.
 */
#include "map/MapDialogsMenu.h"

#include "GameCursor.h"
#include "PictureControls.h"
#include "SoundRoutines.h"
#include "core/GameState.h"
#include "dialogs/AboutFrm.h"
#include "dialogs/AboutMapFrm.h"
#include "dialogs/CheatFrm.h"
#include "dialogs/MainScreenExit.h"
#include "dialogs/MapPreviewFrm.h"
#include "dialogs/MovieFrm.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"

namespace thornmere {

namespace {

constexpr QPoint kHintPlace{40, 12}; // the hint line's place in the bottom bar

} // namespace

MapMenuDialogs::MapMenuDialogs(MapDialogWindows& dialogs) : dialogs_(dialogs) {}

MapMenuDialogs::~MapMenuDialogs() = default;

void MapMenuDialogs::Show(DialogType dialog) {
    // State and map are dereferenced before the type is looked at, so both must exist whichever
    // dialog is asked for.
    GameState& state = *dialogs_.State();
    Camp1Frm& map = *dialogs_.Map();
    const auto* surface = map.Controls().Get<PictureBox>("MapSurface");
    // Without the picture box this is Qt's invalid size, -1 by -1, and the preview below also gets
    // a null image.
    const QSize mapSize = surface != nullptr ? surface->size() : QSize();
    const Scenario* scenario = dialogs_.StageScenario();
    switch (dialog) {
    case DialogType::MenuFrm:
        // Made once: the menu keeps its page and its boxes between openings.
        if (!menu_) menu_ = std::make_unique<MenuFrm>(state, *this);
        menu_->ShowModal();
        break;
    case DialogType::MainScreenExit:
        ShowMainScreenExit();
        break;
    case DialogType::MovieFrm:
        MovieFrm(state).ShowModal();
        break;
    case DialogType::MapPreviewFrm:
        MapPreviewFrm(state.DisplaySettings.Resolution, surface != nullptr ? surface->Picture() : QImage(),
                      mapSize)
            .ShowModal();
        break;
    case DialogType::AboutMapFrm:
        AboutMapFrm(state, dialogs_, mapSize, scenario != nullptr ? scenario->Data().CountyName : int16_t{0})
            .ShowModal();
        break;
    case DialogType::AboutFrm:
        AboutFrm(state, dialogs_).ShowModal();
        break;
    // A type without a case of its own ends up here and opens the cheat box.
    default: {
        CheatFrm box(state);
        // The box lives on the stack; the QPointer turns null when it is destroyed, so nothing has
        // to be reset after ShowModal.
        cheatBox_ = &box;
        box.ShowModal();
        break;
    }
    }
}

void MapMenuDialogs::HideMenu() {
    if (menu_) menu_->hide();
}

void MapMenuDialogs::ShowMainScreenExit() {
    if (GameState* state = dialogs_.State()) MainScreenExit(*state, dialogs_).ShowModal();
}

// An open box with nothing typed gives the same empty string as no box at all.
std::string MapMenuDialogs::CheatBoxText() const {
    if (cheatBox_ == nullptr || !cheatBox_->isVisible()) return {};
    return cheatBox_->Text().toStdString();
}

void MapMenuDialogs::CloseCheatBox() {
    if (cheatBox_ != nullptr) cheatBox_->reject();
}

RestoreView& MapMenuDialogs::MapView() {
    return dialogs_.MapView();
}

void MapMenuDialogs::SetMapAnimations(bool on) {
    Camp1Frm* map = dialogs_.Map();
    Scenario* scenario = dialogs_.StageScenario();
    if (map == nullptr || scenario == nullptr) return;
    if (!on) {
        // Off unloads the animation window: switched on again, every animation starts from its first frame.
        scenario->SetMapAnimations(map->Views(), Bool16::False());
        map->UnloadAnim();
        return;
    }
    // Only switching on shows the busy shape; the off path has returned by now.
    GameCursor::Program().SetShape(GameCursor::Shape::Busy);
    scenario->SetMapAnimations(map->Views(), Bool16::True());
    GameCursor::Program().SetShape(GameCursor::Shape::Normal);
}

void MapMenuDialogs::SwitchMusic(bool on) {
    GameState* state = dialogs_.State();
    TimerFrm* timers = dialogs_.Timers();
    if (state == nullptr || timers == nullptr) return;
    // The qualification is needed: a plain SwitchMusic would find this member, which hides the
    // free function.
    thornmere::SwitchMusic(timers->Channels, on, state->GameOptions.MusicVolume,
                           state->GameOptions.SoundVolume, state->SoundAvailable.isSet());
}

void MapMenuDialogs::SetMusicVolume(int16_t volume) {
    if (TimerFrm* timers = dialogs_.Timers()) timers->Channels.MusicChanel01.SetVolume(volume);
}

void MapMenuDialogs::SetSoundVolume(int16_t volume) {
    TimerFrm* timers = dialogs_.Timers();
    if (timers == nullptr) return;
    SoundChannels& c = timers->Channels;
    // MusicChanel01 is left out, so the sound volume leaves the music's alone.
    for (SoundChannel* channel : {&c.FaunaChanel01, &c.ClickChanel01, &c.ClickChanel02, &c.EnvChanel01,
                                  &c.EnvChanel02, &c.EnvChanel03, &c.EnvChanel04})
        channel->SetVolume(volume);
}

void MapMenuDialogs::SetTooltips(bool on) {
    TimerFrm* timers = dialogs_.Timers();
    Camp1Frm* map = dialogs_.Map();
    if (timers == nullptr || map == nullptr) return;
    timers->TooltipsTimer.SetEnabled(on);
    if (on) return;
    // The hint line goes back from the floating tooltip into the bottom bar.
    QWidget* hint = map->Controls().Find("Helper");
    QWidget* bar = map->Controls().Find("MenuBottom");
    // Hidden before the check below, so the frame goes even when the hint or the bar is missing.
    if (QWidget* tooltip = map->Controls().Find("TooltipFrame")) tooltip->hide();
    if (hint == nullptr || bar == nullptr) return;
    // Qt hides a widget when its parent changes and puts it at the new parent's origin, so the
    // move and the show must come after this.
    if (hint->parentWidget() != bar) hint->setParent(bar);
    hint->move(kHintPlace);
    hint->show();
}

DialogHost& MapMenuDialogs::Dialogs() {
    return dialogs_;
}

SaveLoadHost& MapMenuDialogs::SaveLoad() {
    return dialogs_;
}

// Null while there is no timer window; otherwise it points into that window and is good only as
// long as the window lives.
GameTimer* MapMenuDialogs::MenuFadeTimer() {
    TimerFrm* timers = dialogs_.Timers();
    return timers != nullptr ? &timers->MenuFadeTimer : nullptr;
}

} // namespace thornmere
