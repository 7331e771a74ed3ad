#include "economy/ScienceFrm.h"

#include "AniPushButton.h"
#include "VarnControls.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"
#include "economy/TaxAndScience.h"

#include <string>

namespace thornmere {

namespace {

using frame::K;
using frame::T;

// The 6000 x 6000 twips dialog; positions in design pixels (x T). The level stands on its scroll, each price
// and gain in its frame right of the frame's icon.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 77}),
    {.name = "VARN_Label1",
     .kind = K::VarnLabel,
     .left = 70 * T,
     .top = 306 * T,
     .width = 110 * T,
     .height = 22 * T,
     .text = {3, 78}},
    {.name = "ScienceLevelLbl",
     .kind = K::VarnLabel,
     .left = 182 * T,
     .top = 306 * T,
     .width = 30 * T,
     .height = 22 * T},
    {.name = "GoldLbl",
     .kind = K::VarnLabel,
     .left = 112 * T,
     .top = 354 * T,
     .width = 72 * T,
     .height = 18 * T},
    {.name = "OreLbl",
     .kind = K::VarnLabel,
     .left = 112 * T,
     .top = 385 * T,
     .width = 72 * T,
     .height = 18 * T},
    {.name = "PeopleLbl",
     .kind = K::VarnLabel,
     .left = 322 * T,
     .top = 313 * T,
     .width = 72 * T,
     .height = 18 * T},
    {.name = "CropsLbl",
     .kind = K::VarnLabel,
     .left = 322 * T,
     .top = 345 * T,
     .width = 72 * T,
     .height = 18 * T},
    {.name = "MeatLbl",
     .kind = K::VarnLabel,
     .left = 322 * T,
     .top = 378 * T,
     .width = 72 * T,
     .height = 18 * T},
    {.name = "Helper",
     .kind = K::VarnLabel,
     .left = 60 * T,
     .top = 412 * T,
     .width = 380 * T,
     .height = 30 * T},
    {.name = "Label3",
     .kind = K::VarnLabel,
     .left = 190 * T,
     .top = 448 * T,
     .width = 165 * T,
     .height = 20 * T,
     .text = {3, 79},
     .visible = false},
    {.name = "CancelAniBtn",
     .kind = K::AniPushButton,
     .left = 360 * T,
     .top = 445 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    frame::OkRow(392, 445),
    {.name = "Noanibtn",
     .kind = K::AniPushButton,
     .left = 419 * T,
     .top = 445 * T,
     .width = 23 * T,
     .height = 23 * T},
};

constexpr QSizeF kDesign{6000, 6000};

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

void ShowHint(const GameState& state, const WindowControls& controls, int16_t entry) {
    if (auto* helper = controls.Get<VarnLabel>("Helper")) ShowText(state, *helper, 4, entry);
}

} // namespace

ScienceFrm::ScienceFrm(GameState& state, RealmDialogHost& host, QWidget* parent)
    : FramedDialog("ScienceFrm", parent), state_(state), host_(host) {
    Form_Load();
    connect(this, &GameWindow::Activated, this, &ScienceFrm::Form_Activate);

    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    auto* cancel = controls_.Get<AniPushButton>("CancelAniBtn");
    auto* no = controls_.Get<AniPushButton>("Noanibtn");
    // The cancel button makes no click of its own.
    for (AniPushButton* button : {ok, no})
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, &ScienceFrm::OkAniBtn_Click);
    connect(cancel, &AniPushButton::Click, this, &ScienceFrm::CancelAniBtn_Click);
    connect(no, &AniPushButton::Click, this, [this] { done(0); });
}

void ScienceFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, {Rows, kDesign, "BoxLargeRes", kPieces});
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
    ShowHint(state_, controls_, idle ? kHintIdle : kHintRunning);
    controls_.Find("Label3")->setVisible(!idle);
    controls_.Find("CancelAniBtn")->setVisible(!idle);
    controls_.Find("OkAniBtn")->setVisible(idle);
}

void ScienceFrm::OkAniBtn_Click() {
    if (StartResearch(state_, shownGold_, shownOre_) == ResearchStart::TooExpensive) {
        ShowHint(state_, controls_, kHintTooExpensive);
        return;
    }
    done(0);
}

void ScienceFrm::CancelAniBtn_Click() {
    CancelResearch(state_, shownGold_, shownOre_);
    ShowIdle(true);
}

} // namespace thornmere
