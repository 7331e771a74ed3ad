/*
 * Runs the modal building catalogue: it shows the ten building buttons, ticks off finished
 * buildings, points at the one under construction, and places or cancels an order. The constructor
 * creates the controls through Form_Load and then connects them, while each activation runs
 * Form_Activate, which writes what depends on the game state. Mouse events on the building buttons
 * come in through eventFilter; a click goes on to BuildingBtn_Click, and the number stored there
 * in selectedBuilding_ is what OkAniBtn_Click orders. SelectBuilding, OrderConstruction and
 * CancelConstruction decide on and carry out the building itself, and the tutorial joins in
 * through its gates.
 */
#include "economy/BuildFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "ControlEvents.h"
#include "HoverFlag.h"
#include "PictureClip.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "art/HostArt.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "economy/Construction.h"
#include "economy/EconomyGates.h"
#include "economy/EconomyHost.h"
#include "economy/EconomyParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace thornmere {

namespace {

using K = ControlKind;

// Places and sizes are in the units of kDesign, not in pixels. The names are the keys for the
// later lookups in controls_, so a building button's name has to equal
// CatalogueBuilding(number).Button, or BuildingButton cannot find it. Label3, ArrowImg, tutLbl and
// TutArrow start hidden and wait for a construction or a tutorial step.
constexpr ControlRow Rows[] = {
    {.name = "BlacksmithBtn", .kind = K::Image, .left = 336, .top = 6204, .width = 552, .height = 312},
    {.name = "BaracksBtn", .kind = K::Image, .left = 1128, .top = 6204, .width = 552, .height = 312},
    {.name = "StablesBtn", .kind = K::Image, .left = 1932, .top = 6204, .width = 552, .height = 312},
    {.name = "MarketBtn", .kind = K::Image, .left = 2724, .top = 6204, .width = 552, .height = 312},
    {.name = "ThievesBtn", .kind = K::Image, .left = 3540, .top = 6204, .width = 552, .height = 312},
    {.name = "KeepBtn", .kind = K::Image, .left = 312, .top = 6804, .width = 552, .height = 312},
    {.name = "BailyBtn", .kind = K::Image, .left = 1128, .top = 6804, .width = 552, .height = 312},
    {.name = "FortBtn", .kind = K::Image, .left = 1932, .top = 6804, .width = 552, .height = 312},
    {.name = "BunkerBtn", .kind = K::Image, .left = 2724, .top = 6804, .width = 552, .height = 312},
    {.name = "CastleBtn", .kind = K::Image, .left = 3540, .top = 6804, .width = 552, .height = 312},
    {.name = "Helper", .kind = K::VarnLabel, .left = 3108, .top = 4572, .width = 4032, .height = 1320},
    {.name = "BuildingLbl", .kind = K::VarnLabel, .left = 480, .top = 4728, .width = 2508, .height = 324},
    {.name = "VARN_Label1", .kind = K::VarnLabel, .left = 852, .top = 5124, .width = 600, .height = 324},
    {.name = "GoldLbl", .kind = K::VarnLabel, .left = 5280, .top = 6936, .width = 720, .height = 300},
    {.name = "WoodLbl", .kind = K::VarnLabel, .left = 6636, .top = 6936, .width = 720, .height = 300},
    {.name = "StoneLbl", .kind = K::VarnLabel, .left = 8040, .top = 6936, .width = 720, .height = 300},
    {.name = "FrmTitleLbl", .kind = K::VarnLabel, .left = 4728, .top = 6180, .width = 2484, .height = 300},
    {.name = "Label4", .kind = K::VarnLabel, .left = 6348, .top = 6180, .width = 1992, .height = 300},
    {.name = "Label3",
     .kind = K::VarnLabel,
     .left = 4728,
     .top = 6444,
     .width = 2328,
     .height = 300,
     .visible = false},
    {.name = "CancelAniBtn",
     .kind = K::AniPushButton,
     .left = 7020,
     .top = 6396,
     .width = 276,
     .height = 276},
    {.name = "OkAniBtn", .kind = K::AniPushButton, .left = 8916, .top = 6876, .width = 276, .height = 276},
    {.name = "NoAniBtn", .kind = K::AniPushButton, .left = 9240, .top = 6876, .width = 276, .height = 276},
    // Two decorations: a drawing and a sprite, shown and never acted on.
    {.name = "Image1", .kind = K::Image, .left = 5844, .top = 1368, .width = 2280, .height = 3252},
    {.name = "SpriteControl1", .kind = K::Sprite, .left = 9264, .top = 120, .width = 336, .height = 348},
    {.name = "ArrowImg",
     .kind = K::Image,
     .left = 468,
     .top = 5880,
     .width = 264,
     .height = 360,
     .visible = false},
    {.name = "tutLbl",
     .kind = K::VarnLabel,
     .left = 396,
     .top = 804,
     .width = 4488,
     .height = 2904,
     .visible = false},
    {.name = "TutArrow",
     .kind = K::PictureBox,
     .left = 8520,
     .top = 216,
     .width = 996,
     .height = 1032,
     .visible = false},
};

constexpr QSizeF kDesign{9720, 7320};
// The buildings' buttons carry their own pictures, in catalogue order: the background shows only empty
// slots where they lie, so that a button the stage withholds leaves nothing of itself behind.
constexpr std::array<const char*, kCatalogueSize> kButtonPictures = {
    "BuildingBlacksmith", "BuildingBarracks", "BuildingStables", "BuildingMarket",     "BuildingThieves",
    "BuildingKeep",       "BuildingBailey",   "BuildingFort",    "BuildingStronghold", "BuildingCastle"};
// Tied to ArrowPicture: the frames are 0 to 3, and the tip of frame 3 lies at 0.7 + 3/12 = 0.95 of
// the picture's height. A fifth frame would reach 1.03 and lose its tip.
constexpr int kArrowFrames = 4;
// In pixels. At 12 design units to the pixel a building button of 552 by 312 is 46 by 26 pixels,
// so this size leaves a border of 10 on every side, which is the offset BuildingBtn_MouseMove
// subtracts.
constexpr QSize kHighlight{66, 46};
constexpr int kHighlightAlpha = 70;

// The check mark and the arrow's frames are the game's own drawings: the packs carry no pictures for them.
QImage CheckMarkPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is painted
    // on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen scales with the picture: at 24 pixels it is 4 wide. The tick's points keep at least
    // 0.15 of the width from the sides, which leaves room for half the pen and its round ends.
    painter.setPen(QPen(QColor(40, 170, 60), size.width() / 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(size.width() * 0.18, size.height() * 0.55);
    tick.lineTo(size.width() * 0.42, size.height() * 0.80);
    tick.lineTo(size.width() * 0.85, size.height() * 0.20);
    painter.drawPath(tick);
    return image;
}

// Draws the arrow for one step of its movement. The picture keeps its size in every frame and the
// outline moves down inside it, so the control itself never has to be moved by the timer.
QImage ArrowPicture(QSize size, int frame) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double bob = frame * size.height() / 12.0;
    const double w = size.width();
    QPainterPath arrow;
    arrow.moveTo(w * 0.35, bob);
    arrow.lineTo(w * 0.65, bob);
    arrow.lineTo(w * 0.65, bob + size.height() * 0.4);
    arrow.lineTo(w * 0.95, bob + size.height() * 0.4);
    arrow.lineTo(w * 0.5, bob + size.height() * 0.7);
    arrow.lineTo(w * 0.05, bob + size.height() * 0.4);
    arrow.lineTo(w * 0.35, bob + size.height() * 0.4);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(240, 200, 40));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(arrow);
    return image;
}

} // namespace

