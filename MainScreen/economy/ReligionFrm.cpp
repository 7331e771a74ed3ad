#include "economy/ReligionFrm.h"

#include "AniPushButton.h"
#include "VarnControls.h"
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

using frame::K;
using frame::T;

// The 6000 x 6000 twips dialog; positions in design pixels (x T). The tax row above the dotted line, the
// stake row below it, each amount in its frame right of the frame's icon.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 71}),
    {.name = "Label2",
     .kind = K::VarnLabel,
     .left = 56 * T,
     .top = 301 * T,
     .width = 124 * T,
     .height = 20 * T,
     .text = {3, 72}},
    {.name = "GoldLbl",
     .kind = K::VarnLabel,
     .left = 224 * T,
     .top = 301 * T,
     .width = 72 * T,
     .height = 18 * T,
     .caption = "0"},
    {.name = "TaxOkAniBtn",
     .kind = K::AniPushButton,
     .left = 305 * T,
     .top = 297 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "TaxNoAniBtn",
     .kind = K::AniPushButton,
     .left = 332 * T,
     .top = 297 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "Label1",
     .kind = K::VarnLabel,
     .left = 56 * T,
     .top = 360 * T,
     .width = 124 * T,
     .height = 20 * T,
     .text = {3, 73}},
    {.name = "HappinessLbl",
     .kind = K::VarnLabel,
     .left = 224 * T,
     .top = 360 * T,
     .width = 72 * T,
     .height = 18 * T,
     .caption = "0"},
    {.name = "StakeOkAniBtn",
     .kind = K::AniPushButton,
     .left = 305 * T,
     .top = 356 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "StakeNoAniBtn",
     .kind = K::AniPushButton,
     .left = 332 * T,
     .top = 356 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "Helper",
     .kind = K::VarnLabel,
     .left = 56 * T,
     .top = 395 * T,
     .width = 384 * T,
     .height = 44 * T,
     .caption = "..."},
    frame::OkRow(419, 445),
};

constexpr QSizeF kDesign{6000, 6000};

// The frames of the tax and stake rows and the church picture.
constexpr DrawnPiece kPieces[] = {
    {"Picture4", 0, 0, 115, 30, 184, 294},
    {"Picture4", 0, 360, 115, 30, 184, 353},
    {"Picture5", 429, 0, 344, 227, 75, 60},
};

// The dotted line between the rows: a dot of two pixels at every fourth pixel.
constexpr int kDotsFrom = 56;
constexpr int kDotsTo = 436;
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

void ShowHelper(const GameState& state, const WindowControls& controls, TableText text) {
    if (auto* helper = controls.Get<VarnLabel>("Helper")) ShowText(state, *helper, text.Kind, text.Entry);
}

} // namespace

ReligionFrm::ReligionFrm(GameState& state, RealmDialogHost& host, QWidget* parent)
    : FramedDialog("ReligionFrm", parent), state_(state), host_(host) {
    Form_Load();
    connect(this, &GameWindow::Activated, this, &ReligionFrm::Form_Activate);

    for (const AnswerRow& row : kAnswers) {
        auto* button = controls_.Get<AniPushButton>(row.Button);
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
        connect(button, &AniPushButton::Click, this, [this, answer = row.Answer] { Answer(answer); });
    }
    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, [this] { done(0); });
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
    controls_.Find(tax ? "TaxOkAniBtn" : "StakeOkAniBtn")->show();
    controls_.Find(tax ? "TaxNoAniBtn" : "StakeNoAniBtn")->show();
    controls_.Find(tax ? "Label2" : "Label1")->show();
    controls_.Find("OkAniBtn")->setEnabled(false);
    ShowHelper(state_, controls_, tax ? kChurchTaxDemandText : kStakeDemandText);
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
    controls_ = LoadFrame(state_, host_, {Rows, kDesign, "BoxLargeRes", kPieces});
    QPainter painter(&Surface().Image());
    for (int x = kDotsFrom; x <= kDotsTo; x += kDotsStep)
        painter.fillRect(x, kDotsY, kDotSize, kDotSize, kDotColour);
}

void ReligionFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
}

void ReligionFrm::Answer(ChurchAnswer answer) {
    const ChurchOutcome outcome = AnswerChurch(state_, host_, answer);
    if (!outcome.Answered) {
        ShowHelper(state_, controls_, outcome.Hint);
        return;
    }
    if (!outcome.FromRelLbl.empty()) host_.SetFromRelLbl(outcome.FromRelLbl);
    demandShown_ = false;
    done(0);
}

} // namespace thornmere
