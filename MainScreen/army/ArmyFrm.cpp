/*
 * Runs the dialog that recruits a new army. A unit button chooses the type, and holding Up or Down
 * lets a timer move men in or out tick by tick; the rules for this sit in functions that work on
 * state_ and model_, and ShowCounts copies the result to the labels. Hints travel the same way: a
 * step leaves a number in model_.Hint and ShowHint displays it. OK raises the camp and No cancels,
 * both after stopping the timers, which belong to someone else and would otherwise go on counting.
 */
#include "army/ArmyFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "ControlEvents.h"
#include "GameTimer.h"
#include "HoverFlag.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "army/ArmyDialogHost.h"
#include "army/ArmyDialogParts.h"
#include "art/HostArt.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "economy/EconomyParts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <string>

namespace thornmere {

namespace {

constexpr double T = 12; // twips to a pixel of the design

using K = ControlKind;

constexpr QSizeF kDesign(810 * T, 610 * T);

// The unit buttons in Picture1, in rows of three; then LongBow and Warlord.
constexpr int kButtonX[] = {8, 63, 118};
constexpr int ButtonLeft(int index) {
    return kButtonX[index % 3];
}
// The integer division picks the row before the multiplication: index 13 is in row 4, so its top
// is 8 + 4 * 76 = 312, and its 68 pixels end at 380, inside the 400 of Picture1.
constexpr int ButtonTop(int index) {
    return 8 + index / 3 * 76;
}
// The screen's order of the buttons: Monk, Archer, ClubMan; SwordMan, Helebarder, TwoHand; Cavalry, HCavalry,
// Champion; Templar, Paladin, Enginer; LongBow, Warlord.
constexpr UnitType kButtonOrder[] = {
    UnitType::Monk,    UnitType::Archer,  UnitType::ClubMan,  UnitType::SwordMan, UnitType::Helebarder,
    UnitType::TwoHand, UnitType::Cavalry, UnitType::HCavalry, UnitType::Champion, UnitType::Templar,
    UnitType::Paladin, UnitType::Enginer, UnitType::LongBow,  UnitType::Warlord};

// Positions are relative to Picture1, which lets the code use a button's pos() directly as a place
// in the panel's picture.
constexpr ControlRow UnitButton(int index, std::string_view name) {
    return PixelRow(name, K::Image, ButtonLeft(index), ButtonTop(index), 47, 68, "Picture1");
}

// A number of the dialog's, "0" until it is filled in.
constexpr ControlRow Count(std::string_view name, int x, int y, int w, int h) {
    return frame::Captioned(frame::Label(name, x, y, w, h), "0");
}

// The four equipment columns of the needed and stock rows.
constexpr int kColumnX[] = {548, 598, 648, 698};
// These labels, kStockLabels and kColumnX share one index with a catalogue row's Needed,
// EquipmentStocks and EquipmentMarks: weapon, shield, chain mail, plate. Reordering one means
// reordering all of them.
constexpr std::string_view kNeededLabels[] = {"WeaponNeededLbl", "ShieldNeededLbl", "chainMailNeededLbl",
                                              "PlateNeededLbl"};
constexpr std::string_view kStockLabels[] = {"WeaponLbl", "ShieldLbl", "ChainMailLbl", "PlateLbl"};

// TextControl1 is 600 pixels tall inside the 90 of Picture3; moving it up and down is what scrolls
// the description. The indices given to UnitButton follow kButtonOrder by hand, since the loops
// below find buttons by name and not by position.
constexpr ControlRow Rows[] = {
    frame::Label("FrmTitleLbl", 250, 15, 300, 30, {3, 4}),
    PixelRow("Picture1", K::PictureBox, 30, 70, 180, 400),
    UnitButton(0, "MonkBtn"),
    UnitButton(1, "ArcherBtn"),
    UnitButton(2, "MacemanBtn"),
    UnitButton(3, "SwordsmenBtn"),
    UnitButton(4, "HelebarderBtn"),
    UnitButton(5, "TwoHandBtn"),
    UnitButton(6, "CavalryBtn"),
    UnitButton(7, "HCavalryBtn"),
    UnitButton(8, "ChampionBtn"),
    UnitButton(9, "TemplarBtn"),
    UnitButton(10, "PaladinBtn"),
    UnitButton(11, "EnginerBtn"),
    UnitButton(12, "LongBowBtn"),
    UnitButton(13, "WarlordBtn"),
    PixelRow("SoldierPortrait", K::Image, 230, 70, 120, 150),
    frame::Label("SoldierNameLbl", 360, 70, 200, 30),
    PixelRow("Picture3", K::PictureBox, 360, 105, 400, 90),
    PixelRow("TextControl1", K::VarnLabel, 5, 5, 390, 600, "Picture3"),
    PixelRow("CUpAniBtn", K::AniPushButton, 765, 105, 18, 18),
    PixelRow("CDownAniBtn", K::AniPushButton, 765, 175, 18, 18),
    Count("AttackLbl", 240, 235, 60, 20),
    Count("DefenceLbl", 300, 235, 60, 20),
    Count("SpeedLbl", 360, 235, 60, 20),
    PixelRow("WeaponImg", K::Image, 490, 213, 48, 48),
    Count("WeaponNeededLbl", 548, 230, 48, 20),
    Count("ShieldNeededLbl", 598, 230, 48, 20),
    Count("chainMailNeededLbl", 648, 230, 48, 20),
    Count("PlateNeededLbl", 698, 230, 48, 20),
    PixelRow("WeaponImg2", K::Image, 490, 282, 48, 48),
    Count("WeaponLbl", 548, 300, 48, 20),
    Count("ShieldLbl", 598, 300, 48, 20),
    Count("ChainMailLbl", 648, 300, 48, 20),
    Count("PlateLbl", 698, 300, 48, 20),
    frame::Label("ArmyNameLbl", 240, 370, 240, 30),
    Count("RaisedLbl", 240, 410, 80, 24),
    Count("TotalLbl", 340, 410, 80, 24),
    frame::Button("UpAniBtn", 440, 410),
    frame::Button("DownAniBtn", 466, 410),
    PixelRow("StatusBar", K::Image, 240, 445, 100, 12),
    frame::Hidden(frame::Label("ReadyLbl", 350, 440, 150, 24, {3, 7})),
    frame::Label("Helper", 240, 480, 400, 40),
    PixelRow("ArmouryBtn", K::Image, 30, 480, 40, 40),
    frame::Button("OkAniBtn", 700, 500),
    frame::Button("NoAniBtn", 730, 500),
    PixelRow("CandleAnimSprite", K::Image, 620, 400, 40, 80),
    // Invisible hover areas over the statistics, the needed row and the stock row.
    PixelRow("Image2", K::Image, 240, 230, 180, 30),
    PixelRow("Image3", K::Image, 490, 213, 256, 60),
    PixelRow("Image4", K::Image, 490, 282, 256, 69),
    frame::Hidden(frame::Label("tutLbl", 240, 520, 400, 30)),
    PixelRow("TutArrow", K::PictureBox, 0, 0, 40, 40, {}, false),
};

// The catalogue ties a unit type to its control's name. The same name is used to look up the
// button and to ask whether the stage withholds it.
std::string_view ButtonOf(UnitType type) {
    return CatalogueRow(type).Button;
}

// The size passed just covers the 30 by 30 square at (0, y) that callers blend from: for y = 137
// it is 30 by 167.
QImage Patch(const RealmDialogHost& host, int y) {
    return HostPictureOr(host, "AlphaSelectors", QSize(30, y + 30));
}

// The dialog's pixels for a design length (the dialog grows by 1.25 as it loads when ScaleForms is set).
int Scaled(const GameState& state, int pixels) {
    // Multiplies before dividing and drops the fraction: 5 becomes 6 and 40 becomes 50 when
    // ScaleForms is set.
    return state.ScaleForms.isTrue() ? pixels * 5 / 4 : pixels;
}

} // namespace

ArmyFrm::ArmyFrm(GameState& state, ArmyDialogHost& host, GameTimer& upTimer, GameTimer& downTimer,
                 WithheldItems withheld, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), upTimer_(upTimer), downTimer_(downTimer),
      withheld_(std::move(withheld)) {
    setObjectName("ArmyFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    NudgeAtEveryShowing(*this, state_);
    // Fills controls_, so it has to run before any OnEvent below.
    Form_Load();
    connect(this, &GameWindow::Activated, this, &ArmyFrm::Form_Activate);
    // A counter whose button's release never arrives (the player left the window meanwhile) stops anyway.
    connect(this, &GameWindow::Deactivated, this, &ArmyFrm::StopCounters);

    for (UnitType type : kButtonOrder) {
        const std::string_view button = ButtonOf(type);
        OnEvent(*this, controls_, button, ControlEvent::Press, [this] { PlayButtonClick(host_, state_); });
        OnEvent(*this, controls_, button, ControlEvent::Click, [this, type] { UnitBtn_Click(type); });
        OnEvent(*this, controls_, button, ControlEvent::Hover, [this, type] { UnitBtn_MouseMove(type); });
    }
    for (const char* pressed : {"ArmouryBtn", "OkAniBtn", "NoAniBtn"})
        OnEvent(*this, controls_, pressed, ControlEvent::Press, [this] { PlayButtonClick(host_, state_); });
    // The press only starts the timer; men are added in the Tick handler until the release, or
    // until StopCounters ends it.
    OnEvent(*this, controls_, "UpAniBtn", ControlEvent::Press, [this] {
        upTimer_.SetEnabled(true);
        PlayButtonClick(host_, state_);
    });
    OnEvent(*this, controls_, "UpAniBtn", ControlEvent::Release, [this] { UpAniBtn_MouseUp(); });
    OnEvent(*this, controls_, "DownAniBtn", ControlEvent::Press, [this] {
        downTimer_.SetEnabled(true);
        PlayButtonClick(host_, state_);
    });
    OnEvent(*this, controls_, "DownAniBtn", ControlEvent::Release, [this] { downTimer_.SetEnabled(false); });
    // With `this` as the context object, Qt drops the connection when the dialog is destroyed,
    // although the timer lives on.
    connect(&upTimer_, &GameTimer::Tick, this, [this] {
        RecruitUp(state_, model_);
        ShowCounts();
    });
    connect(&downTimer_, &GameTimer::Tick, this, [this] {
        RecruitDown(state_, model_);
        ShowCounts();
    });
    // The limit is tested before the step of 10, so the text goes back to its starting place and
    // no further: from -5 it moves to 5 and then stays.
    OnEvent(*this, controls_, "CUpAniBtn", ControlEvent::Click, [this] {
        QWidget* text = controls_.Find("TextControl1");
        if (text->y() < 5) text->move(text->x(), text->y() + 10);
    });
    // Starting from 5, the text passes -595, moves once more to -605 and stops there.
    OnEvent(*this, controls_, "CDownAniBtn", ControlEvent::Click, [this] {
        QWidget* text = controls_.Find("TextControl1");
        if (text->y() > -600) text->move(text->x(), text->y() - 10);
    });
    OnEvent(*this, controls_, "ArmouryBtn", ControlEvent::Click, [this] { ArmouryBtn_Click(); });
    // The hint goes into the model and not straight into the label, so a later ShowCounts shows it
    // again instead of wiping it.
    OnEvent(*this, controls_, "ArmouryBtn", ControlEvent::Hover, [this] {
        model_.Hint = 14;
        ShowHint();
    });
    for (const auto& [area, areaHint] :
         {std::pair{"Image2", 155}, std::pair{"Image3", 156}, std::pair{"Image4", 157}}) {
        const int hint = areaHint; // clang 14 (our clang-tidy) cannot capture a structured binding
        OnEvent(*this, controls_, area, ControlEvent::Hover, [this, hint] {
            model_.Hint = static_cast<int16_t>(hint);
            ShowHint();
        });
    }
    // The pointer is on the panel between the buttons: the hover patch is wiped and the flag is
    // freed for the next button. The form's surface is cleared as well, which also removes the
    // equipment marks.
    OnEvent(*this, controls_, "Picture1", ControlEvent::Hover, [this] {
        if (!HighlightShown.isTrue()) return;
        HighlightShown = Bool16::False();
        controls_.Get<PictureBox>("Picture1")->Surface().Cls();
        Surface().Cls();
        update();
    });
    OnEvent(*this, controls_, "OkAniBtn", ControlEvent::Click, [this] { OkAniBtn_Click(); });
    OnEvent(*this, controls_, "NoAniBtn", ControlEvent::Click, [this] { NoAniBtn_Click(); });
}

ArmyFrm::~ArmyFrm() {
    // The timers belong to the timer window and outlive the dialog.
    StopCounters();
}

// Also stops the counters on Qt's own activation event, before GameWindow handles it, so no tick
// can recruit while another window is in front.
void ArmyFrm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) StopCounters();
    GameWindow::changeEvent(event);
}

