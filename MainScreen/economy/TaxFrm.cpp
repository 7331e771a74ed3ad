#include "economy/TaxFrm.h"

#include "AniPushButton.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "economy/RealmDialogHost.h"
#include "economy/TaxAndScience.h"

namespace thornmere {

namespace {

using frame::K;
using frame::T;

// The 6000 x 3012 twips dialog; positions in design pixels (x T). Each value stands in its frame, right of
// the frame's icon.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 83}),
    {.name = "TaxLbl",
     .kind = K::VarnLabel,
     .left = 120 * T,
     .top = 101 * T,
     .width = 72 * T,
     .height = 18 * T},
    {.name = "GoldLbl",
     .kind = K::VarnLabel,
     .left = 120 * T,
     .top = 131 * T,
     .width = 72 * T,
     .height = 18 * T},
    {.name = "HappinessLbl",
     .kind = K::VarnLabel,
     .left = 120 * T,
     .top = 161 * T,
     .width = 72 * T,
     .height = 18 * T},
    {.name = "TaxUp",
     .kind = K::AniPushButton,
     .left = 200 * T,
     .top = 97 * T,
     .width = 23 * T,
     .height = 23 * T},
    {.name = "TaxDown",
     .kind = K::AniPushButton,
     .left = 225 * T,
     .top = 97 * T,
     .width = 23 * T,
     .height = 23 * T},
    frame::OkRow(440, 215),
};

constexpr QSizeF kDesign{6000, 3012};

// The drawing beside the rows and the frames of the rate, gold and happiness rows.
constexpr DrawnPiece kPieces[] = {
    {"Picture2", 112, 461, 121, 74, 290, 95},
    {"Picture4", 0, 30, 115, 30, 80, 94},
    {"Picture4", 0, 0, 115, 30, 80, 124},
    {"Picture4", 0, 360, 115, 30, 80, 154},
};

// The tutorial's step at which OK with the rate at 30 moves the tutorial on.
constexpr int16_t kTutorialTaxStep = 35;
constexpr uint8_t kTutorialTaxRate = 30;

} // namespace

TaxFrm::TaxFrm(GameState& state, RealmDialogHost& host, QWidget* parent)
    : FramedDialog("TaxFrm", parent), state_(state), host_(host) {
    Form_Load();
    connect(this, &GameWindow::Activated, this, &TaxFrm::Form_Activate);

    auto* up = controls_.Get<AniPushButton>("TaxUp");
    auto* down = controls_.Get<AniPushButton>("TaxDown");
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    for (AniPushButton* button : {up, down, ok})
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(up, &AniPushButton::Click, this, [this] {
        if (RaiseTaxRate(state_)) FillValues();
    });
    connect(down, &AniPushButton::Click, this, [this] {
        if (LowerTaxRate(state_)) FillValues();
    });
    connect(ok, &AniPushButton::Click, this, &TaxFrm::OkAniBtn_Click);
}

void TaxFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, {Rows, kDesign, "BoxNormalRes", kPieces});
}

void TaxFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
    FillValues();
}

void TaxFrm::FillValues() {
    const TaxLabels labels = TaxLabelsFor(state_);
    SetCaption(controls_, "TaxLbl", labels.TaxLbl);
    SetCaption(controls_, "GoldLbl", labels.GoldLbl);
    SetCaption(controls_, "HappinessLbl", labels.HappinessLbl);
}

void TaxFrm::OkAniBtn_Click() {
    if (state_.TaxRate == kTutorialTaxRate) host_.Tutorial().AdvanceAndShowAt(kTutorialTaxStep);
    done(0);
}

} // namespace thornmere