// Form_Load has to come before the connections, because they look up controls that it creates. The
// state-dependent part is left to Form_Activate, which runs on the Activated signal and not here.
BuildFrm::BuildFrm(GameState& state, EconomyHost& host, WithheldItems withheld, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), withheld_(std::move(withheld)),
      arrowTimer_(150, false) {
    setObjectName("BuildFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    NudgeAtEveryShowing(*this, state_);
    Form_Load();

    connect(this, &GameWindow::Activated, this, &BuildFrm::Form_Activate);
    connect(&arrowTimer_, &GameTimer::Tick, this, &BuildFrm::ArrowTimer_Tick);
    for (int number = 1; number <= kCatalogueSize; ++number) {
        QWidget* button = BuildingButton(number);
        // Without tracking, Qt sends move events only while a mouse button is held, and the hover
        // highlight would not appear.
        button->setMouseTracking(true);
        ControlEvents::Watch(*button, *this);
    }
    for (const char* name : {"OkAniBtn", "CancelAniBtn", "NoAniBtn"}) {
        connect(controls_.Get<AniPushButton>(name), &AniPushButton::MouseDown, this,
                [this] { PlayButtonClick(host_, state_); });
    }
    connect(controls_.Get<AniPushButton>("OkAniBtn"), &AniPushButton::Click, this, &BuildFrm::OkAniBtn_Click);
    connect(controls_.Get<AniPushButton>("CancelAniBtn"), &AniPushButton::Click, this,
            &BuildFrm::CancelAniBtn_Click);
    connect(controls_.Get<AniPushButton>("NoAniBtn"), &AniPushButton::Click, this, &BuildFrm::NoAniBtn_Click);
}

void BuildFrm::Form_Load() {
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    // The window needs tracking as well: its own move events are what take the highlight off
    // again.
    setMouseTracking(true);
    const QImage background = GraphicsPicture(state_, "graphic_build.vx", size());
    Surface().SetPicture(background);
    // The catalogue is shaped by its picture's non-magenta pixels.
    const QRegion region = MakeWindowRegion(background.scaled(size()));
    // An empty region would mean that no pixel of the picture counts, so the window then stays a
    // full rectangle instead of being given a mask with nothing in it.
    if (!region.isEmpty()) setMask(region);
    if (auto* arrow = controls_.Get<ImageControl>("ArrowImg"))
        arrow->SetPicture(ArrowPicture(arrow->size(), 0));
    auto* drawing = controls_.Get<ImageControl>("Image1");
    drawing->SetPicture(DesignArt("BuildImage", drawing->size()));
    auto* sprite = controls_.Get<SpriteControl>("SpriteControl1");
    sprite->SetPicture(DesignArt("BuildSprite", sprite->size()));
    // Building numbers start at 1 and array indices at 0, so building 1 takes kButtonPictures[0]
    // and building 10 takes kButtonPictures[9].
    for (int number = 1; number <= kCatalogueSize; ++number) {
        auto* button = controls_.Get<ImageControl>(CatalogueBuilding(number).Button);
        button->SetPicture(DesignArt(kButtonPictures[static_cast<std::size_t>(number - 1)], button->size()));
    }
}

QWidget* BuildFrm::BuildingButton(int number) const {
    return controls_.Find(CatalogueBuilding(number).Button);
}

// Brings the window in line with the game state. It can run more than once in the window's life,
// so it has to replace what an earlier run left, above all the check marks. The order matters:
// first the construction, then the marks, then the withheld controls, and last the tutorial's
// label and arrow.
void BuildFrm::Form_Activate() {
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, 10);
    ShowEntry(state_, controls_, "Label3", 3, 11);
    QWidget* arrow = controls_.Find("ArrowImg");
    QWidget* label3 = controls_.Find("Label3");
    QWidget* cancel = controls_.Find("CancelAniBtn");
    if (!ConstructionUnderWay(state_)) {
        ShowEntry(state_, controls_, "Label4", 4, kNothingUnderConstructionText);
        label3->hide();
        cancel->hide();
    } else {
        ShowEntry(state_, controls_, "Helper", 4, kUnderConstructionHintText);
        const int index = state_.ConstructionIndex;
        // The index is checked before it is used to look up a button and a catalogue entry, both
        // of which are numbered 1 to 10. Outside that range the arrow is shown where it already
        // stands and Label4 keeps its text.
        if (index >= 1 && index <= kCatalogueSize) {
            const QWidget* button = BuildingButton(index);
            arrow->move(button->x() + 10, button->y() - 30);
            ShowEntry(state_, controls_, "Label4", 4, CatalogueBuilding(index).NameText);
            // A building the stage keeps out of view has its arrow out of view too.
            arrow->setVisible(
                !withheld_.Withholds("BuildFrm", CatalogueBuilding(index).Button, host_.Tutorial()));
        } else {
            arrow->show();
        }
        // With map animations off the arrow is still shown, but it stays on the frame it has.
        if (state_.GameOptions.MapAnimations.isSet()) arrowTimer_.SetEnabled(true);
        label3->show();
        cancel->show();
        // With a construction under way OK gives place to Cancel, so no second order can be given
        // from this window until the first is cancelled. CancelAniBtn_Click brings OK back.
        controls_.Find("OkAniBtn")->hide();
        // The same label serves two figures: here the turns of the running construction, and in
        // BuildingBtn_Click the building time of the chosen building.
        SetNumber(controls_, "VARN_Label1", state_.ConstructionTurns);
    }

    // The marks are made anew at every activation. Without this step a second activation would lay
    // new marks over the old ones, and a mark that no longer applies would stay.
    for (ImageControl* mark : checkMarks_) delete mark;
    checkMarks_.clear();
    const std::array<CatalogueButton, kCatalogueSize> buttons = CatalogueButtons(state_);
    // 360 twips are a quarter of an inch: 24 pixels at 96 to the inch when ScaleForms is true,
    // otherwise 30 pixels at 120.
    const int markSize =
        static_cast<int>(DesignToPixels(360, DesignUnit::Twips, state_.ScaleForms.isTrue() ? 96 : 120));
    for (int number = 1; number <= kCatalogueSize; ++number) {
        const CatalogueButton& shown = buttons[static_cast<std::size_t>(number - 1)];
        QWidget* button = BuildingButton(number);
        button->setEnabled(shown.Enabled);
        if (!shown.Checked) continue;
        auto* mark = new ImageControl(this);
        mark->setObjectName(QStringLiteral("OkImage(%1)").arg(number));
        mark->SetPicture(CheckMarkPicture(QSize(markSize, markSize)));
        mark->move(button->x() + 16, button->y() - 6);
        // The mark lies partly over its button. Being transparent to the mouse, it lets presses
        // and moves through to the button beneath.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The marks are not in Rows, so HideWithheld below does not reach them; each has to ask
        // for its own button.
        mark->setVisible(
            !withheld_.Withholds("BuildFrm", CatalogueBuilding(number).Button, host_.Tutorial()));
        mark->raise();
        checkMarks_.push_back(mark);
    }
    // Has to follow the code above that shows controls, or a withheld control could come back into
    // view.
    HideWithheld(controls_, Rows, withheld_, "BuildFrm", host_.Tutorial());

    // The first tutorial step in this window: its text appears and the arrow is put at the top
    // right corner of the Keep button.
    if (CatalogueOpenedGate(host_.Tutorial())) {
        ShowTutorialText();
        const QWidget* keep = controls_.Find("KeepBtn");
        PointTutorialArrow("Picture8", QPoint(keep->x() + keep->width(), keep->y()));
    }
    update();
}