void ArmyFrm::mouseMoveEvent(QMouseEvent* event) {
    Background_MouseMove();
    GameWindow::mouseMoveEvent(event);
}

// The order matters: the controls are built, then the boxes grow, and only then are pictures
// fetched and painted, because these steps use the final sizes and button positions.
void ArmyFrm::Form_Load() {
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    // The unit buttons and the description grew with the window; their boxes grow with them, so that the
    // third column of buttons shows whole.
    GrowContainersWithForm(controls_, Rows, state_);
    Surface().SetPicture(GraphicsPicture(state_, "graphic_army.vx", size()));
    // The description's box is the design's panel, behind the text it scrolls.
    ShowDesignPanel(*controls_.Get<PictureBox>("Picture3"));
    auto* panel = controls_.Get<PictureBox>("Picture1");
    // The unit buttons are the panel picture's: a unit the stage does not offer has its place covered by an
    // empty recess, so that nothing of it shows.
    QImage units = PackPictureOr(host_, "soldierlstres", panel->size());
    for (UnitType type : kButtonOrder) {
        // Asked once per loading, with the tutorial's state taken into account; the loop further
        // down repeats the same question, so a covered button is also a disabled one.
        if (!withheld_.Withholds("ArmyFrm", ButtonOf(type), host_.Tutorial())) continue;
        // A picture of fewer colours is widened first, as the blending does.
        if (units.format() != QImage::Format_RGB32 && units.format() != QImage::Format_ARGB32)
            units.convertTo(QImage::Format_ARGB32);
        const QWidget* button = controls_.Find(ButtonOf(type));
        // Created after the conversion, since an image must not be converted while a painter is
        // active on it. It ends with each pass, so the picture is free when the panel takes it.
        QPainter painter(&units);
        painter.drawImage(button->pos(), DesignArt("UnitWithheld", button->size()));
    }
    panel->Surface().SetPicture(units);
    // Without tracking, Qt reports moves only while a mouse button is held, and
    // Background_MouseMove would not run on a plain hover.
    setMouseTracking(true);
    for (UnitType type : kButtonOrder) {
        // A disabled unit button takes no clicks and shows no hover.
        const bool offered = !withheld_.Withholds("ArmyFrm", ButtonOf(type), host_.Tutorial());
        SetEnabled(controls_, ButtonOf(type), offered);
    }
}

