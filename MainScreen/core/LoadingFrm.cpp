/*
 * Carries a stage program from launch to the set-up of its stage, behind a black full-screen
 * window with a picture and a progress bar. Form_Load does the start-up in order and returns false
 * as soon as a step ends the program; otherwise it leaves a timer running whose first tick hands
 * over to the host's SetUpNewStage. Unload then passes the unlock gate and gives the window back.
 * Machine access goes through the host, and the results are left in the GameState shared with the
 * rest of the program.
 */
#include "core/LoadingFrm.h"

#include "FormScaling.h"
#include "GameTimer.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "Programs.h"
#include "ScreenFade.h"
#include "SoundChannel.h"
#include "SoundRoutines.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/StartUp.h"
#include "core/TextWriters.h"

#include <QMessageBox>
#include <QResizeEvent>

#ifndef THORNMERE_DEVELOPER_GAME_FOLDER
#define THORNMERE_DEVELOPER_GAME_FOLDER ""
#endif

namespace thornmere {

namespace {

// Twips; the labels are hidden and only receive their texts.
constexpr ControlRow Rows[] = {
    {.name = "Image1", .kind = ControlKind::Image},
    {.name = "Shape1", .kind = ControlKind::Shape, .width = 120, .height = 120},
    {.name = "Shape2", .kind = ControlKind::Shape, .width = 2400, .height = 144},
    {.name = "Label11",
     .kind = ControlKind::VarnLabel,
     .width = 3600,
     .height = 300,
     .text = {3, 41},
     .visible = false},
    {.name = "Label1",
     .kind = ControlKind::VarnLabel,
     .top = 300,
     .width = 3600,
     .height = 300,
     .text = {3, 42},
     .visible = false},
};

constexpr int kLoadingBarStep = 10;
constexpr int kLoadingBarFrameWidth = 200;

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

MachineLoadingHost::MachineLoadingHost(const QString& programFile)
    : instance_(SingleInstance::LockFileFor(programFile)), display_(DisplayMode::OfPrimaryScreen()) {}

bool MachineLoadingHost::AcquireSingleInstance() {
    return instance_.TryAcquire();
}

int MachineLoadingHost::PixelsPerInch() {
    // The qualifier matters: the member hides the free function of the same name, so a bare call
    // would recurse without end.
    return thornmere::PixelsPerInch();
}

int MachineLoadingHost::SoundDeviceCount() {
    return thornmere::SoundDeviceCount();
}

bool MachineLoadingHost::RequestDisplayMode(int width, int height, int bitsPerPixel) {
    return display_.Request(width, height, bitsPerPixel);
}

bool MachineLoadingHost::PrepareFade(int resolution) {
    // The fade's canvas has the size of the screen mode; there is none for an unknown Resolution.
    return !FadeSizeFor(resolution).isEmpty();
}

void MachineLoadingHost::MessageBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
}

void MachineLoadingHost::EndProgram() {
    EndProgramNow(0);
}

// Only the window's looks are set here; the controls don't exist until Form_Load builds them, so
// handlers that can run earlier check for null.
LoadingFrm::LoadingFrm(GameState& state, LoadingHost& host, std::filesystem::path programFile,
                       QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), programFile_(std::move(programFile)) {
    setObjectName("LoadingFrm");
    setWindowTitle(QStringLiteral("100%"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    Surface().SetBackColor(Qt::black);
    connect(this, &GameWindow::Activated, this, &LoadingFrm::Form_Activate);
}

// An empty message ends the program silently. The constant false lets callers write `return
// End(...)` and still stop their own work if the host's EndProgram returns.
bool LoadingFrm::End(const QString& message) {
    if (!message.isEmpty()) host_.MessageBox(message);
    host_.EndProgram();
    return false;
}

bool LoadingFrm::Form_Load() {
    if (!host_.AcquireSingleInstance()) return End(QString());

    const bool developer = IsDeveloperBuild(programFile_);
    const std::string developerFolder = THORNMERE_DEVELOPER_GAME_FOLDER;
    // The developer folder counts only in a developer build and when one is set; otherwise the
    // game folder is the one holding the program file.
    const GameFolder appPath(developer && !developerFolder.empty() ? std::filesystem::path(developerFolder)
                                                                   : programFile_.parent_path());
    const StartUpPlan plan = PlanStartUp(
        appPath, {[this] { return host_.PixelsPerInch(); }, [this] { return host_.SoundDeviceCount(); }},
        developer);
    // Checked before ApplyStartUp, so a start that ends here leaves the state untouched.
    if (plan.Ends()) return End(QString::fromStdString(*plan.EndMessage));
    ApplyStartUp(state_, appPath, plan);

    BuildOptions options;
    // Both densities give the same bar: 120 twips are 10 pixels at 120 per inch, and 8 at 96,
    // which ScaleForm below grows by 1.25 to 10.
    options.pixelsPerInch = plan.ScaleForms.isTrue() ? 96 : DesignPixelsPerInch;
    controls_ = BuildControls(*this, Rows, options);
    auto* fill = controls_.Get<ShapeControl>("Shape1");
    fill->SetBorder(Qt::black, 1);
    fill->SetFill(QColor(0, 0, 128));
    controls_.Get<ShapeControl>("Shape2")->SetBorder(QColor(64, 64, 64), 1);
    if (state_.ScaleForms.isTrue()) ScaleForm(*this);

    if (state_.SoundAvailable.isTrue()) {
        if (SoundChannels* channels = host_.Channels()) {
            // Paired by index with kStartUpChannelFiles: this array must keep that table's order
            // and have at least as many entries.
            SoundChannel* named[] = {&channels->MusicChanel01, &channels->FaunaChanel01,
                                     &channels->ClickChanel01, &channels->ClickChanel02};
            for (std::size_t i = 0; i < kStartUpChannelFiles.size(); ++i)
                named[i]->SetFileName(PathText(state_.AppPath.Path(kStartUpChannelFiles[i].File)));
        }
    }
    connect(&host_.LoadingTimer(), &GameTimer::Tick, this, &LoadingFrm::LoadingTimer_Timer);
    connect(&host_.RandomizeTimer(), &GameTimer::Tick, this, [this] { state_.Random.Randomize(); });
    host_.LoadingTimer().SetEnabled(true);
    host_.RandomizeTimer().SetEnabled(true);

    if (plan.Mode) {
        // 32 bits per pixel where the screen offers the mode, else 16; a refused request changes nothing.
        host_.RequestDisplayMode(plan.Mode->Width, plan.Mode->Height, 16);
        host_.RequestDisplayMode(plan.Mode->Width, plan.Mode->Height, 32);
    }
    // A failed fade ends the start only if the plan asked for no display mode. The timers stop
    // first because the message box runs its own event loop, in which a tick could begin the
    // stage's set-up.
    if (plan.FadeObjects && !host_.PrepareFade(state_.DisplaySettings.Resolution) && !plan.Mode) {
        host_.LoadingTimer().SetEnabled(false);
        host_.RandomizeTimer().SetEnabled(false);
        return End(
            QString::fromUtf8(kErrorDisplaySetUp.data(), static_cast<qsizetype>(kErrorDisplaySetUp.size())));
    }
    LoadStartUpTables(state_);
    // The window's first placing takes its picture, after the start-up's own files: decoded here, once the
    // loading timer runs, it costs the start nothing.
    controls_.Get<ImageControl>("Image1")->SetPicture(LoadPicture(
        PathText(state_.AppPath.Path("\\graphics\\high\\graphic_caption3.vx")), "graphic_caption3"));
    // Needs the picture set above, since the bar's place is worked out from the picture's size.
    PlaceLoadingBar();
    WidenLoadingBar(kLoadingBarStep);
    return true;
}

void LoadingFrm::Form_Activate() {
    if (auto* label = controls_.Get<VarnLabel>("Label11")) ShowTableText(state_.TextTables, *label, 41, 3);
    if (auto* label = controls_.Get<VarnLabel>("Label1")) ShowTableText(state_.TextTables, *label, 42, 3);
    update();
}

void LoadingFrm::resizeEvent(QResizeEvent* event) {
    GameWindow::resizeEvent(event);
    PlaceLoadingBar();
}

// Centres the picture and hangs the bar on it, keeping the fill's current width so that a resize
// loses no progress. With an 800 x 600 picture in a 1920 x 1080 window, the picture stands at
// (560, 240), the fill at (570, 360) and the frame one pixel outside it at (569, 359).
void LoadingFrm::PlaceLoadingBar() {
    auto* image = controls_.Get<ImageControl>("Image1");
    auto* fill = controls_.Get<ShapeControl>("Shape1");
    auto* frame = controls_.Get<ShapeControl>("Shape2");
    if (image == nullptr || fill == nullptr || frame == nullptr) return;
    const QSizeF picture = image->Picture().size();
    const QPointF at(width() / 2.0 - picture.width() / 2, height() / 2.0 - picture.height() / 2);
    PlaceControl(*image, QRectF(at, picture));
    const QRectF bar(at + QPointF(10, 120), ExactGeometry(*fill).size());
    PlaceControl(*fill, bar);
    PlaceControl(*frame,
                 QRectF(bar.topLeft() - QPointF(1, 1), QSizeF(kLoadingBarFrameWidth, bar.height() + 2)));
}

// The left edge stays put: the fill goes from 10 to 20 pixels in Form_Load and to 30 on the
// timer's tick.
void LoadingFrm::WidenLoadingBar(int pixels) {
    auto* fill = controls_.Get<ShapeControl>("Shape1");
    if (fill == nullptr) return;
    const QRectF bar = ExactGeometry(*fill);
    PlaceControl(*fill, QRectF(bar.topLeft(), QSizeF(bar.width() + pixels, bar.height())));
}

void LoadingFrm::LoadingTimer_Timer() {
    // Stopped before anything else, so the set-up is started once even if it lets further events
    // through.
    host_.LoadingTimer().SetEnabled(false);
    WidenLoadingBar(kLoadingBarStep);
    host_.SetUpNewStage();
}

bool LoadingFrm::Unload() {
    const GateDecision gate = RunStageUnlockGate(state_.AppPath, state_.StageNumber);
    // A refused gate leaves the window and its picture in place while the message shows.
    if (!gate.Pass) return End(QString::fromStdString(gate.Message));
    hide();
    // The screen never shows again: its picture and its window's drawing buffer (as large as the screen)
    // are given back before the map's first screen is drawn.
    controls_.Get<ImageControl>("Image1")->SetPicture(QImage());
    // Frees only the native window; the LoadingFrm object and its controls live on.
    destroy();
    return true;
}

} // namespace thornmere
