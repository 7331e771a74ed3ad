#include "economy/ScienceFrm.h"

#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"
#include "economy/TaxAndScience.h"

#include <string>

namespace thornmere {

namespace {

// Positions in design pixels. The level stands on its scroll, each price and gain in its frame right of the
// frame's icon.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 77}),
    frame::Label("VARN_Label1", 70, 306, 110, 22, {3, 78}),
    frame::Label("ScienceLevelLbl", 182, 306, 30, 22),
    frame::Label("GoldLbl", 112, 354, 72, 18),
    frame::Label("OreLbl", 112, 385, 72, 18),
    frame::Label("PeopleLbl", 322, 313, 72, 18),
    frame::Label("CropsLbl", 322, 345, 72, 18),
    frame::Label("MeatLbl", 322, 378, 72, 18),
    frame::Label("Helper", 60, 412, 380, 30),
    frame::Hidden(frame::Label("Label3", 190, 448, 165, 20, {3, 79})),
    frame::Hidden(frame::Button("CancelAniBtn", 360, 445)),
    frame::OkRow(392, 445),
    frame::Button("Noanibtn", 419, 445),
};

// The scroll behind the level, the frames of the two prices and the three gains, and the science picture.
constexpr DrawnPiece kPieces[] = {
    {"Picture3", 0, 29, 163, 48, 58, 293},    {"Picture4", 0, 0, 115, 30, 72, 347},
    {"Picture4", 0, 240, 115, 30, 72, 378},   {"Picture4", 0, 60, 115, 30, 282, 306},
    {"Picture4", 0, 270, 115, 30, 282, 338},  {"Picture4", 0, 300, 115, 30, 282, 371},
    {"Picture5", 429, 227, 344, 227, 75, 60},
};

// The hints of table 4: no research running, too little gold or ore, a research running.
constexpr int16_t kHintIdle = 16;
constexpr int16_t kHintTooExpensive = 17;
constexpr int16_t kHintRunning = 29;

} // namespace

ScienceFrm::ScienceFrm(GameState& state, RealmDialogHost& host, QWidget* parent)
    : FramedDialog("ScienceFrm", parent), state_(state), host_(host) {
    Form_Load();
    connect(this, &GameWindow::Activated, this, &ScienceFrm::Form_Activate);

    ConnectButtons(*this, host_, state_, controls_,
                   {{"OkAniBtn", [this] { OkAniBtn_Click(); }}, {"Noanibtn", [this] { done(0); }}});
    // The cancel button makes no click of its own.
    OnEvent(*this, controls_, "CancelAniBtn", ControlEvent::Click, [this] { CancelAniBtn_Click(); });
}

void ScienceFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, LargeBox(Rows, kPieces));
}

void ScienceFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
    const ResearchOffer offer = ResearchOfferFor(state_);
    shownGold_ = offer.Gold;
    shownOre_ = offer.Ore;
    SetCaption(controls_, "ScienceLevelLbl", std::to_string(state_.ScienceLevel));
    SetCaption(controls_, "GoldLbl", std::to_string(offer.Gold));
    SetCaption(controls_, "OreLbl", std::to_string(offer.Ore));
    SetCaption(controls_, "PeopleLbl", "+" + std::to_string(offer.People));
    SetCaption(controls_, "CropsLbl", "+" + std::to_string(offer.Crops));
    SetCaption(controls_, "MeatLbl", "+" + std::to_string(offer.Meat));
    ShowIdle(!ResearchRunning(state_));
}

void ScienceFrm::ShowIdle(bool idle) {
    ShowEntry(state_, controls_, "Helper", 4, idle ? kHintIdle : kHintRunning);
    controls_.Find("Label3")->setVisible(!idle);
    controls_.Find("CancelAniBtn")->setVisible(!idle);
    controls_.Find("OkAniBtn")->setVisible(idle);
}

void ScienceFrm::OkAniBtn_Click() {
    if (StartResearch(state_, shownGold_, shownOre_) == ResearchStart::TooExpensive) {
        ShowEntry(state_, controls_, "Helper", 4, kHintTooExpensive);
        return;
    }
    done(0);
}

void ScienceFrm::CancelAniBtn_Click() {
    CancelResearch(state_, shownGold_, shownOre_);
    ShowIdle(true);
}

} // namespace thornmere
