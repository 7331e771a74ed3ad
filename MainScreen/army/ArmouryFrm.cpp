#include "army/ArmouryFrm.h"

#include "army/ArmyDialogHost.h"
#include "army/ArmyDialogParts.h"
#include "army/SmithOrders.h"
#include "core/DialogParts.h"
#include "core/GameState.h"

namespace thornmere {

namespace {

using K = ControlKind;

constexpr QSizeF kDesign(6000, 3012);

constexpr ControlRow Rows[] = {
    {.name = "FrmTitleLbl",
     .kind = K::VarnLabel,
     .left = 960,
     .top = 180,
     .width = 3480,
     .height = 360,
     .text = {3, 4}},
    {.name = "BowLbl", .kind = K::VarnLabel, .left = 1320, .top = 876, .width = 960, .height = 240},
    {.name = "ClubLbl", .kind = K::VarnLabel, .left = 1320, .top = 1236, .width = 960, .height = 240},
    {.name = "SwordLbl", .kind = K::VarnLabel, .left = 1320, .top = 1596, .width = 960, .height = 240},
    {.name = "PlateLbl", .kind = K::VarnLabel, .left = 1320, .top = 1956, .width = 960, .height = 240},
    {.name = "HelebardLbl", .kind = K::VarnLabel, .left = 2760, .top = 876, .width = 960, .height = 240},
    {.name = "TwoHandLbl", .kind = K::VarnLabel, .left = 2760, .top = 1236, .width = 960, .height = 240},
    {.name = "MaceLbl", .kind = K::VarnLabel, .left = 2760, .top = 1596, .width = 960, .height = 240},
    {.name = "ChainMailLbl", .kind = K::VarnLabel, .left = 2760, .top = 1956, .width = 960, .height = 240},
    {.name = "PikeLbl", .kind = K::VarnLabel, .left = 4140, .top = 876, .width = 960, .height = 240},
    {.name = "CrossLbl", .kind = K::VarnLabel, .left = 4140, .top = 1236, .width = 960, .height = 240},
    {.name = "ShieldLbl", .kind = K::VarnLabel, .left = 4140, .top = 1596, .width = 960, .height = 240},
    {.name = "OkAniBtn", .kind = K::AniPushButton, .left = 5040, .top = 2400, .width = 276, .height = 276},
};

constexpr DrawnPiece kPieces[] = {{"Picture1", 0, 367, 341, 131, 62, 57}};

} // namespace

ArmouryFrm::ArmouryFrm(GameState& state, RealmDialogHost& host, QWidget* parent)
    : GameWindow(parent), state_(state), host_(host) {
    setObjectName("ArmouryFrm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    controls_ = BuildDialog(*this, Rows, state_, kDesign);
    SetDialogBackground(*this, host_, "BoxNormalRes");
    DrawPieces(*this, host_, kPieces);
    connect(this, &GameWindow::Activated, this, &ArmouryFrm::Form_Activate);
    OnEvent(*this, controls_, "OkAniBtn", ControlEvent::Press, [this] { PlayButtonClick(host_, state_); });
    OnEvent(*this, controls_, "OkAniBtn", ControlEvent::Click, [this] { done(0); });
}

void ArmouryFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
    for (const SmithItemRow& item : SmithItemTable())
        SetNumber(controls_, item.StockLabel, StockOf(state_.ArmouryStock, item.Field));
}

} // namespace thornmere
