/*
 * Runs the dialog that divides an army camp in two. The places of its controls are worked out at
 * compile time and built into widgets, then OpenSplit fills the model. From there the upper
 * counters show state_.TempArmy and the lower ones model_, the new part. Clicking a list row sets
 * TempArmy.RecruitType and unlocks the up and down buttons; holding one runs a borrowed timer
 * whose ticks move men and redraw the numbers. OK goes through ConfirmSplit and No through
 * CancelSplit, both after the timers are stopped.
 */
#include "army/ArmySplitFrm.h"

#include "GameTimer.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "army/ArmyDialogHost.h"
#include "army/ArmyDialogParts.h"
#include "army/UnitCatalogue.h"
#include "art/HostArt.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/TextWriters.h"
#include "scenario/Scenario.h"

#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <vector>

namespace thornmere {

namespace {

constexpr double T = 12; // twips to a pixel of the design

using K = ControlKind;

constexpr QSizeF kDesign(500 * T, 500 * T);

// The list's rows in the order of the records, with each type's counters.
struct UnitColumn {
    UnitType Type;
    // Source names the counter in the upper panel and Part its twin in the lower one. Both must
    // match the names that Counter gives the controls, since ShowCounts and FitCounts look the
    // labels up by them.
    std::string_view Source;
    std::string_view Part;
    int Left;
    bool Lower; // the counters of this type stand 6 pixels lower
};
// The index is the list row, so this order must stay that of the list's entries. It follows
// neither the enum nor the screen: LongBow has index 11 but value 13, and Enginer comes last
// although its counter stands furthest left.
constexpr std::array<UnitColumn, kUnitTypeCount> kColumns = {{
    {UnitType::Monk, "MonkLbl", "MonkLbl2", 74, false},
    {UnitType::Archer, "ArcherLbl", "ArcherLbl2", 89, true},
    {UnitType::ClubMan, "ClubManLbl", "ClubManLbl2", 114, false},
    {UnitType::SwordMan, "SwordManLbl", "SwordManLbl2", 137, true},
    {UnitType::Helebarder, "HelebarderLbl", "HelebarderLbl2", 162, false},
    {UnitType::TwoHand, "TwoHandLbl", "TwoHandLbl2", 188, true},
    {UnitType::Cavalry, "CavalryLbl", "CavalryLbl2", 225, false},
    {UnitType::HCavalry, "HCavalryLbl", "HCavalryLbl2", 272, false},
    {UnitType::Champion, "ChampionLbl", "ChampionLbl2", 319, false},
    {UnitType::Templar, "TemplarLbl", "TemplarLbl2", 356, true},
    {UnitType::Paladin, "PaladinLbl", "PaladinLbl2", 408, true},
    {UnitType::LongBow, "LongBowLbl", "LongBowLbl2", 382, false},
    {UnitType::Warlord, "WarlordLbl", "WarlordLbl2", 441, false},
    {UnitType::Enginer, "EnginerLbl", "EnginerLbl2", 50, false},
}};

// Works out a counter's place from its column. Archer has Left 89 and is lowered, so its upper
// label lies at pixel (89, 193) and its lower one at (90, 419), each then multiplied by T. Paladin
// is one pixel narrower than the rest.
constexpr ControlRow Counter(const UnitColumn& column, bool part) {
    const int top = (part ? 413 : 187) + (column.Lower ? 6 : 0);
    return {.name = part ? column.Part : column.Source,
            .kind = K::VarnLabel,
            .left = (column.Left + (part ? 1 : 0)) * T,
            .top = top * T,
            .width = (column.Type == UnitType::Paladin ? 39 : 40) * T,
            .height = 20 * T,
            .caption = "0"};
}

constexpr ControlRow Place(std::string_view name, ControlKind kind, int x, int y, int w, int h,
                           bool shown = true) {
    return {.name = name,
            .kind = kind,
            .left = x * T,
            .top = y * T,
            .width = w * T,
            .height = h * T,
            .visible = shown};
}

// The size is the twelve fixed controls plus two counters for each unit type, 12 + 2 * 14 = 40. A
// fixed control added to the list must raise the 12 here, in the return type and in the start
// index below.
constexpr std::array<ControlRow, 12 + 2 * kUnitTypeCount> MakeRows() {
    std::array<ControlRow, 12 + 2 * kUnitTypeCount> rows{{
        Place("FrmTitleLbl", K::VarnLabel, 80, 15, 290, 30),
        Place("ArmyNameLbl", K::VarnLabel, 71, 65, 186, 40),
        Place("RegrutedLbl", K::VarnLabel, 364, 71, 80, 20),
        Place("ArmyLst", K::VarnListBox, 46, 221, 170, 36),
        Place("Picture3", K::PictureBox, 188, 218, 28, 43),
        Place("UpAniBtn", K::AniPushButton, 238, 232, 18, 18),
        Place("DownAniBtn", K::AniPushButton, 259, 232, 18, 18),
        Place("ArmyNameLbl2", K::VarnLabel, 76, 291, 186, 40),
        Place("RegrutedLbl2", K::VarnLabel, 367, 297, 80, 20),
        Place("Helper", K::VarnLabel, 65, 455, 307, 52, false),
        Place("OkAniBtn", K::AniPushButton, 394, 446, 23, 23),
        Place("NoAniBtn", K::AniPushButton, 421, 446, 23, 23),
    }};
    std::size_t i = 12;
    for (const UnitColumn& column : kColumns) {
        rows[i++] = Counter(column, false);
        rows[i++] = Counter(column, true);
    }
    return rows;
}

// Being constexpr, the table is filled by the compiler, so an index past its end stops the build
// instead of writing out of bounds.
constexpr auto Rows = MakeRows();

// The frames behind the controls, in design pixels. Picture1, Picture3 and Picture4 are each drawn
// twice, 226 pixels apart, the same distance as between the tops 187 and 413 in Counter. Moving
// one panel means changing both. Picture5 frames the list.
constexpr DrawnPiece kPieces[] = {
    {"Picture1", 0, 55, 421, 104, 38, 106}, {"Picture1", 0, 55, 421, 104, 38, 332},
    {"Picture3", 0, 77, 228, 48, 50, 52},   {"Picture3", 0, 77, 228, 48, 50, 278},
    {"Picture4", 0, 120, 115, 30, 310, 63}, {"Picture4", 0, 120, 115, 30, 310, 289},
    {"Picture5", 0, 747, 182, 50, 40, 215},
};

} // namespace

ArmySplitFrm::ArmySplitFrm(GameState& state, ArmyDialogHost& host, GameTimer& upTimer, GameTimer& downTimer,
                           QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), upTimer_(upTimer), downTimer_(downTimer) {
    setObjectName("ArmySplitFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    SetDialogBackground(*this, host_, "BoxLargeRes");
    DrawPieces(*this, host_, kPieces);
    setMouseTracking(true);
    ShowDesignPanel(*controls_.Get<PictureBox>("Picture3"));
    SetEnabled(controls_, "Picture3", false);
    // The fourteen rows scroll by the list's own bar, which lies where the frame behind the scroll bar is:
    // the list stands in front of the frame, and no bar crosses its two rows (a long name is cut at its
    // edge).
    if (auto* list = controls_.Get<VarnListBox>("ArmyLst")) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->raise();
    }
    // Both buttons stay locked until ArmyLst_Click has run, because the ticks need a chosen unit
    // type to work on.
    SetEnabled(controls_, "UpAniBtn", false);
    SetEnabled(controls_, "DownAniBtn", false);

    // OpenSplit must come before the names, the counts and the fitting, which all read the model
    // and the scratch army. A camp number of 0 leaves its name label empty; camp 3 shows entry 111
    // + 3 = 114.
    OpenSplit(state_, model_);
    if (model_.Camp != 0)
        ShowEntry(state_, controls_, "ArmyNameLbl", 4, static_cast<int16_t>(111 + model_.Camp));
    if (model_.NewCamp != 0)
        ShowEntry(state_, controls_, "ArmyNameLbl2", 4, static_cast<int16_t>(111 + model_.NewCamp));
    ShowCounts();
    FitCounts();
    connect(this, &GameWindow::Activated, this, &ArmySplitFrm::Form_Activate);
    // A held button's release may not arrive once the window loses activation, so losing it stops
    // the counting too.
    connect(this, &GameWindow::Deactivated, this, &ArmySplitFrm::StopCounters);

    OnEvent(*this, controls_, "ArmyLst", ControlEvent::Click, [this] { ArmyLst_Click(); });
    OnEvent(*this, controls_, "UpAniBtn", ControlEvent::Press, [this] {
        upTimer_.SetEnabled(true);
        PlayButtonClick(host_, state_);
    });
    OnEvent(*this, controls_, "UpAniBtn", ControlEvent::Release, [this] { upTimer_.SetEnabled(false); });
    OnEvent(*this, controls_, "DownAniBtn", ControlEvent::Press, [this] {
        downTimer_.SetEnabled(true);
        PlayButtonClick(host_, state_);
    });
    OnEvent(*this, controls_, "DownAniBtn", ControlEvent::Release, [this] { downTimer_.SetEnabled(false); });
    // Passing this as the context ties the connection to the dialog's life. The timer lives
    // longer, and without the context a later tick would call into a destroyed dialog.
    connect(&upTimer_, &GameTimer::Tick, this, [this] {
        SplitUp(state_, model_);
        ShowCounts();
    });
    connect(&downTimer_, &GameTimer::Tick, this, [this] {
        SplitDown(state_, model_);
        ShowCounts();
    });
    for (const char* pressed : {"OkAniBtn", "NoAniBtn"})
        OnEvent(*this, controls_, pressed, ControlEvent::Press, [this] { PlayButtonClick(host_, state_); });
    OnEvent(*this, controls_, "OkAniBtn", ControlEvent::Click, [this] { OkAniBtn_Click(); });
    OnEvent(*this, controls_, "NoAniBtn", ControlEvent::Click, [this] { NoAniBtn_Click(); });
}

ArmySplitFrm::~ArmySplitFrm() {
    // The timers belong to the timer window and outlive the dialog.
    StopCounters();
}

// Takes away the hint that a refused OK put up, as soon as the pointer moves over the dialog.
void ArmySplitFrm::mouseMoveEvent(QMouseEvent* event) {
    SetShown(controls_, "Helper", false);
    GameWindow::mouseMoveEvent(event);
}

void ArmySplitFrm::Form_Activate() {
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, 8);
    // Activation can come more than once while the dialog is open, so the list is filled just
    // while it is empty; otherwise its entries would be added again.
    if (auto* list = controls_.Get<VarnListBox>("ArmyLst"); list != nullptr && list->ListCount() == 0)
        FillTableTextBox(state_.TextTables, *list, 161, 4);
    update();
}

