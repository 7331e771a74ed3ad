/*
 * Shows the castle screen: the picture and defences of the highest level built, the garrison's
 * figures, and a button that releases the garrison. ShowCastleInfo is the way in; it makes a new
 * window for each showing, so the panel is written once in the constructor and has no activation
 * step. Form_Load comes first because it creates the controls that WriteCastlePanel fills and
 * HideWithheld hides. The release button's mouse events come through eventFilter and end in
 * UngarisonBtn_Click, which closes the window unless the release is refused.
 */
#include "economy/CastleFrm.h"

#include "AniPushButton.h"
#include "ControlEvents.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/Construction.h"
#include "economy/EconomyHost.h"
#include "economy/EconomyParts.h"
#include "economy/Fortification.h"
#include "economy/GarrisonRelease.h"

#include <QEvent>
#include <QMouseEvent>

namespace thornmere {

namespace {

using K = ControlKind;

// In the units of kDesign. The unit labels have one of two tops, 6948 or 7020, and
// KeepCountsBetweenTheirNeighbours tells the rows apart by them: a label with a third top would be
// treated as part of the lower row but find no neighbours there.
constexpr ControlRow Rows[] = {
    {.name = "BuildingNamelbl", .kind = K::VarnLabel, .left = 444, .top = 5676, .width = 2172, .height = 564},
    {.name = "GoldLbl", .kind = K::VarnLabel, .left = 2724, .top = 5736, .width = 720, .height = 300},
    {.name = "GarisonLbl", .kind = K::VarnLabel, .left = 2724, .top = 6096, .width = 720, .height = 300},
    {.name = "ArmyNameLbl", .kind = K::VarnLabel, .left = 3912, .top = 5676, .width = 3072, .height = 564},
    {.name = "RegrutedLbl", .kind = K::VarnLabel, .left = 7260, .top = 5736, .width = 720, .height = 300},
    {.name = "Helper", .kind = K::VarnLabel, .left = 7320, .top = 5136, .width = 2328, .height = 300},
    {.name = "FireArrowsLbl", .kind = K::VarnLabel, .left = 576, .top = 7008, .width = 600, .height = 300},
    {.name = "PikesLbl", .kind = K::VarnLabel, .left = 1464, .top = 7008, .width = 600, .height = 300},
    {.name = "StonesLbl", .kind = K::VarnLabel, .left = 2436, .top = 7008, .width = 600, .height = 300},
    {.name = "OilsLbl", .kind = K::VarnLabel, .left = 3396, .top = 7008, .width = 600, .height = 300},
    {.name = "EnginerLbl", .kind = K::VarnLabel, .left = 4272, .top = 6948, .width = 480, .height = 240},
    {.name = "MonkLbl", .kind = K::VarnLabel, .left = 4560, .top = 6948, .width = 480, .height = 240},
    {.name = "ArcherLbl", .kind = K::VarnLabel, .left = 4740, .top = 7020, .width = 480, .height = 240},
    {.name = "ClubManLbl", .kind = K::VarnLabel, .left = 5040, .top = 6948, .width = 480, .height = 240},
    {.name = "SwordManLbl", .kind = K::VarnLabel, .left = 5316, .top = 7020, .width = 480, .height = 240},
    {.name = "HelebarderLbl", .kind = K::VarnLabel, .left = 5616, .top = 6948, .width = 480, .height = 240},
    {.name = "TwoHandLbl", .kind = K::VarnLabel, .left = 5928, .top = 7020, .width = 480, .height = 240},
    {.name = "CavalryLbl", .kind = K::VarnLabel, .left = 6372, .top = 6948, .width = 480, .height = 240},
    {.name = "HCavalryLbl", .kind = K::VarnLabel, .left = 6936, .top = 6948, .width = 480, .height = 240},
    {.name = "ChampionLbl", .kind = K::VarnLabel, .left = 7500, .top = 6948, .width = 480, .height = 240},
    {.name = "TemplarLbl", .kind = K::VarnLabel, .left = 7944, .top = 7020, .width = 480, .height = 240},
    {.name = "PaladinLbl", .kind = K::VarnLabel, .left = 8568, .top = 7020, .width = 468, .height = 240},
    {.name = "LongBowLbl", .kind = K::VarnLabel, .left = 8256, .top = 6948, .width = 480, .height = 240},
    {.name = "WarlordLbl", .kind = K::VarnLabel, .left = 8964, .top = 6948, .width = 480, .height = 240},
    {.name = "UngarisonBtn", .kind = K::Image, .left = 8112, .top = 5580, .width = 852, .height = 516},
    {.name = "OkAniBtn", .kind = K::AniPushButton, .left = 9264, .top = 6888, .width = 276, .height = 276},
};

// The unit labels in the order of kCastleUnitOrder.
constexpr const char* kUnitLabels[kUnitTypeCount] = {
    "EnginerLbl", "MonkLbl",     "ArcherLbl",   "ClubManLbl", "SwordManLbl", "HelebarderLbl", "TwoHandLbl",
    "CavalryLbl", "HCavalryLbl", "ChampionLbl", "TemplarLbl", "PaladinLbl",  "LongBowLbl",    "WarlordLbl"};
// In the order of CastleLevel's Defences: Form_Load writes entry i of the one into label i of the
// other.
constexpr const char* kDefenceLabels[4] = {"FireArrowsLbl", "PikesLbl", "StonesLbl", "OilsLbl"};

constexpr QSizeF kDesign{9720, 7308};

// The unit counts stand on two staggered rows, closer along a row than their labels are wide and closer
// between the rows than a line is high: the upper row's counts hang from their labels' tops, the lower row's
// stand on their labels' bottoms, and each count is fitted into the room from its label's left to the next
// count of its row and half the rows' height, so that no two are drawn over each other.
void KeepCountsBetweenTheirNeighbours(const WindowControls& controls) {
    std::vector<VarnLabel*> counts;
    for (const char* name : kUnitLabels)
        if (auto* label = controls.Get<VarnLabel>(name)) counts.push_back(label);
    if (counts.empty()) return;
    // Taken from the labels as they stand in pixels, so this has to run after BuildDialog has
    // placed them.
    const auto [top, bottom] = RowsSpanned(counts);
    // Half the height that both rows cover together. Labels 20 pixels high with tops at 579 and
    // 585 span pixel rows 579 to 604, which is 26, so each count gets 13. The 1 is added because
    // the bottom row counts too.
    const double lineRoom = (bottom - top + 1) / 2.0;
    for (VarnLabel* label : counts) {
        const bool upper = label->y() == top;
        label->setAlignment(Qt::AlignLeft | (upper ? Qt::AlignTop : Qt::AlignBottom));
        // Starts from the label's own right edge and is cut back to the nearest label further
        // right in the same row. EnginerLbl runs from 4272 to 4752, but MonkLbl begins at 4560, so
        // 288 units are left; ArcherLbl at 4740 is in the other row and does not count. TemplarLbl
        // ends before PaladinLbl begins and keeps its full width.
        int next = label->x() + label->width();
        for (const VarnLabel* other : counts)
            if (other->y() == label->y() && other->x() > label->x()) next = std::min(next, other->x());
        // The label's left margin comes off the room because the text starts after it, and 2 more
        // pixels keep neighbouring counts apart.
        label->SetFitRoom(QSizeF(next - label->x() - label->contentsMargins().left() - 2, lineRoom));
    }
}

} // namespace

bool CastleFrm::ShowCastleInfo(GameState& state, EconomyHost& host, uint8_t gateWaypoint,
                               const WithheldItems& withheld) {
    // Without any fortification there is no castle to show: no window is made, and false tells the
    // caller so.
    if (HighestFortification(state) == 0) return false;
    CastleFrm castle(state, host, gateWaypoint, withheld);
    // The window is a local object, which is enough because ShowModal returns only once it has
    // closed.
    castle.ShowModal();
    return true;
}

CastleFrm::CastleFrm(GameState& state, EconomyHost& host, uint8_t gateWaypoint, WithheldItems withheld,
                     QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), gateWaypoint_(gateWaypoint),
      withheld_(std::move(withheld)) {
    setObjectName("CastleFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    NudgeAtEveryShowing(*this, state_);
    Form_Load();
    WriteCastlePanel();
    // Follows both writing steps, so that nothing they do can bring a withheld control back.
    HideWithheld(controls_, Rows, withheld_, "CastleFrm", host_.Tutorial());

    QWidget* release = controls_.Find("UngarisonBtn");
    // The hover picture needs move events without a button held, which Qt sends only to widgets
    // that track the mouse.
    release->setMouseTracking(true);
    ControlEvents::Watch(*release, *this);
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, [this] { done(0); });
}

void CastleFrm::Form_Load() {
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    KeepCountsBetweenTheirNeighbours(controls_);
    setMouseTracking(true);
    // The highest level built decides the picture and the defences; with none the design stays.
    if (const CastleLevel* level = CastleLevelOf(HighestFortification(state_))) {
        // Picture and defences come from the same level record, so they cannot disagree.
        Surface().SetPicture(GraphicsPicture(state_, level->PictureFile, size()));
        for (std::size_t i = 0; i < 4; ++i)
            ShowEntry(state_, controls_, kDefenceLabels[i], 4, level->Defences[i]);
    }
    // Puts the button into its resting state; until this call it has no picture.
    ShowReleaseHover(false);
}

// Writes the castle's half of the panel and then the garrison's. The two are independent: without
// a garrison report the method returns early, and the castle's name and captions are already in
// place.
void CastleFrm::WriteCastlePanel() {
    if (const CastleLevel* level = CastleLevelOf(HighestFortification(state_))) {
        ShowEntry(state_, controls_, "BuildingNamelbl", 4, level->NameText);
        SetCaption(controls_, "GoldLbl", std::string(level->GoldCaption));
        SetCaption(controls_, "GarisonLbl", std::string(level->GarrisonCaption));
    }
    const std::optional<GarrisonReport> garrison = ReportGarrison(state_);
    if (!garrison) return;
    // A text number of 0 stands for an army without a name, so the label is emptied instead of
    // looking up entry 0.
    if (garrison->ArmyNameText == 0)
        SetCaption(controls_, "ArmyNameLbl", QString());
    else
        ShowEntry(state_, controls_, "ArmyNameLbl", 4, garrison->ArmyNameText);
    SetNumber(controls_, "RegrutedLbl", garrison->Soldiers);
    // Units[i] and kUnitLabels[i] have to mean the same unit type; a change to the order of one
    // needs the same change in the other.
    for (std::size_t i = 0; i < kUnitTypeCount; ++i) SetNumber(controls_, kUnitLabels[i], garrison->Units[i]);
}

// Sets the button's picture and the hint together for one of two states. It needs no flag against
// repeated calls, because each call replaces the picture and the text and adds nothing to them.
void CastleFrm::ShowReleaseHover(bool over) {
    if (auto* release = controls_.Get<ImageControl>("UngarisonBtn")) {
        release->SetStretch(true);
        release->SetPicture(HostPictureOr(host_, over ? "UngarisonRes2" : "UngarisonRes1", release->size()));
    }
    if (over)
        ShowEntry(state_, controls_, "Helper", 4, 37);
    else
        SetCaption(controls_, "Helper", QString());
}

void CastleFrm::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the release button are kept by eventFilter, so a move that arrives here means the
    // mouse is elsewhere on the window.
    ShowReleaseHover(false);
    GameWindow::mouseMoveEvent(event);
}

bool CastleFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls_.Find("UngarisonBtn")) {
        switch (event->type()) {
        case QEvent::MouseMove:
            ShowReleaseHover(true);
            // Returning true keeps the move from the window, whose mouseMoveEvent would at once
            // switch the hover off again.
            return true;
        case QEvent::MouseButtonPress:
            PlayButtonClick(host_, state_);
            return true;
        case QEvent::MouseButtonRelease:
            UngarisonBtn_Click();
            return true;
        default:
            break;
        }
    }
    return GameWindow::eventFilter(watched, event);
}

// Tries to release the garrison at the gate waypoint the window was opened with. A refusal is
// explained in Helper and the window stays open. That label is also the hover hint's, so the next
// move over the button or the window's bare surface replaces the message.
void CastleFrm::UngarisonBtn_Click() {
    switch (ReleaseGarrison(state_, host_, gateWaypoint_)) {
    case ReleaseResult::Refused:
        ShowEntry(state_, controls_, "Helper", 4, kCampCannotMoveText);
        return;
    case ReleaseResult::NoGarrison:
    case ReleaseResult::Released:
        // Closes also when there was no garrison to release, with the same result of 0 that OK
        // gives.
        done(0);
        return;
    }
}

} // namespace thornmere
