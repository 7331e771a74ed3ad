#include "rivals/TournamentFrm.h"

#include "AniPushButton.h"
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
using frame::T;

// The 6000 x 3012 twips dialog; positions in design pixels (x T). The base cost stands in the frame drawn at
// (80, 124), the prize in the one at (212, 192) with its arrows beside it.
constexpr ControlRow Rows[] = {
    frame::TitleRow(),
    {.name = "Label1",
     .kind = K::VarnLabel,
     .left = 30 * T,
     .top = 50 * T,
     .width = 230 * T,
     .height = 70 * T},
    {.name = "GoldLbl",
     .kind = K::VarnLabel,
     .left = 120 * T,
     .top = 131 * T,
     .width = 70 * T,
     .height = 18 * T},
    {.name = "BettLbl",
     .kind = K::VarnLabel,
     .left = 250 * T,
     .top = 199 * T,
     .width = 70 * T,
     .height = 18 * T},
    {.name = "UpAniBtn",
     .kind = K::AniPushButton,
     .left = 330 * T,
     .top = 195 * T,
     .width = 23 * T,
     .height = 23 * T},
    {.name = "DownAniBtn",
     .kind = K::AniPushButton,
     .left = 355 * T,
     .top = 195 * T,
     .width = 23 * T,
     .height = 23 * T},
    {.name = "Helper",
     .kind = K::VarnLabel,
     .left = 30 * T,
     .top = 228 * T,
     .width = 170 * T,
     .height = 18 * T},
    {.name = "Okanibtn",
     .kind = K::AniPushButton,
     .left = 410 * T,
     .top = 220 * T,
     .width = 23 * T,
     .height = 23 * T},
    {.name = "Noanibtn",
     .kind = K::AniPushButton,
     .left = 440 * T,
     .top = 220 * T,
     .width = 23 * T,
     .height = 23 * T},
    {.name = "SpriteControl1",
     .kind = K::Sprite,
     .left = 440 * T,
     .top = 15 * T,
     .width = 40 * T,
     .height = 40 * T},
};

constexpr QSizeF kDesign{6000, 3012};

constexpr DrawnPiece kPieces[] = {
    {"Picture2", 0, 263, 154, 140, 268, 43},
    {"Picture4", 0, 0, 115, 30, 80, 124},
    {"Picture4", 0, 0, 115, 30, 212, 192},
};

} // namespace

TournamentFrm::TournamentFrm(GameState& state, RealmDialogHost& host, QWidget* parent)
    : FramedDialog("TournamentFrm", parent), state_(state), host_(host) {
    Form_Load();
    connect(this, &GameWindow::Activated, this, &TournamentFrm::Form_Activate);
    const std::pair<const char*, void (TournamentFrm::*)()> buttons[] = {
        {"UpAniBtn", &TournamentFrm::UpAniBtn_Click},
        {"DownAniBtn", &TournamentFrm::DownAniBtn_Click},
        {"Okanibtn", &TournamentFrm::Okanibtn_Click},
        {"Noanibtn", &TournamentFrm::Noanibtn_Click},
    };
    for (const auto& [name, click] : buttons) {
        auto* button = controls_.Get<AniPushButton>(name);
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
        connect(button, &AniPushButton::Click, this, click);
    }
}

void TournamentFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, {Rows, kDesign, "BoxNormalRes", kPieces});
}

void TournamentFrm::Form_Activate() {
    ShowText(state_, *controls_.Get<VarnLabel>("FrmTitleLbl"), 3, 90);
    ShowText(state_, *controls_.Get<VarnLabel>("Label1"), 1, 97);
    ShowText(state_, *controls_.Get<VarnLabel>("Helper"), 3, 91);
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
    if (!AcceptTournament(state_)) return ShowTooLittleGold();
    decided_ = true;
    done(0);
}

void TournamentFrm::Noanibtn_Click() {
    RefuseTournament(state_);
    decided_ = true;
    done(0);
}

void TournamentFrm::ShowTooLittleGold() {
    ShowText(state_, *controls_.Get<VarnLabel>("Helper"), kTooLittleGoldText.Kind, kTooLittleGoldText.Entry);
}

// The offer waits for an answer: only OK and No close it.
void TournamentFrm::closeEvent(QCloseEvent* event) {
    if (decided_) return GameWindow::closeEvent(event);
    event->ignore();
}

} // namespace thornmere
