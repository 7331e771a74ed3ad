/*
 * Shows the figures of the siege named by `state_.SiegeTarget` and offers an overview of the
 * besiegers or an end to the siege. The constructor loads the frame and the figures first and then
 * wires the three buttons, while the texts from the tables are written at each activation.
 * `SiegeTarget` is the state shared by all steps: loading, the overview and the lifting read it,
 * and it goes back to 0 when the dialog ends.
 */
#include "battle/SiegeFrm.h"

#include "battle/BattleConsequences.h"
#include "battle/BattleDialogHost.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"
#include "scenario/Scenario.h"

#include <algorithm>

namespace thornmere {

namespace {

// Positions in design pixels. The two figures stand in their frames.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 80}),
    frame::Label("VARN_Label1", 40, 45, 240, 30, {3, 81}),
    frame::Label("RegrutedLbl", 120, 86, 72, 18),
    frame::Label("SeasonLbl", 120, 116, 72, 18),
    frame::Button("Okanibtn2", 380, 215),
    frame::Button("Okanibtn3", 410, 215),
    frame::OkRow(440, 215),
};

// Each piece lists its place in the strip, its size and its place in the dialog. The second one
// covers x 80 to 195 and y 80 to 110, which encloses `RegrutedLbl` at (120, 86) with 72 x 18.
constexpr DrawnPiece kPieces[] = {
    {"Picture2", 0, 403, 112, 147, 290, 65},
    {"Picture4", 0, 150, 115, 30, 80, 80},
    {"Picture4", 0, 570, 115, 30, 80, 110},
};

} // namespace

SiegeFrm::SiegeFrm(GameState& state, RealmDialogHost& dialogs, BattleDialogHost& battleHost, QWidget* parent)
    : FramedDialog("SiegeFrm", parent), state_(state), dialogs_(dialogs), battleHost_(battleHost) {
    // Must come before the buttons are connected, because it fills `controls_`, where they are
    // looked up by name.
    Form_Load();
    connect(this, &GameWindow::Activated, this, &SiegeFrm::Form_Activate);
    ConnectButtons(*this, dialogs_, state_, controls_,
                   {{"OkAniBtn", [this] { OkAniBtn_Click(); }},
                    {"Okanibtn2", [this] { Okanibtn2_Click(); }},
                    {"Okanibtn3", [this] { Okanibtn3_Click(); }}});
}

// Unloading ends the siege dialog's mode, however the dialog closed.
SiegeFrm::~SiegeFrm() {
    state_.SiegeTarget = 0;
}

void SiegeFrm::Form_Load() {
    controls_ = LoadFrame(state_, dialogs_, NormalBox(Rows, kPieces));
    const SiegeFigures figures = ReadSiegeFigures(state_, state_.SiegeTarget, battleHost_.Sieges());
    if (!figures.Shown) return;
    // Without engineers the first figure stays unwritten, while the turns are still shown.
    if (figures.HasEngineers) SetCaption(controls_, "RegrutedLbl", QString::number(figures.Engineers));
    SetCaption(controls_, "SeasonLbl", QString::number(figures.TurnsLeft));
}

void SiegeFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
}

void SiegeFrm::OkAniBtn_Click() {
    state_.SiegeTarget = 0;
    done(0);
}

void SiegeFrm::Okanibtn2_Click() {
    // Mode 1 shows rival lord 1's besiegers; any other mode becomes rival lord 2's.
    if (state_.SiegeTarget != 1) state_.SiegeTarget = 2;
    const BattleWorld world = battleHost_.World();
    // Each camp is looked at in its turn: an overview may have sent the one before away.
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        const auto camps = BesiegingCamps(state_, state_.SiegeTarget, battleHost_.Sieges());
        if (std::find(camps.begin(), camps.end(), camp) == camps.end()) continue;
        world.scenario.HideMarkers(world.map);
        state_.SelectedArmy = camp;
        battleHost_.ShowArmyCampOverview(state_.SiegeTarget);
    }
}

void SiegeFrm::Okanibtn3_Click() {
    const BattleWorld world = battleHost_.World();
    // The target is handed over before it is cleared below; the other order would pass 0 as the
    // castle.
    LiftSiege(state_, world.map, state_.SiegeTarget, battleHost_.Sieges());
    state_.SiegeTarget = 0;
    done(0);
}

} // namespace thornmere