// Runs at each activation and takes one of two paths: a return from the armoury keeps the
// recruiting as it stands, and any other activation starts it afresh.
void ArmyFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
    if (armouryShown_) {
        // Back from the armoury list: everything stays as it was.
        armouryShown_ = false;
        return;
    }
    SetEnabled(controls_, "OkAniBtn", !AllArmiesExist(state_));
    // Names the first empty slot, so sizes 300, 0, 0 give 113, the second camp. With the first two
    // taken it is 114 without a further test; if the third is taken too, OK is disabled by the
    // line above.
    const int16_t name = state_.ArmySize1 == 0 ? 112 : state_.ArmySize2 == 0 ? 113 : 114;
    ShowEntry(state_, controls_, "ArmyNameLbl", 4, name);
    // Has to precede ShowCounts, which displays what this leaves in TempArmy and the model.
    OpenRecruiting(state_, model_);
    if (auto* portrait = controls_.Get<ImageControl>("SoldierPortrait")) portrait->SetPicture(QImage());
    if (auto* text = controls_.Get<VarnLabel>("TextControl1")) text->SetCaption(QString());
    for (std::string_view label : {"RaisedLbl", "TotalLbl", "AttackLbl", "DefenceLbl", "SpeedLbl"})
        SetNumber(controls_, label, 0);
    // The stock labels need their zeros here, because ShowCounts leaves them alone while no unit
    // type is chosen.
    for (std::size_t i = 0; i < 4; ++i) {
        SetNumber(controls_, kNeededLabels[i], 0);
        SetNumber(controls_, kStockLabels[i], 0);
    }
    ShowCounts();
    // The tutorial moves on first, so that the text shown belongs to the new step and not to step
    // 54.
    if (host_.Tutorial().AtStep(54)) {
        host_.Tutorial().NextBtn_Click();
        ShowTutorialStepText(state_, controls_);
        PointDialogArrow(host_, controls_, "ArcherBtn", true);
    }
}

