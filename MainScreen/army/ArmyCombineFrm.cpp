/*
 * Merges camps that share a marker. The constructor lays out the controls and wires their events;
 * each activation then asks CombineRows which of the three camps to list and fills in their names
 * and men. OK gathers the ticks and leaves the decision to CombineArmyCamps, and the outcome
 * settles whether the dialog closes or stays open. The camps themselves stay in state_, and the
 * window keeps no copy of them.
 */
#include "army/ArmyCombineFrm.h"

#include "CheckControls.h"
#include "army/ArmyCamps.h"
#include "army/ArmyDialogHost.h"
#include "army/ArmyDialogParts.h"
#include "core/DialogParts.h"
#include "core/GameState.h"

#include <string>

namespace thornmere {

namespace {

constexpr double T = 12; // twips to a pixel of the design

using K = ControlKind;

// In twips like the rows: 500 by 251 pixels.
constexpr QSizeF kDesign(6000, 3012);

// Builds one control of a camp's line: part 0 is the tick box, 1 the name, anything else the men.
// Only the name belonging to that part is used. `row` counts from 0 at a pitch of 50 pixels, so
// row 2 starts at 150 and its tick box sits at 158. Tick box and men start hidden, so a camp that
// is not listed offers nothing to tick.
constexpr ControlRow CampRow(std::string_view option, std::string_view name, std::string_view men, int row,
                             int part) {
    const double top = (50 + 50 * row) * T;
    switch (part) {
    case 0:
        return {.name = option,
                .kind = K::CheckBox,
                .left = 30 * T,
                .top = top + 8 * T,
                .width = 20 * T,
                .height = 20 * T,
                .visible = false};
    case 1:
        return {.name = name,
                .kind = K::VarnLabel,
                .left = 70 * T,
                .top = top + 5 * T,
                .width = 210 * T,
                .height = 30 * T};
    default:
        return {.name = men,
                .kind = K::VarnLabel,
                .left = 340 * T,
                .top = top + 12 * T,
                .width = 80 * T,
                .height = 20 * T,
                .visible = false,
                .caption = "0"};
    }
}

constexpr ControlRow Rows[] = {
    {.name = "FrmTitleLbl",
     .kind = K::VarnLabel,
     .left = 80 * T,
     .top = 10 * T,
     .width = 340 * T,
     .height = 30 * T},
    CampRow("ArmyOption1", "ArmyNameLbl1", "RegrutedLbl1", 0, 0),
    CampRow("ArmyOption1", "ArmyNameLbl1", "RegrutedLbl1", 0, 1),
    CampRow("ArmyOption1", "ArmyNameLbl1", "RegrutedLbl1", 0, 2),
    CampRow("ArmyOption2", "ArmyNameLbl2", "RegrutedLbl2", 1, 0),
    CampRow("ArmyOption2", "ArmyNameLbl2", "RegrutedLbl2", 1, 1),
    CampRow("ArmyOption2", "ArmyNameLbl2", "RegrutedLbl2", 1, 2),
    CampRow("ArmyOption3", "ArmyNameLbl3", "RegrutedLbl3", 2, 0),
    CampRow("ArmyOption3", "ArmyNameLbl3", "RegrutedLbl3", 2, 1),
    CampRow("ArmyOption3", "ArmyNameLbl3", "RegrutedLbl3", 2, 2),
    {.name = "Helper",
     .kind = K::VarnLabel,
     .left = 60 * T,
     .top = 205 * T,
     .width = 330 * T,
     .height = 24 * T},
    {.name = "OkAniBtn",
     .kind = K::AniPushButton,
     .left = 420 * T,
     .top = 205 * T,
     .width = 23 * T,
     .height = 23 * T},
    {.name = "NoAniBtn",
     .kind = K::AniPushButton,
     .left = 448 * T,
     .top = 205 * T,
     .width = 23 * T,
     .height = 23 * T},
};

// The last number of each piece steps by 50, the same pitch as CampRow's lines; the two have to
// change together.
constexpr DrawnPiece kPieces[] = {
    {"Picture3", 0, 77, 228, 48, 62, 46},    {"Picture3", 0, 77, 228, 48, 62, 96},
    {"Picture3", 0, 77, 228, 48, 62, 146},   {"Picture4", 0, 120, 115, 30, 323, 56},
    {"Picture4", 0, 120, 115, 30, 323, 106}, {"Picture4", 0, 120, 115, 30, 323, 156},
};

// Camps count from 1 in control names, so ("ArmyOption", 2) gives "ArmyOption2", while the bool
// arrays use camp - 1.
std::string RowName(const char* stem, int camp) {
    return stem + std::to_string(camp);
}

} // namespace

ArmyCombineFrm::ArmyCombineFrm(GameState& state, ArmyDialogHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("ArmyCombineFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Has to come before the OnEvent calls, which look their controls up in controls_.
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    SetDialogBackground(*this, host_, "BoxNormalRes");
    DrawPieces(*this, host_, kPieces);
    connect(this, &GameWindow::Activated, this, &ArmyCombineFrm::Form_Activate);
    for (int camp = 1; camp <= 3; ++camp)
        OnEvent(*this, controls_, RowName("ArmyOption", camp), ControlEvent::Press, [this] {
            if (state_.SoundAvailable.isSet()) host_.PlayCheckClick();
        });
    for (const char* pressed : {"OkAniBtn", "NoAniBtn"})
        OnEvent(*this, controls_, pressed, ControlEvent::Press, [this] { PlayButtonClick(host_, state_); });
    OnEvent(*this, controls_, "OkAniBtn", ControlEvent::Click, [this] { OkAniBtn_Click(); });
    OnEvent(*this, controls_, "NoAniBtn", ControlEvent::Click, [this] { done(0); });
}

// Every name is blanked first, and only then are the listed camps filled in and revealed.
void ArmyCombineFrm::Form_Activate() {
    const std::array<bool, 3> rows = CombineRows(state_);
    for (int camp = 1; camp <= 3; ++camp) {
        SetCaption(controls_, RowName("ArmyNameLbl", camp), std::string_view());
        if (!rows[camp - 1]) continue;
        // Camps 1 to 3 take entries 112 to 114, the same names ArmyFrm gives a camp being raised.
        ShowEntry(state_, controls_, RowName("ArmyNameLbl", camp), 4, static_cast<int16_t>(111 + camp));
        SetShown(controls_, RowName("ArmyNameLbl", camp), true);
        SetNumber(controls_, RowName("RegrutedLbl", camp), Camp(state_, static_cast<uint8_t>(camp)).Size);
        SetShown(controls_, RowName("RegrutedLbl", camp), true);
        SetShown(controls_, RowName("ArmyOption", camp), true);
    }
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, 6);
    update();
    // Comes last, so the rows are already filled in when a listed camp without men closes the
    // dialog.
    if (CombineClosesAtOnce(state_)) done(0);
}

void ArmyCombineFrm::OkAniBtn_Click() {
    std::array<bool, 3> ticked{};
    for (int camp = 1; camp <= 3; ++camp) {
        // A box the window lacks counts as not ticked.
        auto* box = controls_.Get<GameCheckBox>(RowName("ArmyOption", camp));
        ticked[camp - 1] = box != nullptr && box->Value();
    }
    const CombineResult result = CombineArmyCamps(state_, host_.ArmyMap(), ticked);
    // The dialog stays open so that the player can untick a camp: 2500 and 1600 men make 4100,
    // over the limit of 4000.
    if (result.Outcome == CombineOutcome::OverLimit) {
        ShowEntry(state_, controls_, "Helper", 4, 21);
        SetShown(controls_, "Helper", true);
        return;
    }
    // Too few ticks: nothing was merged, and the dialog waits for another choice.
    if (result.Outcome != CombineOutcome::Combined) return;
    // Receiver names a camp only after a merge; its default is 0, so the map may be touched only
    // past the two checks above.
    host_.SetMapPicture(Map(MapControl::CampStatusImg, result.Receiver), "CampStatusRes2");
    host_.PlayChannelSound(4, "army01.wav");
    done(0);
}

} // namespace thornmere