void ArmySplitFrm::ArmyLst_Click() {
    SetEnabled(controls_, "UpAniBtn", true);
    SetEnabled(controls_, "DownAniBtn", true);
    if (state_.SoundAvailable.isSet()) host_.PlayCheckClick();
    const int row = controls_.Get<VarnListBox>("ArmyLst")->ListIndex();
    // The type comes from the table, not from the row number: row 13 gives Enginer, whose value is
    // 12. A row outside the table, such as -1 for no selection, leaves RecruitType as it was.
    if (row >= 0 && row < static_cast<int>(kColumns.size()))
        state_.TempArmy.RecruitType = kColumns[static_cast<std::size_t>(row)].Type;
}

// Redraws both totals and all 28 counters from the scratch army and the model. Whatever changes
// either of them must call this afterwards, as both tick handlers do.
void ArmySplitFrm::ShowCounts() {
    SetNumber(controls_, "RegrutedLbl", state_.TempArmy.RecruitTotal);
    SetNumber(controls_, "RegrutedLbl2", model_.NewTotal);
    for (const UnitColumn& column : kColumns) {
        SetNumber(controls_, column.Source, UnitCountOf(state_.TempArmy.Units, column.Type));
        SetNumber(controls_, column.Part, UnitCountOf(model_.NewUnits, column.Type));
    }
}

