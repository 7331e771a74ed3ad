/*
 * Shows the state of the realm in one painted window and leads from it to other dialogs. The
 * constructor fixes the order: Form_Load builds the controls from Rows and fills the lasting
 * captions, then Form_Activate and the mouse handlers are connected, since they look controls up
 * by name. An activation rewrites titles, leader and army names, while lights and bars are drawn
 * once into the window's own image. Hovering blends one highlight at a time into the Picture1
 * panel, tracked by HighlightShown. Clicks store a selection in the shared state or call the host,
 * and OK stops the candle and closes.
 */
#include "realm/RealmFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "ControlEvents.h"
#include "HoverFlag.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/EconomyParts.h"
#include "realm/RealmOverview.h"
#include "realm/RealmOverviewHost.h"
#include "scenario/StageData.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace thornmere {

namespace {

using K = ControlKind;

// The monuments in `MonumentOwner` order: image, flag label, name (table 4), description (table 1).
struct Monument {
    std::string_view image;
    std::string_view flag;
    int16_t name;
    int16_t description;
};
// The position is the key: Form_Load gives flag i the i-th entry of the marks' Monuments, so the
// fourth entry belongs to Image16 and not to Image14. Sorting the rows by picture number would put
// flags under the wrong monuments.
constexpr std::array<Monument, 10> kMonuments = {{
    {"Image11", "DolmenLbl", 91, 34},
    {"Image12", "ADolmenLbl", 92, 35},
    {"Image13", "CrossLbl", 93, 36},
    {"Image16", "ChapelLbl", 94, 37},
    {"Image17", "GChapelLbl", 95, 38},
    {"Image19", "HutLbl", 96, 39},
    {"Image14", "ObeliskLbl", 97, 40},
    {"Image15", "StatueLbl", 98, 41},
    {"Image18", "TavernLbl", 99, 42},
    {"Image20", "HBattlefieldLbl", 100, 43},
}};

// The 810 x 609 pixel window; positions in pixels. The marks of the first column stand beside their own
// site's shortcut (quarry in the second row, mine in the third).
constexpr ControlRow Rows[] = {
    PixelRow("Picture1", K::PictureBox, 15, 40, 215, 440),
    PixelRow("Image2", K::Image, 10, 20, 32, 32, "Picture1"),
    PixelRow("Image3", K::Image, 80, 20, 32, 32, "Picture1"),
    PixelRow("Image1", K::Image, 150, 20, 32, 32, "Picture1"),
    PixelRow("Image4", K::Image, 10, 65, 32, 32, "Picture1"),
    PixelRow("Image5", K::Image, 80, 65, 32, 32, "Picture1"),
    PixelRow("Image6", K::Image, 150, 65, 32, 32, "Picture1"),
    PixelRow("Image7", K::Image, 10, 110, 32, 32, "Picture1"),
    PixelRow("Image8", K::Image, 80, 110, 32, 32, "Picture1"),
    PixelRow("Image9", K::Image, 150, 110, 32, 32, "Picture1"),
    PixelRow("WoodCutterLbl", K::VarnLabel, 44, 28, 30, 18, "Picture1"),
    PixelRow("StoneCutterLbl", K::VarnLabel, 44, 73, 30, 18, "Picture1"),
    PixelRow("OreCutterLbl", K::VarnLabel, 44, 118, 30, 18, "Picture1"),
    PixelRow("PlainFieldLbl", K::VarnLabel, 114, 28, 30, 18, "Picture1"),
    PixelRow("CattleFieldLbl", K::VarnLabel, 114, 73, 30, 18, "Picture1"),
    PixelRow("CropsFieldLbl", K::VarnLabel, 114, 118, 30, 18, "Picture1"),
    PixelRow("AssassinLbl", K::VarnLabel, 184, 28, 28, 18, "Picture1"),
    PixelRow("ScoutLbl", K::VarnLabel, 184, 73, 28, 18, "Picture1"),
    PixelRow("GuardLbl", K::VarnLabel, 184, 118, 28, 18, "Picture1"),
    PixelRow("ArmyNameLbl1", K::VarnLabel, 50, 172, 150, 20, "Picture1"),
    PixelRow("ArmyNameLbl2", K::VarnLabel, 50, 222, 150, 20, "Picture1"),
    PixelRow("ArmyNameLbl3", K::VarnLabel, 50, 272, 150, 20, "Picture1"),
    PixelRow("ArmyLbl1", K::Image, 5, 160, 200, 43, "Picture1"),
    PixelRow("ArmyLbl2", K::Image, 5, 210, 200, 43, "Picture1"),
    PixelRow("ArmyLbl3", K::Image, 5, 260, 200, 43, "Picture1"),
    PixelRow("VARN_Label1", K::VarnLabel, 10, 318, 190, 22, "Picture1"),
    PixelRow("VARN_Label2", K::VarnLabel, 40, 350, 160, 20, "Picture1"),
    PixelRow("VARN_Label3", K::VarnLabel, 40, 378, 160, 20, "Picture1", false),
    PixelRow("VARN_Label4", K::VarnLabel, 40, 406, 160, 20, "Picture1", false),
    PixelRow("Label2", K::Image, 5, 347, 200, 25, "Picture1"),
    PixelRow("Label3", K::Image, 5, 375, 200, 25, "Picture1", false),
    PixelRow("Label4", K::Image, 5, 403, 200, 25, "Picture1", false),
    PixelRow("FrmTitleLbl", K::VarnLabel, 260, 12, 420, 28),
    PixelRow("Image11", K::Image, 270, 60, 48, 48),
    PixelRow("Image12", K::Image, 370, 60, 48, 48),
    PixelRow("Image13", K::Image, 470, 60, 48, 48),
    PixelRow("Image14", K::Image, 570, 60, 48, 48),
    PixelRow("Image15", K::Image, 670, 60, 48, 48),
    PixelRow("Image16", K::Image, 270, 150, 48, 48),
    PixelRow("Image17", K::Image, 370, 150, 48, 48),
    PixelRow("Image18", K::Image, 470, 150, 48, 48),
    PixelRow("Image19", K::Image, 570, 150, 48, 48),
    PixelRow("Image20", K::Image, 670, 150, 48, 48),
    PixelRow("DolmenLbl", K::VarnLabel, 284, 110, 20, 18),
    PixelRow("ADolmenLbl", K::VarnLabel, 384, 110, 20, 18),
    PixelRow("CrossLbl", K::VarnLabel, 484, 110, 20, 18),
    PixelRow("ObeliskLbl", K::VarnLabel, 584, 110, 20, 18),
    PixelRow("StatueLbl", K::VarnLabel, 684, 110, 20, 18),
    PixelRow("ChapelLbl", K::VarnLabel, 284, 200, 20, 18),
    PixelRow("GChapelLbl", K::VarnLabel, 384, 200, 20, 18),
    PixelRow("TavernLbl", K::VarnLabel, 484, 200, 20, 18),
    PixelRow("HutLbl", K::VarnLabel, 584, 200, 20, 18),
    PixelRow("HBattlefieldLbl", K::VarnLabel, 684, 200, 20, 18),
    PixelRow("FrmTitleLbl2", K::VarnLabel, 390, 250, 300, 22),
    PixelRow("Helper4", K::VarnLabel, 260, 540, 480, 20),
    PixelRow("Helper3", K::VarnLabel, 260, 562, 480, 36),
    PixelRow("CandleAnimSprite", K::Image, 760, 12, 32, 64),
    PixelRow("OkAniBtn", K::AniPushButton, 770, 575, 23, 23),
};

// The 810 x 609 window at 12 units to the pixel: 810 * 12 = 9720 and 609 * 12 = 7308.
constexpr QSizeF kDesign{9720, 7308};
constexpr QRect kSelectorCell{0, 77, 30, 30};
constexpr int kSelectorAlpha = 50;
// The second of the host's three candle timers; Form_Load starts it and OkAniBtn_Click stops it.
constexpr int kCandleTimer = 2;
constexpr QColor kRed{255, 0, 0};
// Also serves as a mark: DrawLightsAndBars leaves fillColour_ at green, which Form_Activate reads
// as already drawn.
constexpr QColor kGreen{0, 255, 0};

constexpr std::array<std::string_view, 3> kArmyRows{"ArmyLbl1", "ArmyLbl2", "ArmyLbl3"};
constexpr std::array<std::string_view, 3> kArmyNames{"ArmyNameLbl1", "ArmyNameLbl2", "ArmyNameLbl3"};
constexpr std::array<std::string_view, 3> kLeaderRows{"Label2", "Label3", "Label4"};

} // namespace

