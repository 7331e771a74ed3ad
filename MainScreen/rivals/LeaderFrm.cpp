#include "rivals/LeaderFrm.h"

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

// Positions in design pixels. The name stands in the frame drawn at (150, 57), the morale in the one at
// (150, 105); the attributes form a column on the right with their captions beside them.
constexpr ControlRow Rows[] = {
    frame::TitleRow(),
    frame::Label("NameLbl", 165, 72, 140, 20),
    frame::Label("MoralLbl", 195, 111, 60, 18),
    frame::Label("Label3", 50, 160, 260, 70),
    frame::Label("VARN_Label1", 330, 60, 100, 125),
    frame::Label("LeadershipLbl", 435, 60, 50, 20),
    frame::Label("NobilityLbl", 435, 85, 50, 20),
    frame::Label("DiploLbl", 435, 110, 50, 20),
    frame::Label("ReligionLbl", 435, 135, 50, 20),
    frame::Label("StatusLbl", 435, 165, 50, 20),
    frame::Button("Okanibtn", 440, 215),
};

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
    ConnectButtons(*this, host_, state_, controls_, {{"Okanibtn", [this] { done(0); }}});
}

void LeaderFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, NormalBox(Rows, kPieces));
    const LeaderProfile profile = LeaderProfileFor(state_, state_.LeaderSelector);
    if (!profile.Known) return;
    if (!profile.Name.Empty()) ShowEntry(state_, controls_, "NameLbl", profile.Name.Kind, profile.Name.Entry);
    if (!profile.Description.Empty())
        ShowEntry(state_, controls_, "Label3", profile.Description.Kind, profile.Description.Entry);
    for (std::size_t i = 0; i < kLeaderValueLabels.size(); ++i)
        SetCaption(controls_, kLeaderValueLabels[i], profile.Values[i]);
    // The portrait is the row of the leader in the host's portrait strip.
    const std::array<DrawnPiece, 1> portrait{DrawnPiece{"Picture5", 0, profile.PortraitTop, kPortraitSize,
                                                        kPortraitSize, kPortraitAt.x(), kPortraitAt.y()}};
    DrawPieces(*this, host_, portrait);
}

void LeaderFrm::Form_Activate() {
    ShowEntry(state_, controls_, "FrmTitleLbl", 3, 39);
    ShowEntry(state_, controls_, "VARN_Label1", 3, 40);
    const TableText name = RivalLeaderName(stage_, state_.LeaderSelector);
    if (!name.Empty()) ShowEntry(state_, controls_, "NameLbl", name.Kind, name.Entry);
    update();
}

} // namespace thornmere
