#include "program/StageProgram.h"

#include "ArtStyle.h"
#include "ErrorFrm.h"
#include "GameFonts.h"
#include "GameTimer.h"
#include "PicturePrefetch.h"
#include "SoundChannel.h"
#include "StartUpTrace.h"
#include "VarnControls.h"
#include "core/ResourceFrm.h"
#include "core/StartUp.h"
#include "core/TutorialHooks.h"
#include "core/TutorialPanelView.h"
#include "dialogs/StageEnd.h"
#include "dialogs/TipsFrm.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapDialogsBattle.h"
#include "map/MapStatus.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"
#include "scenario/StageData.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace thornmere {

StageProgram::StageProgram(const QString& programFile, Scenario& scenario, TutorialHooks& tutorial,
                           MapDialogWindows& dialogs)
    : MachineLoadingHost(programFile), programFile_(programFile), scenario_(scenario), data_(scenario.Data()),
      tutorial_(&tutorial), dialogs_(dialogs), guide_(scenario.MakeTutorial(state_)) {
    if (guide_) tutorial_ = guide_.get();
}

StageProgram::~StageProgram() {
    DropPrefetchedPictures();
    art::WaitForDrawingsAhead();
    battles_.reset();
    map_.reset();
    resources_.reset();
    loading_.reset();
    timers_.reset();
}

bool StageProgram::Start() {
    loading_ = std::make_unique<LoadingFrm>(state_, *this, programFile_.toStdString());
    if (!loading_->Form_Load()) return false;
    // The pictures the map's load reads, and the objectives screen's that a new stage opens with over the
    // map, are decoded while the loading screen shows and its timer runs; the picture host's others wait for
    // the windows that ask for them.
    PrefetchPictures(Camp1Frm::PictureFiles(state_.AppPath, state_.GraphicsFolder,
                                            state_.DisplaySettings.ColorBits, data_.Start.StageNumber));
    // Of the picture strip and the objectives screen's background only parts are shown: they are decoded one
    // after the other, each held whole only until its part is cut, beside the map's picture.
    std::vector<PicturePart> parts =
        Camp1Frm::PictureParts(state_.AppPath, state_.GraphicsFolder, state_.DisplaySettings.ColorBits);
    const ScreenSize screen = ScreenSizeFor(state_.DisplaySettings.Resolution);
    for (PicturePart& part : TipsFrm::PictureParts(state_, QSize(screen.Width, screen.Height)))
        parts.push_back(std::move(part));
    PrefetchPictureParts(parts);
    // The program's own pictures of the map's design are drawn during the timer too.
    MapViews::DrawDesignAhead(data_);
    loading_->show();
    // The objectives screen, which a new stage opens with over the map, reads its face's font file (some
    // milliseconds): opened while the loading timer runs, once the loading screen is up.
    QTimer::singleShot(0, [] { (void)QFontMetricsF(TipsFrm::Face()).height(); });
    return true;
}

// The timer window is made when the start-up first touches it, once the display settings are read.
TimerFrm& StageProgram::Timers() {
    if (!timers_) timers_ = std::make_unique<TimerFrm>(state_);
    return *timers_;
}

SoundChannels* StageProgram::Channels() {
    return &Timers().Channels;
}

GameTimer& StageProgram::LoadingTimer() {
    return Timers().LoadingTimer;
}

GameTimer& StageProgram::RandomizeTimer() {
    return Timers().RandomizeTimer;
}

void StageProgram::SetUpNewStage() {
    resources_ =
        std::make_unique<ResourceFrm>(state_.AppPath, state_.GraphicsFolder, state_.DisplaySettings.ColorBits,
                                      [this](int pixels) { loading_->WidenLoadingBar(pixels); });
    // The map loads its stage's picture: the program knows its stage before the set-up's start values.
    state_.StageNumber = data_.Start.StageNumber;
    map_ = std::make_unique<Camp1Frm>(state_, scenario_, *tutorial_, dialogs_, Timers(), resources_.get());
    // The tutorial's panel is the map window's; its guide drives it from the window's load on.
    if (guide_) guide_->AttachPanel(map_->TutorialPanel());
    // The real dialogs take the map as their host once it exists.
    dialogs_.Attach(state_, scenario_, *tutorial_, Timers(), resources_.get(), *map_,
                    data_.Map.CastleGateWaypoint);
    MapViews& views = map_->Views();
    // A game chosen in the launcher's load menu (LGame.vx set) is offered in the load dialog.
    views.ShowLoadGameDialogHook = [this] { dialogs_.ShowLoadGame(); };
    views.CloseLoadingScreenHook = [this] {
        if (!loading_->Unload()) return false;
        MarkWhenInputWindowPainted("map-interactive");
        return true;
    };
    // A hand-over file the set-up cannot read is told in the game's message box, and the program ends: the
    // stage cannot go on without knowing whether to offer a saved game.
    views.HandOverErrorHook = [this](HandOverFile file, HandOverState state) {
        ErrorFrm box;
        box.ErrorLabel().SetCaption(QString::fromStdString(HandOverReadError(file, state)));
        box.ShowModal();
        if (StageEndHost* end = dialogs_.StageEnd())
            end->EndProgram();
        else
            EndProgram();
    };
    // Every battle of the stage goes through the one hand-over.
    battles_ =
        std::make_unique<MapBattleHost>(state_, dialogs_, *map_, Timers(), scenario_, *tutorial_, data_.Map);
    views.StartBattleHook = [this](const BattleLaunch& launch) { battles_->HandOver().StartBattle(launch); };
    map_->Form_Load();
    views.PlaceDesign(data_);
    scenario_.SetUpNewStage(state_, views);
    // A game continued from the load dialog never opened the objectives screen: its picture is not kept.
    DropPrefetchedPictures();
    map_->raise();
    map_->activateWindow();
    map_->Form_Activate();
}

int RunStageProgram(int argc, char** argv, Scenario& scenario) {
#ifdef __GLIBC__
    // Buffers of a megabyte and more (the pictures, the windows' drawing buffers) get mappings of their own,
    // given back when freed. glibc would raise that limit to the largest buffer freed so far (the picture
    // strip's 8 MB), after which a picture decoded on a thread stayed resident in that thread's heap once
    // freed, and the windows' buffers grew the main heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    StartSoundDeviceProbe();
    QApplication app(argc, argv);
    InstallGameFonts();
    StageTutorialHooks tutorial;
    MapDialogWindows dialogs;
    StageProgram program(QApplication::applicationFilePath(), scenario, tutorial, dialogs);
    if (!program.Start()) return 0;
    return QApplication::exec();
}

} // namespace thornmere