// The text follows state_.TutorialStep, so it is read afresh on each call. Both callers ask their
// gate first and come here when it answers true.
void BuildFrm::ShowTutorialText() {
    if (auto* label = controls_.Get<VarnLabel>("tutLbl")) {
        ShowText(state_, *label, 6, state_.TutorialStep);
        label->show();
    }
}

// Gives the arrow a picture, cuts the control to that picture's shape and puts its top left corner
// at the given place. The control takes the picture's size before the mask is set, so that the two
// cover the same area. Raising it last keeps it above controls and check marks that were created
// later.
void BuildFrm::PointTutorialArrow(const char* picture, QPoint place) {
    auto* arrow = controls_.Get<PictureBox>("TutArrow");
    if (arrow == nullptr) return;
    const QImage image = HostPictureOr(host_, picture, arrow->size());
    arrow->SetPicture(image);
    arrow->resize(image.size());
    const QRegion region = MakeWindowRegion(image);
    if (!region.isEmpty()) arrow->setMask(region);
    arrow->move(place);
    arrow->show();
    arrow->raise();
}

// Shows the description, costs, name and building time of the building clicked, and remembers its
// number for OK. Nothing is ordered or paid for by this method itself.
void BuildFrm::BuildingBtn_Click(int number) {
    BuildingSelection selection;
    // A building that cannot be selected changes nothing: the labels and the earlier selection
    // both stay, so OK still refers to the building shown.
    if (!SelectBuilding(state_, number, selection)) return;
    ShowEntry(state_, controls_, "Helper", 1, selection.DescriptionText);
    SetNumber(controls_, "GoldLbl", selection.GoldCost);
    SetNumber(controls_, "WoodLbl", selection.WoodCost);
    SetNumber(controls_, "StoneLbl", selection.StoneCost);
    ShowEntry(state_, controls_, "BuildingLbl", 4, selection.NameText);
    // A building that takes 3 turns reads " -- 3" here, which sets it apart from the bare number
    // shown for a running construction.
    SetCaption(controls_, "VARN_Label1", " -- " + std::to_string(selection.BuildTurns));
    selectedBuilding_ = static_cast<uint8_t>(number);
    // Called after the selection is stored and shown. When the gate answers true, the tutorial
    // text is written again and the arrow moves from the Keep button to OK.
    if (BuildingSelectedGate(host_.Tutorial(), number)) {
        ShowTutorialText();
        const QWidget* ok = controls_.Find("OkAniBtn");
        const QWidget* arrow = controls_.Find("TutArrow");
        PointTutorialArrow("Picture9",
                           QPoint(ok->x() + ok->width() / 2 - arrow->width() / 2, ok->y() - arrow->height()));
    }
}

