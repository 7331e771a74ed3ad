#include "rivals/LeaderFrm.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"
#include "rivals/LeaderStatus.h"

namespace thornmere {

namespace {

using frame::K;
using frame::T;

// The 6000 x 3012 twips dialog; positions in design pixels (x T). The name stands in the frame drawn at
// (150, 57), the morale in the one at (150, 105); the attributes form a column on the right with their
// captions beside them.
constexpr ControlRow Rows[] = {
    frame::TitleRow(),
    {.name = "NameLbl",
     .kind = K::VarnLabel,
     .left = 165 * T,
     .top = 72 * T,
     .width = 140 * T,
     .height = 20 * T},
    {.name = "MoralLbl",
     .kind = K::VarnLabel,
     .left = 195 * T,
     .top = 111 * T,
     .width = 60 * T,
     .height = 18 * T},
    {.name = "Label3",
     .kind = K::VarnLabel,
     .left = 50 * T,
     .top = 160 * T,
     .width = 260 * T,
     .height = 70 * T},
    {.name = "VARN_Label1",
     .kind = K::VarnLabel,
     .left = 330 * T,
     .top = 60 * T,
     .width = 100 * T,
     .height = 125 * T},
    {.name = "LeadershipLbl",
     .kind = K::VarnLabel,
     .left = 435 * T,
     .top = 60 * T,
     .width = 50 * T,
     .height = 20 * T},
    {.name = "NobilityLbl",
     .kind = K::VarnLabel,
     .left = 435 * T,
     .top = 85 * T,
     .width = 50 * T,
     .height = 20 * T},
    {.name = "DiploLbl",
     .kind = K::VarnLabel,
     .left = 435 * T,
     .top = 110 * T,
     .width = 50 * T,
     .height = 20 * T},
    {.name = "ReligionLbl",
     .kind = K::VarnLabel,
     .left = 435 * T,
     .top = 135 * T,
     .width = 50 * T,
     .height = 20 * T},
    {.name = "StatusLbl",
     .kind = K::VarnLabel,
     .left = 435 * T,
     .top = 165 * T,
     .width = 50 * T,
     .height = 20 * T},
    {.name = "Okanibtn",
     .kind = K::AniPushButton,
     .left = 440 * T,
     .top = 215 * T,
     .width = 23 * T,
     .height = 23 * T},
};

constexpr QSizeF kDesign{6000, 3012};

constexpr DrawnPiece kPieces[] = {
    {"Picture3", 0, 29, 163, 48, 150, 57},
    {"Picture4", 0, 360, 115, 30, 150, 105},
};

constexpr int kPortraitSize = 85;
constexpr QPoint kPortraitAt{55, 65};

} // namespace

LeaderFrm::LeaderFrm(const GameState& state, RealmDialogHost& host, const OverviewRules& stage,
                     QWidget* parent)
    : FramedDialog("LeaderFrm", parent), state_(state), host_(host), stage_(stage) {
    Form_Load();
    connect(this, &GameWindow::Activated, this, &LeaderFrm::Form_Activate);
    auto* ok = controls_.Get<AniPushButton>("Okanibtn");
    connect(ok, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, [this] { done(0); });
}

void LeaderFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, {Rows, kDesign, "BoxNormalRes", kPieces});
    const LeaderProfile profile = LeaderProfileFor(state_, state_.LeaderSelector);
    if (!profile.Known) return;
    if (!profile.Name.Empty())
        ShowText(state_, *controls_.Get<VarnLabel>("NameLbl"), profile.Name.Kind, profile.Name.Entry);
    if (!profile.Description.Empty())
        ShowText(state_, *controls_.Get<VarnLabel>("Label3"), profile.Description.Kind,
                 profile.Description.Entry);
    for (std::size_t i = 0; i < kLeaderValueLabels.size(); ++i)
        SetCaption(controls_, kLeaderValueLabels[i], profile.Values[i]);
    // The portrait is the row of the leader in the host's portrait strip.
    const std::array<DrawnPiece, 1> portrait{DrawnPiece{"Picture5", 0, profile.PortraitTop, kPortraitSize,
                                                        kPortraitSize, kPortraitAt.x(), kPortraitAt.y()}};
    DrawPieces(*this, host_, portrait);
}

void LeaderFrm::Form_Activate() {
    ShowText(state_, *controls_.Get<VarnLabel>("FrmTitleLbl"), 3, 39);
    ShowText(state_, *controls_.Get<VarnLabel>("VARN_Label1"), 3, 40);
    const TableText name = RivalLeaderName(stage_, state_.LeaderSelector);
    if (!name.Empty()) ShowText(state_, *controls_.Get<VarnLabel>("NameLbl"), name.Kind, name.Entry);
    update();
}

} // namespace thornmere
