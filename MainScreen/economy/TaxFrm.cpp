#include "economy/TaxFrm.h"

#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "economy/RealmDialogHost.h"
#include "economy/TaxAndScience.h"

namespace thornmere {

namespace {

// Positions in design pixels. Each value stands in its frame, right of the frame's icon.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 83}),
    frame::Label("TaxLbl", 120, 101, 72, 18),
    frame::Label("GoldLbl", 120, 131, 72, 18),
    frame::Label("HappinessLbl", 120, 161, 72, 18),
    frame::Button("TaxUp", 200, 97),
    frame::Button("TaxDown", 225, 97),
    frame::OkRow(440, 215),
};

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

    ConnectButtons(*this, host_, state_, controls_,
                   {{"TaxUp",
                     [this] {
                         if (RaiseTaxRate(state_)) FillValues();
                     }},
                    {"TaxDown",
                     [this] {
                         if (LowerTaxRate(state_)) FillValues();
                     }},
                    {"OkAniBtn", [this] { OkAniBtn_Click(); }}});
}

void TaxFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, NormalBox(Rows, kPieces));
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