void BuildFrm::BuildingBtn_MouseMove(int number) {
    // Move events keep coming while the mouse is over a button, and each blend would be laid over
    // the last one, making the highlight stronger and stronger. The flag allows one blend until
    // the window's own mouseMoveEvent clears it.
    if (HighlightShown.isSet()) return;
    HighlightShown = Bool16::True();
    const QWidget* button = BuildingButton(number);
    const QImage selectors = HostPictureOr(host_, "AlphaSelectors", kHighlight);
    // Painted on the window's surface and not on the button, starting 10 pixels to the left of and
    // above it, so the highlight frames the button.
    AlphaBlend(Surface().Image(), QRect(button->pos() - QPoint(10, 10), kHighlight), selectors,
               QRect(QPoint(0, 0), kHighlight), kHighlightAlpha);
    update();
}

// A move that reaches the window itself means that the mouse is off the building buttons, since
// eventFilter keeps their moves. The surface is cleared and repainted only if a highlight is there
// to remove.
void BuildFrm::mouseMoveEvent(QMouseEvent* event) {
    if (HighlightShown.isSet()) {
        HighlightShown = Bool16::False();
        Surface().Cls();
        update();
    }
    GameWindow::mouseMoveEvent(event);
}

// Turns raw mouse events on the ten buttons into a sound on press, a selection on release and a
// highlight on move. The events of other objects go on to the base class.
bool BuildFrm::eventFilter(QObject* watched, QEvent* event) {
    for (int number = 1; number <= kCatalogueSize; ++number) {
        if (watched != BuildingButton(number)) continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            PlayButtonClick(host_, state_);
            return true;
        case QEvent::MouseButtonRelease:
            // A release counts as a click only inside the button, so a press can be called off by
            // dragging the mouse away before letting go.
            if (static_cast<QWidget*>(watched)->rect().contains(
                    static_cast<QMouseEvent*>(event)->position().toPoint()))
                BuildingBtn_Click(number);
            return true;
        case QEvent::MouseMove:
            BuildingBtn_MouseMove(number);
            // The move must stop here: passed on to the window, it would make mouseMoveEvent
            // remove the highlight that was just drawn.
            return true;
        default:
            return false;
        }
    }
    return GameWindow::eventFilter(watched, event);
}

