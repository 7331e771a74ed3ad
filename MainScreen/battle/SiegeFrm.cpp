#include "battle/SiegeFrm.h"

#include "AniPushButton.h"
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

using frame::K;
using frame::T;

// The 6000 x 3012 twips dialog; positions in design pixels (x T). The two figures stand in their frames.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 80}),
    {.name = "VARN_Label1",
     .kind = K::VarnLabel,
     .left = 40 * T,
     .top = 45 * T,
     .width = 240 * T,
     .height = 30 * T,
     .text = {3, 81}},
    {.name = "RegrutedLbl",
     .kind = K::VarnLabel,
     .left = 120 * T,
     .top = 86 * T,
     .width = 72 * T,
     .height = 18 * T},
    {.name = "SeasonLbl",
     .kind = K::VarnLabel,
     .left = 120 * T,
     .top = 116 * T,
     .width = 72 * T,
     .height = 18 * T},
    {.name = "Okanibtn2",
     .kind = K::AniPushButton,
     .left = 380 * T,
     .top = 215 * T,
     .width = 23 * T,
     .height = 23 * T},
    {.name = "Okanibtn3",
     .kind = K::AniPushButton,
     .left = 410 * T,
     .top = 215 * T,
     .width = 23 * T,
     .height = 23 * T},
    frame::OkRow(440, 215),
};

constexpr QSizeF kDesign{6000, 3012};

constexpr DrawnPiece kPieces[] = {
    {"Picture2", 0, 403, 112, 147, 290, 65},
    {"Picture4", 0, 150, 115, 30, 80, 80},
    {"Picture4", 0, 570, 115, 30, 80, 110},
};

} // namespace

SiegeFrm::SiegeFrm(GameState& state, RealmDialogHost& dialogs, BattleDialogHost& battleHost, QWidget* parent)
    : FramedDialog("SiegeFrm", parent), state_(state), dialogs_(dialogs), battleHost_(battleHost) {
    Form_Load();
    connect(this, &GameWindow::Activated, this, &SiegeFrm::Form_Activate);
    for (const char* name : {"OkAniBtn", "Okanibtn2", "Okanibtn3"}) {
        auto* button = controls_.Get<AniPushButton>(name);
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(dialogs_, state_); });
    }
    connect(controls_.Get<AniPushButton>("OkAniBtn"), &AniPushButton::Click, this, &SiegeFrm::OkAniBtn_Click);
    connect(controls_.Get<AniPushButton>("Okanibtn2"), &AniPushButton::Click, this,
            &SiegeFrm::Okanibtn2_Click);
    connect(controls_.Get<AniPushButton>("Okanibtn3"), &AniPushButton::Click, this,
            &SiegeFrm::Okanibtn3_Click);
}

// Unloading ends the siege dialog's mode, however the dialog closed.
SiegeFrm::~SiegeFrm() {
    state_.SiegeTarget = 0;
}

void SiegeFrm::Form_Load() {
    controls_ = LoadFrame(state_, dialogs_, {Rows, kDesign, "BoxNormalRes", kPieces});
    const SiegeFigures figures = ReadSiegeFigures(state_, state_.SiegeTarget, battleHost_.Sieges());
    if (!figures.Shown) return;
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
    LiftSiege(state_, world.map, state_.SiegeTarget, battleHost_.Sieges());
    state_.SiegeTarget = 0;
    done(0);
}

} // namespace thornmere
