/*
 * Runs the tournament offer as a dialog over the shared game state. The constructor builds the
 * controls from the tables below and wires the four buttons; each activation then fills in the
 * texts and the two figures. The arrows change the prize through the tournament rules and rewrite
 * its label from the state, so the dialog keeps no copy of the prize. OK and No set decided_
 * before they end the dialog, and closeEvent turns down a close until that flag is set.
 */
#include "rivals/TournamentFrm.h"

#include "VarnControls.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"
#include "rivals/Covert.h"
#include "rivals/Tournament.h"

#include <QCloseEvent>

#include <string>

namespace thornmere {

namespace {

using frame::K;

// Positions in design pixels. The base cost stands in the frame drawn at (80, 124), the prize in the one at
// (212, 192) with its arrows beside it.
constexpr ControlRow Rows[] = {
    frame::TitleRow(),
    frame::Label("Label1", 30, 50, 230, 70),
    frame::Label("GoldLbl", 120, 131, 70, 18),
    frame::Label("BettLbl", 250, 199, 70, 18),
    frame::Button("UpAniBtn", 330, 195),
    frame::Button("DownAniBtn", 355, 195),
    frame::Label("Helper", 30, 228, 170, 18),
    frame::Button("Okanibtn", 410, 220),
    frame::Button("Noanibtn", 440, 220),
    PixelRow("SpriteControl1", K::Sprite, 440, 15, 40, 40),
};

constexpr DrawnPiece kPieces[] = {
    {"Picture2", 0, 263, 154, 140, 268, 43},
    {"Picture4", 0, 0, 115, 30, 80, 124},
    {"Picture4", 0, 0, 115, 30, 212, 192},
};

} // namespace

TournamentFrm::TournamentFrm(GameState& state, RealmDialogHost& host, QWidget* parent)
    : FramedDialog("TournamentFrm", parent), state_(state), host_(host) {
    // Must come before ConnectButtons, which is handed the controls_ filled here.
    Form_Load();
    connect(this, &GameWindow::Activated, this, &TournamentFrm::Form_Activate);
    ConnectButtons(*this, host_, state_, controls_,
                   {{"UpAniBtn", [this] { UpAniBtn_Click(); }},
                    {"DownAniBtn", [this] { DownAniBtn_Click(); }},
                    {"Okanibtn", [this] { Okanibtn_Click(); }},
                    {"Noanibtn", [this] { Noanibtn_Click(); }}});
}

void TournamentFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, NormalBox(Rows, kPieces));
}

// Reads the figures from the state at each activation and puts Helper back to its opening text,
// replacing a message about too little gold.
void TournamentFrm::Form_Activate() {
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, 90);
    ShowEntry(state_, controls_, "Label1", 1, 97);
    ShowEntry(state_, controls_, "Helper", 3, 91);
    update();
    SetCaption(controls_, "GoldLbl", std::to_string(kTournamentBaseCost));
    SetCaption(controls_, "BettLbl", std::to_string(state_.TournamentPrize));
}

void TournamentFrm::UpAniBtn_Click() {
    switch (RaiseTournamentPrize(state_)) {
    case PrizeRaise::Raised:
        SetCaption(controls_, "BettLbl", std::to_string(state_.TournamentPrize));
        return;
    case PrizeRaise::TooLittleGold:
        ShowTooLittleGold();
        return;
    case PrizeRaise::AtLimit:
        return;
    }
}

void TournamentFrm::DownAniBtn_Click() {
    if (LowerTournamentPrize(state_))
        SetCaption(controls_, "BettLbl", std::to_string(state_.TournamentPrize));
}

void TournamentFrm::Okanibtn_Click() {
    // On refusal the dialog stays open with decided_ still false, so the player can lower the
    // prize or answer No.
    if (!AcceptTournament(state_)) return ShowTooLittleGold();
    decided_ = true;
    done(0);
}

void TournamentFrm::Noanibtn_Click() {
    RefuseTournament(state_);
    decided_ = true;
    done(0);
}

// The message stays in Helper until the next activation; a later change of the prize does not take
// it away.
void TournamentFrm::ShowTooLittleGold() {
    ShowEntry(state_, controls_, "Helper", kTooLittleGoldText.Kind, kTooLittleGoldText.Entry);
}

// The offer waits for an answer: only OK and No close it.
void TournamentFrm::closeEvent(QCloseEvent* event) {
    if (decided_) return GameWindow::closeEvent(event);
    // An ignored close event is what makes Qt keep the window open.
    event->ignore();
}

} // namespace thornmere
