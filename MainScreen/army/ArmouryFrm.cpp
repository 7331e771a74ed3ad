/*
 * Shows the armoury's stock of each smith item in a small modal dialog. The constructor builds the
 * controls from the row table and draws the background; the numbers arrive only when the window's
 * Activated signal runs the fill step. The dialog only reads the stock, and its OK button closes
 * it with result 0.
 */
#include "army/ArmouryFrm.h"

#include "army/ArmyDialogHost.h"
#include "army/ArmyDialogParts.h"
#include "army/SmithOrders.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"

namespace thornmere {

namespace {

constexpr QSizeF kDesign(6000, 3012);

constexpr ControlRow Rows[] = {
    frame::Label("FrmTitleLbl", 80, 15, 290, 30, {3, 4}),
    frame::Label("BowLbl", 110, 73, 80, 20),
    frame::Label("ClubLbl", 110, 103, 80, 20),
    frame::Label("SwordLbl", 110, 133, 80, 20),
    frame::Label("PlateLbl", 110, 163, 80, 20),
    frame::Label("HelebardLbl", 230, 73, 80, 20),
    frame::Label("TwoHandLbl", 230, 103, 80, 20),
    frame::Label("MaceLbl", 230, 133, 80, 20),
    frame::Label("ChainMailLbl", 230, 163, 80, 20),
    frame::Label("PikeLbl", 345, 73, 80, 20),
    frame::Label("CrossLbl", 345, 103, 80, 20),
    frame::Label("ShieldLbl", 345, 133, 80, 20),
    frame::OkRow(420, 200),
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

// Runs on each activation, so the numbers follow the stock as it stands then and not as it stood
// at construction.
void ArmouryFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
    // The item table pairs a label's name with a stock field, so a new item needs both a table row
    // and a label of that name in Rows.
    for (const SmithItemRow& item : SmithItemTable())
        SetNumber(controls_, item.StockLabel, StockOf(state_.ArmouryStock, item.Field));
}

} // namespace thornmere