// ChooseUnitType decides; everything after it is display. A refused choice shows only the hint,
// and the figures and portrait of the earlier type stay.
void ArmyFrm::UnitBtn_Click(UnitType type) {
    const UnitChoice choice = ChooseUnitType(state_, model_, type);
    if (choice != UnitChoice::Chosen) {
        ShowHint();
        return;
    }
    const UnitCatalogueRow& row = CatalogueRow(type);
    SetCaption(controls_, "AttackLbl", row.Attack);
    SetCaption(controls_, "DefenceLbl", row.Defence);
    SetCaption(controls_, "SpeedLbl", row.Speed);
    for (std::size_t i = 0; i < 4; ++i) SetCaption(controls_, kNeededLabels[i], row.Needed[i]);
    // Builds an indexed picture name, such as "Image1(3)" for icon 3; the needed row and the stock
    // row share the one icon.
    const QImage icon = host_.HostPicture("Image1(" + std::to_string(row.WeaponIcon) + ")");
    for (const char* image : {"WeaponImg", "WeaponImg2"})
        if (auto* control = controls_.Get<ImageControl>(image)) control->SetPicture(icon);
    // The portrait's name and both text entries are computed from the enum's value: 5 gives
    // "sold5res" and entries 64 and 24. Renumbering UnitType would pair units with the wrong texts
    // and pictures.
    const int index = static_cast<int>(type);
    if (auto* portrait = controls_.Get<ImageControl>("SoldierPortrait"))
        portrait->SetPicture(host_.PackPicture("sold" + std::to_string(index) + "res"));
    ShowEntry(state_, controls_, "SoldierNameLbl", 4, static_cast<int16_t>(59 + index));
    ShowEntry(state_, controls_, "TextControl1", 1, static_cast<int16_t>(19 + index));
    // A new description starts at its top, wherever the previous one was scrolled to; x is kept.
    if (QWidget* text = controls_.Find("TextControl1")) text->move(text->x(), Scaled(state_, 5));
    ShowCounts();
    HighlightEquipment();
    if (type == UnitType::Archer && host_.Tutorial().AtStep(55))
        PointDialogArrow(host_, controls_, "UpAniBtn", false);
}

