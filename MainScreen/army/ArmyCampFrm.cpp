/*
 * Shows one army camp at a time and starts the actions on it. Which camp is shown lives in the
 * shared state's SelectedArmy, so a click in the list changes that field and then refills the
 * labels from it. Disbanding asks for a second click and changes the state here, while splitting
 * and combining only close the window and hand over to the host. A siege mode other than 0 hides
 * disband and split. Hover pictures and the hint line are set by the action images and cleared by
 * mouse moves that reach the form itself.
 */
#include "army/ArmyCampFrm.h"

#include "PictureControls.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "army/ArmyCamps.h"
#include "army/ArmyDialogHost.h"
#include "army/ArmyDialogParts.h"
#include "army/Recruiting.h"
#include "army/UnitCatalogue.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/TextWriters.h"

#include <QMouseEvent>

#include <string>

namespace thornmere {

namespace {

using K = ControlKind;

constexpr QSizeF kDesign(6000, 6000);

// A count of the camp's, "0" until it is filled in.
constexpr ControlRow Count(std::string_view name, int x, int y) {
    return frame::Captioned(frame::Label(name, x, y, 40, 20), "0");
}
// An action's picture along the foot.
constexpr ControlRow Action(std::string_view name, int x) {
    return PixelRow(name, K::Image, x, 430, 40, 40);
}

// The unit counts in the order of the records, over the two count strips.
constexpr std::string_view kCountLabels[] = {
    "MonkLbl",     "ArcherLbl",   "ClubManLbl", "SwordManLbl", "HelebarderLbl", "TwoHandLbl", "CavalryLbl",
    "HCavalryLbl", "ChampionLbl", "TemplarLbl", "PaladinLbl",  "LongBowLbl",    "WarlordLbl", "EnginerLbl"};

constexpr ControlRow Rows[] = {
    frame::Label("FrmTitleLbl", 136, 15, 240, 30),
    frame::Label("ArmyNameLbl", 140, 66, 220, 40),
    frame::Label("RegrutedLbl", 180, 115, 80, 20),
    frame::Label("MoralLbl", 180, 145, 80, 20),
    frame::Label("WalkLbl", 180, 175, 80, 20),
    PixelRow("ArmyLst", K::VarnListBox, 277, 130, 165, 54),
    Count("MonkLbl", 45, 285),
    Count("ArcherLbl", 91, 285),
    Count("ClubManLbl", 137, 285),
    Count("SwordManLbl", 183, 285),
    Count("HelebarderLbl", 229, 285),
    Count("TwoHandLbl", 275, 285),
    Count("CavalryLbl", 321, 285),
    Count("HCavalryLbl", 367, 285),
    Count("ChampionLbl", 413, 285),
    Count("TemplarLbl", 40, 398),
    Count("PaladinLbl", 92, 398),
    Count("LongBowLbl", 144, 398),
    Count("WarlordLbl", 196, 398),
    Count("EnginerLbl", 248, 398),
    Count("WeaponLbl", 330, 335),
    Count("ShieldLbl", 330, 355),
    Count("ChainMailLbl", 330, 375),
    Count("PlateLbl", 330, 395),
    Count("HorseLbl", 330, 415),
    Action("DisbandBtn", 60),
    Action("SplitBtn", 110),
    Action("CombineBtn", 160),
    frame::Hidden(frame::Button("OkAnibtn2", 220, 440)),
    frame::Hidden(frame::Button("NoAniBtn", 248, 440)),
    frame::Button("OkAniBtn", 425, 445),
    frame::Hidden(frame::Label("Helper", 60, 472, 350, 24)),
};

constexpr DrawnPiece kPieces[] = {
    {"Picture1", 0, 55, 421, 104, 39, 216},  {"Picture1", 0, 159, 272, 104, 30, 330},
    {"Picture3", 0, 77, 228, 48, 136, 58},   {"Picture4", 0, 120, 115, 30, 136, 110},
    {"Picture4", 0, 360, 115, 30, 136, 140}, {"Picture4", 0, 450, 115, 30, 136, 170},
    {"Picture5", 0, 85, 85, 85, 47, 62},     {"Picture5", 0, 681, 182, 66, 267, 124},
};

// One action along the foot: its image control, the stem of its picture name, and the number of
// the hint entry shown while the mouse is over it.
struct ActionRow {
    std::string_view Image;
    std::string_view Picture; // without its 1 or 2
    int16_t Hint;
};
// The position in this table is the index the hover handler passes to ShowActionPictures, and the
// loops over it run to a fixed 3, so a fourth action needs those bounds raised too.
constexpr ActionRow kActions[] = {
    {"DisbandBtn", "DisbandRes", 38}, {"SplitBtn", "SplitRes", 39}, {"CombineBtn", "CombineRes", 40}};

} // namespace

// Builds the controls and wires them up; the camp's values are left to Form_Activate. The siege
// mode is kept for that step, which decides there which actions to offer.
ArmyCampFrm::ArmyCampFrm(GameState& state, ArmyDialogHost& host, uint8_t siegeMode, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host), siegeMode_(siegeMode) {
    setObjectName("ArmyCampFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    // A camp holds at most 4000 men: no count or equipment sum is wider.
    const int ppi = FormPixelsPerInch(state_);
    for (std::string_view count : kCountLabels) FitNumberLabel(*controls_.Get<VarnLabel>(count), "4000", ppi);
    for (const char* equipment :
         {"WeaponLbl", "ShieldLbl", "ChainMailLbl", "PlateLbl", "HorseLbl", "RegrutedLbl"})
        FitNumberLabel(*controls_.Get<VarnLabel>(equipment), "4000", ppi);
    SetDialogBackground(*this, host_, "BoxLargeRes");
    DrawPieces(*this, host_, kPieces);
    // Without tracking, Qt reports moves over the form only while a button is held, and a hovered
    // picture would stay lit after the mouse had left it.
    setMouseTracking(true);
    ShowActionPictures(-1);
    connect(this, &GameWindow::Activated, this, &ArmyCampFrm::Form_Activate);

    for (int i = 0; i < 3; ++i) {
        OnEvent(*this, controls_, kActions[i].Image, ControlEvent::Press,
                [this] { PlayButtonClick(host_, state_); });
        // The index is captured by value, as the handler runs long after the loop has ended.
        OnEvent(*this, controls_, kActions[i].Image, ControlEvent::Hover, [this, i] {
            ShowActionPictures(i);
            ShowEntry(state_, controls_, "Helper", 4, kActions[i].Hint);
            SetShown(controls_, "Helper", true);
        });
    }
    for (const char* pressed : {"OkAniBtn", "OkAnibtn2", "NoAniBtn"})
        OnEvent(*this, controls_, pressed, ControlEvent::Press, [this] { PlayButtonClick(host_, state_); });
    // The first click only brings up the two answer buttons; the camp is not touched until
    // OkAnibtn2 is clicked, and NoAniBtn hides both again.
    OnEvent(*this, controls_, "DisbandBtn", ControlEvent::Click, [this] {
        SetShown(controls_, "OkAnibtn2", true);
        SetShown(controls_, "NoAniBtn", true);
    });
    OnEvent(*this, controls_, "NoAniBtn", ControlEvent::Click, [this] {
        SetShown(controls_, "OkAnibtn2", false);
        SetShown(controls_, "NoAniBtn", false);
    });
    OnEvent(*this, controls_, "OkAnibtn2", ControlEvent::Click, [this] { OkAnibtn2_Click(); });
    OnEvent(*this, controls_, "SplitBtn", ControlEvent::Click, [this] { SplitBtn_Click(); });
    OnEvent(*this, controls_, "CombineBtn", ControlEvent::Click, [this] { CombineBtn_Click(); });
    OnEvent(*this, controls_, "ArmyLst", ControlEvent::Click, [this] { ArmyLst_Click(); });
    OnEvent(*this, controls_, "OkAniBtn", ControlEvent::Click, [this] { done(0); });
}

// A move that reaches the form ends any hover: all three pictures go back to their plain form and
// the hint disappears, including the message SplitBtn_Click may have left there.
void ArmyCampFrm::mouseMoveEvent(QMouseEvent* event) {
    ShowActionPictures(-1);
    SetShown(controls_, "Helper", false);
    GameWindow::mouseMoveEvent(event);
}

// Sets all three pictures anew, so at most one is lit. With hovered 1 the names are DisbandRes1,
// SplitRes2 and CombineRes1; with -1 every name ends in 1.
void ArmyCampFrm::ShowActionPictures(int hovered) {
    for (int i = 0; i < 3; ++i) {
        const std::string name = std::string(kActions[i].Picture) + (i == hovered ? "2" : "1");
        if (auto* image = controls_.Get<ImageControl>(kActions[i].Image))
            image->SetPicture(HostPictureOr(host_, name, QSize(40, 40)));
    }
}

// Brings the window to its starting look on each activation: an open disband question is
// withdrawn, the actions are offered again by siege mode and camp positions, and the list is
// filled before ShowInfo selects a row in it.
void ArmyCampFrm::Form_Activate() {
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, 5);
    update();
    SetShown(controls_, "OkAnibtn2", false);
    SetShown(controls_, "NoAniBtn", false);
    SetShown(controls_, "DisbandBtn", siegeMode_ == 0);
    SetShown(controls_, "SplitBtn", siegeMode_ == 0);
    if (auto* list = controls_.Get<VarnListBox>("ArmyLst"))
        FillTableTextBox(state_.TextTables, *list, 158, 4);
    // Whatever the siege view hid, combining stays offered while two camps stand together.
    const std::array<bool, 3> together = CombineRows(state_);
    SetShown(controls_, "CombineBtn", together[0] || together[1] || together[2]);
    ShowInfo();
}

// Refills every label from the selected camp. A selection outside 1 to 3 leaves the old texts
// standing. ShowArmyCampInfo also writes the recounted size back to the camp, so showing a camp is
// not purely a read.
void ArmyCampFrm::ShowInfo() {
    const uint8_t camp = state_.SelectedArmy;
    if (camp < 1 || camp > 3) return;
    const CampInfo info = ShowArmyCampInfo(state_, camp);
    // The camp names are consecutive entries: camp 1 takes 112, camp 2 takes 113 and camp 3 takes
    // 114.
    ShowEntry(state_, controls_, "ArmyNameLbl", 4, static_cast<int16_t>(111 + camp));
    SetNumber(controls_, "RegrutedLbl", info.Size);
    SetNumber(controls_, "MoralLbl", info.Morale);
    if (auto* list = controls_.Get<VarnListBox>("ArmyLst")) {
        // Selecting the row from code must not come back as a click, since ArmyLst_Click calls
        // this method again.
        const QSignalBlocker quiet(list);
        list->SetListIndex(camp - 1);
    }
    ShowEntry(state_, controls_, "WalkLbl", 4, info.CanMove ? 138 : 139);
    // Labels and units are matched by position alone. ForEachUnit must visit the units in the
    // order of kCountLabels and no more than its 14 names, or counts land under the wrong unit or
    // the index runs past the array.
    std::size_t i = 0;
    ForEachUnit(info.Units,
                [&](UnitType, const auto& count) { SetNumber(controls_, kCountLabels[i++], count); });
    SetNumber(controls_, "WeaponLbl", info.Weapons);
    SetNumber(controls_, "ShieldLbl", info.Shields);
    SetNumber(controls_, "ChainMailLbl", info.ChainMail);
    SetNumber(controls_, "PlateLbl", info.Plate);
    SetNumber(controls_, "HorseLbl", info.Horses);
}

// List rows count from 0 and camps from 1, so row 2 selects camp 3. With no valid row the
// selection stays, but the labels are still refilled and the click still sounds.
void ArmyCampFrm::ArmyLst_Click() {
    const int row = controls_.Get<VarnListBox>("ArmyLst")->ListIndex();
    if (row >= 0 && row <= 2) {
        state_.SelectedArmy = static_cast<uint8_t>(row + 1);
        host_.BringCampToFront(state_.SelectedArmy);
    }
    ShowInfo();
    if (state_.SoundAvailable.isSet()) host_.PlayCheckClick();
}

// Disbands whichever camp is selected at this moment, then closes, as the window would otherwise
// go on showing a camp that no longer exists.
void ArmyCampFrm::OkAnibtn2_Click() {
    DisbandArmyCamp(state_, host_.ArmyMap(), state_.SelectedArmy);
    SetShown(controls_, "OkAnibtn2", false);
    SetShown(controls_, "NoAniBtn", false);
    done(0);
}

// Only prepares the split: it either explains in the hint line why none is possible and stays
// open, or passes the selected camp to the host and closes.
void ArmyCampFrm::SplitBtn_Click() {
    // Without a free slot the new part would have nowhere to go.
    if (AllArmiesExist(state_) || !SplitSlotFree(state_)) {
        ShowEntry(state_, controls_, "Helper", 4, 28);
        SetShown(controls_, "Helper", true);
        return;
    }
    // The mode is set before the host is told of the camp, so whatever answers that press already
    // finds a split under way. ConfirmSplit later sets it to 0 and CancelSplit to 2.
    state_.SplitMode = 1;
    host_.PressCampForSplit(state_.SelectedArmy);
    done(0);
}

// This window is ended first, so that the combine dialog does not open while the overview is still
// showing.
void ArmyCampFrm::CombineBtn_Click() {
    done(0);
    host_.ShowArmyDialog(DialogType::ArmyCombineFrm);
}

} // namespace thornmere
