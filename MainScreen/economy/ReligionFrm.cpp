/*
 * Builds the church dialog, puts the demand for the tax or the stake to the player and stays open
 * until an answer is accepted. The constructor loads the frame, then wires the buttons;
 * PrepareDemand reveals one row's two answer buttons and disables OK, and has to run before
 * ShowModal. A press goes through Answer to AnswerChurch, which works on the shared game state.
 * demandShown_ ties the steps together: PrepareDemand sets it, closeEvent obeys it and an accepted
 * answer clears it.
 */
#include "economy/ReligionFrm.h"

#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/ChurchAnswers.h"
#include "economy/RealmDialogHost.h"

#include <QCloseEvent>
#include <QPainter>

#include <array>
#include <string>

namespace thornmere {

namespace {

// Positions in design pixels. The tax row above the dotted line, the stake row below it, each amount in its
// frame right of the frame's icon.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 71}),
    frame::Label("Label2", 56, 301, 124, 20, {3, 72}),
    frame::Captioned(frame::Label("GoldLbl", 224, 301, 72, 18), "0"),
    frame::Hidden(frame::Button("TaxOkAniBtn", 305, 297)),
    frame::Hidden(frame::Button("TaxNoAniBtn", 332, 297)),
    frame::Label("Label1", 56, 360, 124, 20, {3, 73}),
    frame::Captioned(frame::Label("HappinessLbl", 224, 360, 72, 18), "0"),
    frame::Hidden(frame::Button("StakeOkAniBtn", 305, 356)),
    frame::Hidden(frame::Button("StakeNoAniBtn", 332, 356)),
    frame::Captioned(frame::Label("Helper", 56, 395, 384, 44), "..."),
    frame::OkRow(419, 445),
};

// The frames of the tax and stake rows and the church picture.
constexpr DrawnPiece kPieces[] = {
    {"Picture4", 0, 0, 115, 30, 184, 294},
    {"Picture4", 0, 360, 115, 30, 184, 353},
    {"Picture5", 429, 0, 344, 227, 75, 60},
};

// The dotted line between the rows: a dot of two pixels at every fourth pixel.
constexpr int kDotsFrom = 56;
constexpr int kDotsTo = 436;
// From 56 to 436 inclusive this gives (436 - 56) / 4 + 1 = 96 dots with two free pixels between
// neighbours; the last dot covers x 436 and 437.
constexpr int kDotsStep = 4;
constexpr int kDotsY = 340;
constexpr int kDotSize = 2;
const QColor kDotColour(150, 95, 20);

struct AnswerRow {
    std::string_view Button;
    ChurchAnswer Answer;
};
constexpr std::array<AnswerRow, 4> kAnswers = {{
    {"TaxOkAniBtn", ChurchAnswer::PayTax},
    {"TaxNoAniBtn", ChurchAnswer::RefuseTax},
    {"StakeOkAniBtn", ChurchAnswer::AllowStake},
    {"StakeNoAniBtn", ChurchAnswer::RefuseStake},
}};

} // namespace

ReligionFrm::ReligionFrm(GameState& state, RealmDialogHost& host, QWidget* parent)
    : FramedDialog("ReligionFrm", parent), state_(state), host_(host) {
    // Form_Load comes first because the connections below look their buttons up in controls_,
    // which it fills.
    Form_Load();
    connect(this, &GameWindow::Activated, this, &ReligionFrm::Form_Activate);

    // Each lambda holds its own copy of the answer, so the four buttons share one handler and
    // differ only in this value.
    for (const AnswerRow& row : kAnswers)
        ConnectButtons(*this, host_, state_, controls_,
                       {{row.Button, [this, answer = row.Answer] { Answer(answer); }}});
    ConnectButtons(*this, host_, state_, controls_, {{"OkAniBtn", [this] { done(0); }}});
}

void ReligionFrm::ShowDemand(GameState& state, RealmDialogHost& host, ChurchDemand demand) {
    ReligionFrm dialog(state, host);
    dialog.PrepareDemand(demand);
    dialog.ShowModal();
}

void ReligionFrm::PrepareDemand(ChurchDemand demand) {
    const bool tax = demand == ChurchDemand::Tax;
    if (tax) {
        SetCaption(controls_, "GoldLbl", std::to_string(state_.ChurchTax));
    } else {
        SetCaption(controls_, "HappinessLbl", kStakeHappinessCaption);
    }
    // The names used here must match those in Rows, since what Find returns is used without a
    // test.
    controls_.Find(tax ? "TaxOkAniBtn" : "StakeOkAniBtn")->show();
    controls_.Find(tax ? "TaxNoAniBtn" : "StakeNoAniBtn")->show();
    controls_.Find(tax ? "Label2" : "Label1")->show();
    controls_.Find("OkAniBtn")->setEnabled(false);
    const TableText demandText = tax ? kChurchTaxDemandText : kStakeDemandText;
    ShowEntry(state_, controls_, "Helper", demandText.Kind, demandText.Entry);
    // From here on closeEvent keeps the window open, and with OK disabled the way out is through
    // Answer.
    demandShown_ = true;
}

void ReligionFrm::closeEvent(QCloseEvent* event) {
    // A demand is left only by answering it.
    if (demandShown_) {
        event->ignore();
        return;
    }
    GameWindow::closeEvent(event);
}

void ReligionFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, LargeBox(Rows, kPieces));
    QPainter painter(&Surface().Image());
    for (int x = kDotsFrom; x <= kDotsTo; x += kDotsStep)
        painter.fillRect(x, kDotsY, kDotSize, kDotSize, kDotColour);
}

void ReligionFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
}

void ReligionFrm::Answer(ChurchAnswer answer) {
    // An answer that is not accepted shows its hint and returns with demandShown_ still set, so
    // the dialog stays and the player can choose again.
    const ChurchOutcome outcome = AnswerChurch(state_, host_, answer);
    if (!outcome.Answered) {
        ShowEntry(state_, controls_, "Helper", outcome.Hint.Kind, outcome.Hint.Entry);
        return;
    }
    if (!outcome.FromRelLbl.empty()) host_.SetFromRelLbl(outcome.FromRelLbl);
    // Cleared before done, so that a close event that follows is no longer ignored.
    demandShown_ = false;
    done(0);
}

} // namespace thornmere