// Orders the selected building; a selection of 0 stands for none. The two refusals write their
// reason into the hint and leave the window open, while the other results stop the arrow and close
// it with 1, as against the 0 of NoAniBtn_Click.
void BuildFrm::OkAniBtn_Click() {
    switch (OrderConstruction(state_, host_, host_.Tutorial(), selectedBuilding_)) {
    case OrderResult::NoSelection:
        ShowEntry(state_, controls_, "Helper", 4, kNoBuildingChosenText);
        return;
    case OrderResult::Refused:
        ShowEntry(state_, controls_, "Helper", 4, kNotEnoughResourcesText);
        return;
    case OrderResult::Closed:
    case OrderResult::PlacedService:
    case OrderResult::PlacedFortification:
        arrowTimer_.SetEnabled(false);
        done(1);
        return;
    }
}

// Undoes by hand what Form_Activate showed for a construction, because the window stays open and
// no new activation follows from the click. The selection returns to 0, so another building has to
// be chosen before OK can order again.
void BuildFrm::CancelAniBtn_Click() {
    controls_.Find("ArrowImg")->hide();
    arrowTimer_.SetEnabled(false);
    ResetScrollBox();
    controls_.Find("Label3")->hide();
    controls_.Find("CancelAniBtn")->hide();
    ShowEntry(state_, controls_, "Label4", 4, kNothingUnderConstructionText);
    controls_.Find("OkAniBtn")->show();
    CancelConstruction(state_, host_);
    selectedBuilding_ = 0;
}

// Closes the catalogue without an order. A construction already under way goes on, since
// CancelConstruction is not called here.
void BuildFrm::NoAniBtn_Click() {
    selectedBuilding_ = 0;
    arrowTimer_.SetEnabled(false);
    done(0);
}

void BuildFrm::ResetScrollBox() {
    for (const char* label : {"Helper", "BuildingLbl", "GoldLbl", "WoodLbl", "StoneLbl"})
        SetCaption(controls_, label, QString());
}

void BuildFrm::ArrowTimer_Tick() {
    // Counts 0, 1, 2, 3 and back to 0, so the arrow sinks in three steps and then jumps up.
    arrowFrame_ = (arrowFrame_ + 1) % kArrowFrames;
    if (auto* arrow = controls_.Get<ImageControl>("ArrowImg"))
        arrow->SetPicture(ArrowPicture(arrow->size(), arrowFrame_));
}

} // namespace thornmere