// A part's counts stand on two staggered rows, their labels wider than the steps between them, and the lower
// row's labels reach past the bottom of the part's frame. Each count is fitted once, to the widest it can
// show (its type's whole count, all of which may end in either part): it ends before the next count to its
// right begins, in either row, and is no taller than its label less the rows' stagger, so that no two counts
// are drawn over each other and the lower row keeps off the frame.
void ArmySplitFrm::FitCounts() {
    const int ppi = FormPixelsPerInch(state_);
    for (const bool part : {false, true}) {
        std::vector<VarnLabel*> row;
        for (const UnitColumn& column : kColumns)
            if (auto* label = controls_.Get<VarnLabel>(part ? column.Part : column.Source))
                row.push_back(label);
        // The loop below uses one index for both row and kColumns, so a single missing label would
        // pair counts with the wrong types. It also keeps row.front() off an empty vector.
        if (row.size() != kColumns.size()) return;
        const auto [top, bottom] = RowsSpanned(row);
        // The height the labels span together, less one label, is the stagger: tops 187 and 193
        // with height 20 span 26 pixels, which leaves 6.
        const int stagger = bottom - top + 1 - row.front()->height();
        for (std::size_t i = 0; i < row.size(); ++i) {
            VarnLabel& label = *row[i];
            // Starts at the label's own right edge and pulls in to the nearest label further
            // right. Every label is searched because the table is not in order of Left: Paladin at
            // 408 is followed by LongBow at 382. At design size Monk at 74 ends at Archer's 89,
            // while Warlord keeps its full width.
            int next = label.x() + label.width();
            for (const VarnLabel* other : row)
                if (other->x() > label.x()) next = std::min(next, other->x());
            const UnitType type = kColumns[i].Type;
            const int whole = UnitCountOf(state_.TempArmy.Units, type) + UnitCountOf(model_.NewUnits, type);
            FitNumberLabel(
                label, QString::number(whole), ppi,
                QSizeF(next - label.x() - label.contentsMargins().left() - 1, label.height() - stagger));
        }
    }
}

void ArmySplitFrm::StopCounters() {
    upTimer_.SetEnabled(false);
    downTimer_.SetEnabled(false);
}

// The timers stop first so that no tick can change the numbers once they are being committed. If
// ConfirmSplit refuses, its reason stands in model_.Hint and the dialog stays open for another
// try.
void ArmySplitFrm::OkAniBtn_Click() {
    StopCounters();
    if (!ConfirmSplit(state_, model_, host_.ArmyMap())) {
        ShowEntry(state_, controls_, "Helper", 4, model_.Hint);
        SetShown(controls_, "Helper", true);
        return;
    }
    host_.ArmyScenario().HideMarkers(host_.ArmyMap());
    done(0);
}

// Closes with the same done(0) as OK, so the dialog's result code does not tell the two endings
// apart.
void ArmySplitFrm::NoAniBtn_Click() {
    StopCounters();
    CancelSplit(state_, model_);
    host_.ArmyScenario().HideMarkers(host_.ArmyMap());
    done(0);
}

} // namespace thornmere