// One flag serves all unit buttons, so only the first move after a clearing draws; blending at
// every move would make the patch denser each time. The next button gets its turn because the
// pointer crosses Picture1 in between: one button ends at 8 + 47 = 55 and the next begins at 63.
void ArmyFrm::UnitBtn_MouseMove(UnitType type) {
    if (HighlightShown.isTrue()) return;
    HighlightShown = Bool16::True();
    const int patch = HoverPatch(state_, type);
    // No patch for this unit. The flag is already set, so the question is not asked again until
    // the pointer leaves the button.
    if (patch == 0) return;
    auto* panel = controls_.Get<PictureBox>("Picture1");
    QWidget* button = controls_.Find(ButtonOf(type));
    AlphaBlend(panel->Surface().Image(), QRect(button->pos(), QSize(47, 68)), Patch(host_, patch),
               QRect(0, patch, 30, 30), 50);
    panel->update();
}

// Over the bare form the hint of the last hovered control gives way to the standing one: 28 when
// all three armies exist, otherwise none.
void ArmyFrm::Background_MouseMove() {
    if (HighlightShown.isTrue()) {
        HighlightShown = Bool16::False();
        controls_.Get<PictureBox>("Picture1")->Surface().Cls();
        Surface().Cls();
        update();
    }
    model_.Hint = AllArmiesExist(state_) ? 28 : 0;
    ShowHint();
}