RealmFrm::RealmFrm(GameState& state, RealmOverviewHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("RealmFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent could not
    // clear the hover texts.
    setMouseTracking(true);
    NudgeAtEveryShowing(*this, state_);
    Form_Load();
    // Connected after Form_Load, because the handler writes to labels that can be found only once
    // controls_ is filled.
    connect(this, &GameWindow::Activated, this, &RealmFrm::Form_Activate);
    WireControls();
}

RealmFrm::~RealmFrm() = default;

// The name has to be one from Rows, as the result of the lookup is dereferenced at once. Label
// further needs that row to be a VarnLabel.
QWidget& RealmFrm::Control(std::string_view name) const {
    return *controls_.Find(name);
}

VarnLabel& RealmFrm::Label(std::string_view name) const {
    return *controls_.Get<VarnLabel>(name);
}

void RealmFrm::Form_Load() {
    if (state_.GameOptions.MapAnimations.isSet()) host_.SetCandleTimer(kCandleTimer, true);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    GrowContainersWithForm(controls_, Rows, state_);
    // The covert units' levels and the guards are Bytes; the fields' counters count to 10.
    const int ppi = FormPixelsPerInch(state_);
    for (const char* level : {"AssassinLbl", "GuardLbl"}) FitNumberLabel(Label(level), "255", ppi);
    for (const char* fields : {"PlainFieldLbl", "CattleFieldLbl", "CropsFieldLbl"})
        FitNumberLabel(Label(fields), "10", ppi);
    // This picture and the panel's are requested at the present size of their surfaces, so they
    // follow BuildDialog and the growing of the containers.
    Surface().SetPicture(GraphicsPicture(state_, "graphic_realm.vx", size()));
    auto* panel = controls_.Get<PictureBox>("Picture1");
    panel->SetPicture(
        PicturePack(state_.AppPath).Load(state_.DisplaySettings.ColorBits, "realmres", panel->size()));

    // Read once per window, so the marks keep the values of the opening even when a dialog opened
    // from here changes the state behind them.
    const RealmMarks marks = RealmMarksFor(state_);
    const auto caption = [this](std::string_view label, const std::string& text) {
        Label(label).SetCaption(QString::fromStdString(text));
    };
    caption("WoodCutterLbl", marks.WoodCutterLbl);
    caption("StoneCutterLbl", marks.StoneCutterLbl);
    caption("OreCutterLbl", marks.OreCutterLbl);
    const std::array<std::string, 3> fields = host_.FieldCounters();
    caption("PlainFieldLbl", fields[0]);
    caption("CattleFieldLbl", fields[1]);
    caption("CropsFieldLbl", fields[2]);
    caption("AssassinLbl", marks.AssassinLbl);
    caption("ScoutLbl", marks.ScoutLbl);
    caption("GuardLbl", marks.GuardLbl);
    for (size_t i = 0; i < kMonuments.size(); ++i) caption(kMonuments[i].flag, marks.Monuments[i]);
    if (!host_.StageRules().Overview.CovertUnits)
        for (const char* shortcut : {"Image1", "Image6", "Image9"}) Control(shortcut).setEnabled(false);
    Control("Image3").setEnabled(false); // the empty fields have no dialog
}

void RealmFrm::Form_Activate() {
    Label("Helper3").Clear();
    Label("Helper4").Clear();
    ShowText(state_, Label("FrmTitleLbl"), 3, 68);
    ShowText(state_, Label("FrmTitleLbl2"), 3, 69);
    ShowText(state_, Label("VARN_Label1"), 3, 70);
    ShowText(state_, Label("VARN_Label2"), 5, 9);

    // Shown rows stay shown while the window is open.
    const LeaderRows leaders = LeaderRowsFor(state_, host_.StageRules().Overview);
    const auto showLeader = [this](const LeaderRow& row, std::string_view label, std::string_view area) {
        if (!row.Shown) return;
        ShowText(state_, Label(label), row.Caption.Kind, row.Caption.Entry);
        Control(label).show();
        Control(area).show();
    };
    // Both rival rows start hidden in Rows, so until LeaderRowsFor marks one as shown it has
    // neither a caption nor an area to click.
    showLeader(leaders.Rival1, "VARN_Label3", "Label3");
    showLeader(leaders.Rival2, "VARN_Label4", "Label4");
    update();

    const std::array<TableText, 3> armies = ArmyRowNames(state_);
    for (size_t i = 0; i < armies.size(); ++i) {
        // Only the name is hidden; the ArmyLbl area stays, which is why its click handler asks
        // whether the army exists.
        if (armies[i].Empty())
            Control(kArmyNames[i]).hide();
        else
            ShowText(state_, Label(kArmyNames[i]), armies[i].Kind, armies[i].Entry);
    }
    // The drawing stays in the window's image, so one pass is enough. A second would start the red
    // lights from the drawingOffset_ left by the first and put them in the wrong place.
    if (fillColour_ != kGreen) DrawLightsAndBars();
}

// Paints nine red lights first and then green ones over them where RealmLights says true, so a
// false entry simply leaves the red light showing.
void RealmFrm::DrawLightsAndBars() {
    QImage& image = Surface().Image();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto light = [&painter](int y) {
        painter.drawEllipse(QPoint(kLightX, y), kLightDiameter / 2, kLightDiameter / 2);
    };
    painter.setPen(Qt::black);
    fillColour_ = kRed;
    painter.setBrush(fillColour_);
    // The step is added before drawing here but after drawing in the green loop, which therefore
    // starts at one step. With drawingOffset_ at 0 on entry, both loops put their first light at
    // kLightTop + kLightStep.
    for (int k = 1; k <= 9; ++k) {
        drawingOffset_ = static_cast<int16_t>(drawingOffset_ + kLightStep);
        light(drawingOffset_ + kLightTop);
    }
    fillColour_ = kGreen;
    painter.setBrush(fillColour_);
    drawingOffset_ = kLightStep;
    for (const bool green : RealmLights(state_)) {
        if (green) light(drawingOffset_ + kLightTop);
        drawingOffset_ = static_cast<int16_t>(drawingOffset_ + kLightStep);
    }

    // Each bar is two lines of equal length: a black one as shadow, then the coloured one a pixel
    // higher. The flat cap keeps the drawn length at bar.Length; Qt's default square cap would add
    // half the pen width at each end.
    for (const RealmBar& bar : RealmBars(state_)) {
        painter.setPen(QPen(Qt::black, kBarWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(kBarShadowX, bar.Y, kBarShadowX + bar.Length, bar.Y);
        painter.setPen(QPen(bar.Current ? kGreen : kRed, kBarWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(kBarX, bar.Y - 1, kBarX + bar.Length, bar.Y - 1);
    }
    update();
}

// Attaches the handlers by control name through three small helpers. The lambdas copy their loop
// variable, because they run long after the loop has ended.
void RealmFrm::WireControls() {
    const auto onClick = [this](std::string_view name, std::function<void()> action) {
        connect(ControlEvents::Of(controls_.Find(name)), &ControlEvents::Click, this, std::move(action));
    };
    const auto onMove = [this](std::string_view name, std::function<void()> action) {
        connect(ControlEvents::Of(controls_.Find(name)), &ControlEvents::MouseMove, this, std::move(action));
    };
    const auto pressSound = [this](std::string_view name) {
        connect(ControlEvents::Of(controls_.Find(name)), &ControlEvents::MouseDown, this, [this] {
            if (state_.SoundAvailable.isSet()) host_.PlayClickSound();
        });
    };

    struct Site {
        std::string_view image;
        WorkSite site;
    };
    for (const Site site :
         {Site{"Image2", WorkSite::Wood}, Site{"Image4", WorkSite::Stone}, Site{"Image7", WorkSite::Ore}})
        onClick(site.image, [this, site] { host_.SiteClick(site.site); });
    onClick("Image5", [this] {
        host_.PlayChannelSound(4, "cattle01.wav");
        host_.ShowDialog(DialogType::CattleFrm);
    });
    onClick("Image8", [this] {
        host_.PlayChannelSound(4, "crops01.wav");
        host_.ShowDialog(DialogType::CropsFrm);
    });
    struct Covert {
        std::string_view image;
        CovertPage page;
    };
    for (const Covert covert : {Covert{"Image1", CovertPage::Assassin}, Covert{"Image6", CovertPage::Scout},
                                Covert{"Image9", CovertPage::Guard}})
        onClick(covert.image, [this, covert] {
            host_.PlayChannelSound(4, "specialunits01.wav");
            host_.ShowCovertPage(covert.page);
        });
    for (size_t i = 0; i < kArmyRows.size(); ++i) {
        pressSound(kArmyRows[i]);
        onClick(kArmyRows[i], [this, i] {
            // Built at the click and not when wired, so it tells which armies exist now; the array
            // makes three separate fields reachable by index. For a row without an army the click
            // changes nothing.
            const Bool16 exists[] = {state_.ArmyExists1, state_.ArmyExists2, state_.ArmyExists3};
            if (!exists[i].isSet()) return;
            host_.HideMarkers();
            // Armies count from 1, so the second row stores 2, and the choice is in the state
            // before the dialog opens.
            state_.SelectedArmy = static_cast<uint8_t>(i + 1);
            host_.ShowDialog(DialogType::ArmyCampFrm);
        });
        // Repeats the ArmyLbl places from Rows in Picture1's coordinates: i = 2 gives y = 160 +
        // 100 = 260. Moving those rows means changing this formula too, and likewise the one for
        // the leader rows, which gives 347, 375 and 403.
        onMove(kArmyRows[i], [this, i] { Highlight(QRect(5, 160 + 50 * static_cast<int>(i), 200, 43)); });
    }
    for (size_t i = 0; i < kLeaderRows.size(); ++i) {
        pressSound(kLeaderRows[i]);
        onClick(kLeaderRows[i], [this, i] {
            state_.LeaderSelector = static_cast<uint8_t>(i + 1);
            host_.ShowDialog(DialogType::LeaderFrm);
        });
        onMove(kLeaderRows[i], [this, i] { Highlight(QRect(5, 347 + 28 * static_cast<int>(i), 200, 25)); });
    }
    for (const char* shortcut :
         {"Image1", "Image2", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9"})
        onMove(shortcut, [this, shortcut] {
            if (Control(shortcut).isEnabled()) Highlight(Control(shortcut).geometry());
        });
    // The bare panel between two areas: clearing here lets the next area be drawn, as Highlight
    // does nothing while one is shown.
    onMove("Picture1", [this] {
        if (HighlightShown.isSet()) ClearHighlight();
    });
    for (const Monument& monument : kMonuments)
        onMove(monument.image, [this, monument] {
            ShowText(state_, Label("Helper4"), 4, monument.name);
            ShowText(state_, Label("Helper3"), 1, monument.description);
        });
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] {
        if (state_.SoundAvailable.isSet()) host_.PlayClickSound();
    });
    connect(ok, &AniPushButton::Click, this, &RealmFrm::OkAniBtn_Click);
}

// Handles moves over the window's bare ground, such as when the pointer leaves a monument. The
// highlight is cleared here too, for a pointer that left the panel without crossing a bare part of
// it.
void RealmFrm::mouseMoveEvent(QMouseEvent* event) {
    Label("Helper3").Clear();
    Label("Helper4").Clear();
    if (HighlightShown.isSet()) ClearHighlight();
    GameWindow::mouseMoveEvent(event);
}

// The blend changes the panel's image itself, so the flag keeps a stream of mouse moves from
// blending the same area over and over. It is set even when the host has no selector picture; then
// nothing is drawn and ClearHighlight resets it as usual.
void RealmFrm::Highlight(QRect area) {
    if (HighlightShown.isSet()) return;
    HighlightShown = Bool16::True();
    auto* panel = controls_.Get<PictureBox>("Picture1");
    const QImage selectors = host_.HostPicture("AlphaSelectors");
    if (!selectors.isNull())
        AlphaBlend(panel->Surface().Image(), area, selectors, kSelectorCell, kSelectorAlpha);
    panel->update();
}

// Cls works on the whole panel, so the highlighted area need not be remembered. Lights and bars
// are untouched, being drawn in the window's image.
void RealmFrm::ClearHighlight() {
    HighlightShown = Bool16::False();
    controls_.Get<PictureBox>("Picture1")->Cls();
}

// Stops the timer under the same option that started it and ends the dialog with result 0. Setting
// drawingOffset_ to 0 restores the value from which the red lights are counted.
void RealmFrm::OkAniBtn_Click() {
    state_.DialogAnimCell = 0;
    drawingOffset_ = 0;
    if (state_.GameOptions.MapAnimations.isSet()) host_.SetCandleTimer(kCandleTimer, false);
    done(0);
}

ImageControl* RealmFrm::AnimationSprite() const {
    return controls_.Get<ImageControl>("CandleAnimSprite");
}

} // namespace thornmere
