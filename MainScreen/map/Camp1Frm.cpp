// The map window: its load, and its activation with the status bar.

#include "map/Camp1Frm.h"

#include "Blitting.h"
#include "FormScaling.h"
#include "GameCursor.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "SoundRoutines.h"
#include "VarnControls.h"
#include "art/MapSiteArt.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "core/TextWriters.h"
#include "core/TutorialHooks.h"
#include "map/AnimFrm.h"
#include "map/ArmyMoves.h"
#include "map/MapSitesWiring.h"
#include "map/MapStatus.h"
#include "map/MapViews.h"
#include "map/TutorialPanel.h"
#include "scenario/Scenario.h"
#include "turn/EndTurnFrm.h"
#include "turn/SeasonAndClamp.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>

#include <array>
#include <string>

namespace thornmere {

namespace {

// The load's pictures of the game folder: the two bars and the stage's map.
constexpr std::string_view kTopBarPicture = "menutopres";
constexpr std::string_view kBottomBarPicture = "menubottomres";
constexpr std::string_view kMapPicture = "mapres";
// The frame round the field legend's panel in the top bar's picture, in pixels.
constexpr int kLegendFrame = 4;
// The picture host's picture the load reads whole: the go-to panel's box.
constexpr std::array<std::string_view, 1> kHostPicturesOfTheLoad = {"BoxSmallRes"};
// The piece of the picture strip that the go-to panel shows.
constexpr QRect kGoToPiece(0, 681, 182, 67);
constexpr std::array<std::pair<std::string_view, QRect>, 1> kHostPartsOfTheLoad = {
    {{"Picture5", kGoToPiece}}};

} // namespace

Camp1Frm::Camp1Frm(GameState& state, Scenario& scenario, TutorialHooks& tutorial, MapDialogs& dialogs,
                   TimerFrm& timers, const ResourceFrm* resources, QWidget* parent)
    : GameWindow(parent), state_(state), scenario_(scenario), tutorial_(tutorial), dialogs_(dialogs),
      timers_(timers), resources_(resources), exitProgram_([] { QCoreApplication::quit(); }) {
    setWindowTitle(QStringLiteral("Thornmere"));
    setWindowFlag(Qt::FramelessWindowHint);
    // The map is the game's screen of the chosen resolution, in the middle of the desktop; the dialogs open
    // over it.
    SetPlacement(WindowPlacement::CentredOnDesktop);
    SetGameScreenWindow(this);
    Surface().SetBackColor(Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    BuildWindow();
    views_ = std::make_unique<MapViews>(*this);
    endTurnFrm_ = std::make_unique<EndTurnFrm>(state_, *this, timers_.BattleFadeTimer);
    timers_.SetHost(this);
    connect(&timers_.MapTimer, &GameTimer::Tick, this, &Camp1Frm::MapTimer_Timer);
    connect(&timers_.CheatTimer, &GameTimer::Tick, this, &Camp1Frm::CheatTimer_Timer);
    connect(this, &GameWindow::Activated, this, &Camp1Frm::Form_Activate);
    connect(this, &GameWindow::Deactivated, this, [this] { state_.ScrollDirection = 0; });
    WireBars();
    WireScrolling();
    sites_ = new MapSiteHandlers(*this, state_, scenario_, tutorial_, dialogs_, timers_);
    moves_ = new ArmyMoves(*this, state_, scenario_, tutorial_, dialogs_, timers_);
}

AnimFrm& Camp1Frm::Anim() {
    if (!anim_) {
        anim_ = std::make_unique<AnimFrm>(
            state_,
            [this](std::string_view name, const QImage& frame) {
                if (ImageControl* image = views_->Object(std::string(name), false)) image->SetPicture(frame);
            },
            [this](std::string_view name) {
                ImageControl* image = views_->Object(std::string(name), false);
                return image ? image->geometry() : QRect();
            },
            [this](std::string_view name, QPoint at) {
                if (ImageControl* image = views_->Object(std::string(name), false)) image->move(at);
            },
            [this] { return Box("MapSurface").size(); });
    }
    return *anim_;
}

void Camp1Frm::UnloadAnim() {
    anim_.reset();
}

Camp1Frm::~Camp1Frm() {
    timers_.SetHost(nullptr);
    GameCursor::Program().SetVisible(true);
}

PictureBox& Camp1Frm::Box(const char* name) const {
    return *controls_.Get<PictureBox>(name);
}

VarnLabel& Camp1Frm::Label(const char* name) const {
    return *controls_.Get<VarnLabel>(name);
}

void Camp1Frm::SetTableText(VarnLabel& label, uint8_t kind, int16_t entry) {
    ShowTableText(state_.TextTables, label, entry, kind);
}

void Camp1Frm::PlaySound(int channel, std::string_view file) {
    if (SoundChannel* c = timers_.Channels.EnvChanel(channel))
        thornmere::PlayChannelSound(*c, channel, file, state_.AppPath, state_.SoundAvailable.isSet());
}

void Camp1Frm::ReadOptions() {
    const GameOptions options = ReadGameOptions(state_.AppPath);
    state_.GameOptions = options;
}

std::vector<QString> Camp1Frm::PictureFiles(const GameFolder& appPath, const std::string& graphicsFolder,
                                            uint8_t colorBits, int stage) {
    const PicturePack bars(appPath);
    std::vector<QString> files = {
        QFile::decodeName(bars.FileOf(colorBits, kTopBarPicture).c_str()),
        QFile::decodeName(bars.FileOf(colorBits, kBottomBarPicture).c_str()),
        QFile::decodeName(PicturePack::ForStageMap(appPath, stage).FileOf(colorBits, kMapPicture).c_str())};
    for (QString& file :
         ResourceFrm::PictureFiles(appPath, graphicsFolder, colorBits, kHostPicturesOfTheLoad))
        files.push_back(std::move(file));
    return files;
}

std::vector<PicturePart> Camp1Frm::PictureParts(const GameFolder& appPath, const std::string& graphicsFolder,
                                                uint8_t colorBits) {
    return ResourceFrm::PictureParts(appPath, graphicsFolder, colorBits, kHostPartsOfTheLoad);
}

TutorialPanelView& Camp1Frm::TutorialPanel() {
    if (tutorialPanel_ == nullptr) tutorialPanel_ = new thornmere::TutorialPanel(*this, state_, resources_);
    return *tutorialPanel_;
}

void Camp1Frm::Form_Load() {
    scenario_.MapForm_Load(state_, *this, tutorial_);
    loaded_ = true; // also when the stage's load replaced the shared one
}

void Camp1Frm::SharedLoad() {
    if (state_.ScaleForms.isSet()) ScaleForm(*this);
    GameCursor::Program().Configure(state_.AppPath, state_.DisplaySettings.SystemCursor.isSet());
    ReadOptions();

    const uint8_t colorBits = state_.DisplaySettings.ColorBits;
    const PicturePack bars(state_.AppPath);
    Box("MenuTop").SetAutoSize(true);
    Box("MenuTop").SetPicture(resources_
                                  ? resources_->DataControl3().Load(colorBits, kTopBarPicture, {1280, 128})
                                  : bars.Load(colorBits, kTopBarPicture, {1280, 128}));
    Box("MenuBottom").SetAutoSize(true);
    Box("MenuBottom")
        .SetPicture(resources_ ? resources_->DataControl3().Load(colorBits, kBottomBarPicture, {1280, 32})
                               : bars.Load(colorBits, kBottomBarPicture, {1280, 32}));
    Box("MapSurface").SetAutoSize(true);
    Box("MapSurface")
        .SetPicture(PicturePack::ForStageMap(state_.AppPath, state_.StageNumber)
                        .Load(colorBits, kMapPicture, {1680, 1320}));
    SwitchMusic(timers_.Channels, state_.GameOptions.MusicOn.isTrue(), state_.GameOptions.MusicVolume,
                state_.GameOptions.SoundVolume, state_.SoundAvailable.isSet());

    const ScreenSize screen = ScreenSizeFor(state_.DisplaySettings.Resolution);
    resize(screen.Width, screen.Height);
    show();
    setFocus();

    PictureBox& goTo = Box("GoToPic");
    QImage panel =
        resources_ ? resources_->Picture("BoxSmallRes") : PlaceholderPicture("BoxSmallRes", {250, 119});
    if (resources_)
        TransparentCopy(panel, QRect(16, 42, 182, 67), resources_->PartNotKept("Picture5", kGoToPiece),
                        QRect(QPoint(), kGoToPiece.size()));
    // The panel takes its picture's size: a picture box keeps its designed size when the form is scaled, and
    // at 96 pixels per inch that size would cut off the panel's buttons.
    goTo.SetAutoSize(true);
    goTo.SetPicture(panel);
    goTo.move(515, 800);
    ApplyLayout();
    // The war warning's banner is the map's own picture, drawn at the size the bar gives it.
    if (auto* warning = controls_.Get<ImageControl>("WarwarningImg"))
        warning->SetPicture(MapSiteArt("WarwarningImg", warning->size()));
    // The field legend has no picture of its own in the folder: it shows the part of the bar it covers, and
    // the bar keeps only the panel's ground there, so that the legend hidden leaves the info lines an empty
    // panel instead of the legend under them. It shows the panel as the bar's picture draws it and takes that
    // picture's size: a picture box keeps its designed size when the form is scaled, and at 96 pixels per
    // inch that size would cut off the legend's last use.
    PictureBox& legend = Box("SmallMenu");
    QImage topBar = Box("MenuTop").Picture();
    legend.SetAutoSize(true);
    legend.SetPicture(topBar.copy(DesignPixels("SmallMenu")));
    const QRect ground =
        DesignPixels("SmallMenu").adjusted(kLegendFrame, kLegendFrame, -kLegendFrame, -kLegendFrame);
    if (topBar.rect().contains(ground)) {
        QPainter painter(&topBar);
        painter.fillRect(ground, topBar.pixelColor(ground.topLeft()));
        painter.end();
        Box("MenuTop").SetPicture(topBar);
    }
    // The bars' shapes follow their pictures' opaque parts.
    for (const char* bar : {"MenuBottom", "MenuTop"}) {
        const QRegion region = MakeWindowRegion(Box(bar).Picture());
        if (!region.isEmpty()) Box(bar).setMask(region);
    }
    // The top-bar buttons the stage's form offers disabled: a click on one does nothing, its key still works.
    for (const std::string_view button : WithheldIn(scenario_.Data(), "MenuTop")) {
        if (QWidget* control = controls_.Find(button)) {
            // Drawn on the bar, the button shows the bar's drawing of it greyed, so that it does not look
            // live.
            if (auto* image = qobject_cast<ImageControl*>(control)) image->SetGreyedWhenDisabled(true);
            control->setEnabled(false);
        }
    }
    loaded_ = true;
}

void Camp1Frm::Form_Activate() {
    if (!loaded_) return;
    scenario_.MapForm_Activate(state_, *this, tutorial_);
    update();
}

void Camp1Frm::ShowRestoredStart() {
    for (const MapLabel label : kShortageLabels) views_->SetLabelColour(label, kBarTextColour);
    Form_Activate();
}

void Camp1Frm::SharedActivate() {
    if (const int16_t county = scenario_.Data().CountyName; county != 0)
        SetTableText(Label("CountyNameLbl"), 5, county);
    SetTableText(Label("VARN_Label1"), 3, 16);

    const StatusBarRefresh status = RefreshStatusBar(state_);
    for (int i = 0; i < kStatusBarLabelCount; ++i)
        Label(MapLabelName(static_cast<MapLabel>(i)).data())
            .SetCaption(QString::fromStdString(status.Captions[static_cast<size_t>(i)]));
    if (status.ClearBuild) {
        Label("BuildLbl").SetCaption({});
        Label("SeassonLbl").SetCaption({});
    } else if (status.BuildName) {
        SetTableText(Label("BuildLbl"), status.BuildName->Kind, status.BuildName->Entry);
        Label("SeassonLbl").SetCaption(QString::fromStdString(*status.TurnsLeft));
    }
    if (status.ClearBlacksmith) {
        Label("BlacksmithLbl").SetCaption({});
        Label("ProduceWeaponLbl").SetCaption({});
    }
    if (state_.GameOptions.MapAnimations.isTrue()) scenario_.SetMapAnimations(*views_, Bool16::True());
    if (!state_.GameOptions.ShowTooltips.isTrue()) Box("TooltipFrame").hide();
}

} // namespace thornmere