void ArmyFrm::HighlightEquipment() {
    // Removes the marks of the type chosen before, which would otherwise stay beside the new ones.
    Surface().Cls();
    const std::array<bool, 4> marks = EquipmentMarks(state_);
    const QImage patch = Patch(host_, 137);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (!marks[i]) continue;
        // Each mark covers one column of the stock row, the same 69 pixels from 282 down as
        // Image4: index 2 marks x from 648 to 696.
        AlphaBlend(Surface().Image(), QRect(kColumnX[i], 282, 48, 69), patch, QRect(0, 137, 30, 30), 100);
    }
    update();
}

// Brings every changing figure up to date from state_ and model_. Each timer tick and each
// accepted choice of a unit ends here, so the labels need no updates of their own elsewhere.
void ArmyFrm::ShowCounts() {
    SetNumber(controls_, "RaisedLbl", RaisedCount(state_));
    SetNumber(controls_, "TotalLbl", state_.TempArmy.RecruitTotal);
    // The stocks shown are those of the chosen type, so without one there is nothing to look up
    // and the labels keep their zeros.
    if (state_.TempArmy.RecruitType != UnitType::None) {
        const std::array<int32_t, 4> stocks = EquipmentStocks(state_);
        for (std::size_t i = 0; i < stocks.size(); ++i) SetNumber(controls_, kStockLabels[i], stocks[i]);
    }
    // Only the width follows the model; the height stays as the layout made it.
    if (QWidget* bar = controls_.Find("StatusBar"))
        bar->resize(Scaled(state_, model_.BarWidth), bar->height());
    SetShown(controls_, "ReadyLbl", model_.Ready);
    ShowHint();
}

void ArmyFrm::ShowHint() {
    // 0 stands for no hint: the label is emptied, not hidden.
    if (model_.Hint == 0) {
        SetCaption(controls_, "Helper", std::string_view());
        return;
    }
    ShowEntry(state_, controls_, "Helper", 4, model_.Hint);
    SetShown(controls_, "Helper", true);
}

// Stops both directions at once, for any way out: loss of activation, OK, No and destruction.
void ArmyFrm::StopCounters() {
    upTimer_.SetEnabled(false);
    downTimer_.SetEnabled(false);
}

void ArmyFrm::UpAniBtn_MouseUp() {
    // Tested on release and not at each tick, so the tutorial waits until the player lets go: with
    // 149 raised it stays at step 55, with 150 it moves on.
    if (host_.Tutorial().AtStep(55) && RaisedCount(state_) >= 150) {
        host_.Tutorial().NextBtn_Click();
        ShowTutorialStepText(state_, controls_);
        // Above OK, pointing down: beside it the arrow would stand over the No button right of it.
        PointDialogArrow(host_, controls_, "OkAniBtn", false);
    }
    upTimer_.SetEnabled(false);
}

void ArmyFrm::ArmouryBtn_Click() {
    host_.PlayChannelSound(4, "armoury01.wav");
    // Set before the modal dialog opens, because its closing activates this window again, and
    // Form_Activate would otherwise reset the men already chosen.
    armouryShown_ = true;
    host_.ShowArmyDialog(DialogType::ArmouryFrm);
}

void ArmyFrm::OkAniBtn_Click() {
    // No tick may change the scratch army while it is being turned into a camp.
    StopCounters();
    const uint8_t camp = RaiseArmy(state_, model_, host_.ArmyScenario(), host_.ArmyMap());
    ShowHint();
    // Camp 0 means no army was raised: the dialog stays open with the hint that RaiseArmy left in
    // the model.
    if (camp != 0) done(0);
    if (host_.Tutorial().AtStep(56)) {
        host_.Tutorial().NextBtn_Click();
        SetShown(controls_, "tutLbl", true);
    }
}

// The counters stop first, so that no tick recruits again after the cancelling.
void ArmyFrm::NoAniBtn_Click() {
    StopCounters();
    CancelRecruiting(state_, model_);
    done(0);
}

// The window keeps ownership; the pointer is valid only as long as the dialog is.
ImageControl* ArmyFrm::AnimationSprite() const {
    return controls_.Get<ImageControl>("CandleAnimSprite");
}

} // namespace thornmere
