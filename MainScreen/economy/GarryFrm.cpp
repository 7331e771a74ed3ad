#include "economy/GarryFrm.h"

#include "AniPushButton.h"
#include "ControlEvents.h"
#include "GameTimer.h"
#include "core/DialogFrame.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"

#include <QEvent>

#include <array>
#include <string>

namespace thornmere {

namespace {

using frame::K;
using frame::T;

// The 6000 x 3012 twips dialog; positions in design pixels (x T). The goods rows lie in the frames drawn from
// the icon strip: the amount right of the good's icon, the up and down buttons right of the frame.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 30}),
    {.name = "Label6",
     .kind = K::VarnLabel,
     .left = 60 * T,
     .top = 60 * T,
     .width = 380 * T,
     .height = 36 * T,
     .text = {3, 31}},
    {.name = "VARN_Label1",
     .kind = K::VarnLabel,
     .left = 150 * T,
     .top = 104 * T,
     .width = 200 * T,
     .height = 24 * T,
     .text = {3, 32}},
    {.name = "VARN_Label2",
     .kind = K::VarnLabel,
     .left = 150 * T,
     .top = 134 * T,
     .width = 200 * T,
     .height = 24 * T,
     .text = {3, 33}},
    {.name = "VARN_Label3",
     .kind = K::VarnLabel,
     .left = 150 * T,
     .top = 164 * T,
     .width = 200 * T,
     .height = 24 * T,
     .text = {3, 34}},
    // The transparent images over the mode captions take their clicks.
    {.name = "Label3", .kind = K::Image, .left = 150 * T, .top = 104 * T, .width = 200 * T, .height = 24 * T},
    {.name = "Label4", .kind = K::Image, .left = 150 * T, .top = 134 * T, .width = 200 * T, .height = 24 * T},
    {.name = "Label5", .kind = K::Image, .left = 150 * T, .top = 164 * T, .width = 200 * T, .height = 24 * T},
    {.name = "CropsLbl",
     .kind = K::VarnLabel,
     .left = 120 * T,
     .top = 113 * T,
     .width = 72 * T,
     .height = 18 * T,
     .visible = false,
     .caption = "0"},
    {.name = "CropsUpAniBtn",
     .kind = K::AniPushButton,
     .left = 197 * T,
     .top = 110 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "CropsDownAniBtn",
     .kind = K::AniPushButton,
     .left = 222 * T,
     .top = 110 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "MeatLbl",
     .kind = K::VarnLabel,
     .left = 120 * T,
     .top = 142 * T,
     .width = 72 * T,
     .height = 18 * T,
     .visible = false,
     .caption = "0"},
    {.name = "MeatUpAniBtn",
     .kind = K::AniPushButton,
     .left = 197 * T,
     .top = 139 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "MeatDownAniBtn",
     .kind = K::AniPushButton,
     .left = 222 * T,
     .top = 139 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "WoodLbl",
     .kind = K::VarnLabel,
     .left = 291 * T,
     .top = 85 * T,
     .width = 72 * T,
     .height = 18 * T,
     .visible = false,
     .caption = "0"},
    {.name = "WoodUpAniBtn",
     .kind = K::AniPushButton,
     .left = 368 * T,
     .top = 82 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "WoodDownAniBtn",
     .kind = K::AniPushButton,
     .left = 393 * T,
     .top = 82 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "StoneLbl",
     .kind = K::VarnLabel,
     .left = 291 * T,
     .top = 115 * T,
     .width = 72 * T,
     .height = 18 * T,
     .visible = false,
     .caption = "0"},
    {.name = "StoneUpAniBtn",
     .kind = K::AniPushButton,
     .left = 368 * T,
     .top = 112 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "StoneDownAniBtn",
     .kind = K::AniPushButton,
     .left = 393 * T,
     .top = 112 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "OreLbl",
     .kind = K::VarnLabel,
     .left = 291 * T,
     .top = 145 * T,
     .width = 72 * T,
     .height = 18 * T,
     .visible = false,
     .caption = "0"},
    {.name = "OreUpAniBtn",
     .kind = K::AniPushButton,
     .left = 368 * T,
     .top = 142 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "OreDownAniBtn",
     .kind = K::AniPushButton,
     .left = 393 * T,
     .top = 142 * T,
     .width = 23 * T,
     .height = 23 * T,
     .visible = false},
    {.name = "GoldLbl",
     .kind = K::VarnLabel,
     .left = 120 * T,
     .top = 200 * T,
     .width = 72 * T,
     .height = 18 * T,
     .visible = false,
     .caption = "0"},
    {.name = "Label1",
     .kind = K::VarnLabel,
     .left = 251 * T,
     .top = 200 * T,
     .width = 110 * T,
     .height = 18 * T,
     .text = {3, 35},
     .visible = false},
    {.name = "TradeTaxLbl",
     .kind = K::VarnLabel,
     .left = 365 * T,
     .top = 200 * T,
     .width = 60 * T,
     .height = 18 * T,
     .visible = false,
     .caption = "0000"},
    frame::OkRow(410, 215),
    {.name = "Noanibtn",
     .kind = K::AniPushButton,
     .left = 440 * T,
     .top = 215 * T,
     .width = 23 * T,
     .height = 23 * T},
};

constexpr QSizeF kDesign{6000, 3012};

// The goods rows: the amount label and the two buttons of each good, in `TradeGood` order.
struct GoodsRow {
    std::string_view Amount;
    std::string_view Up;
    std::string_view Down;
};
constexpr std::array<GoodsRow, kTradeGoodCount> kGoodsRows = {{
    {"CropsLbl", "CropsUpAniBtn", "CropsDownAniBtn"},
    {"MeatLbl", "MeatUpAniBtn", "MeatDownAniBtn"},
    {"WoodLbl", "WoodUpAniBtn", "WoodDownAniBtn"},
    {"StoneLbl", "StoneUpAniBtn", "StoneDownAniBtn"},
    {"OreLbl", "OreUpAniBtn", "OreDownAniBtn"},
}};
// Crops and meat can always be traded; wood, stone and ore only once the market stands.
constexpr size_t kGoodsWithoutMarket = 2;
constexpr size_t kMarket = 3;

// The mode images and the captions under them.
struct ModeRow {
    std::string_view Image;
    std::string_view Caption;
    TradeModeCode Mode;
};
constexpr std::array<ModeRow, 3> kModeRows = {{
    {"Label3", "VARN_Label1", TradeModeCode::Buy},
    {"Label4", "VARN_Label2", TradeModeCode::Sell},
    {"Label5", "VARN_Label3", TradeModeCode::SendToKing},
}};

// The row frames of the icon strip: crops, meat, gold, wood, stone, ore.
constexpr DrawnPiece kFrames[] = {
    {"Picture4", 0, 270, 115, 30, 80, 106},  {"Picture4", 0, 300, 115, 30, 80, 135},
    {"Picture4", 0, 0, 115, 30, 80, 193},    {"Picture4", 0, 180, 115, 30, 251, 78},
    {"Picture4", 0, 210, 115, 30, 251, 108}, {"Picture4", 0, 240, 115, 30, 251, 138},
};

void SetVisible(const WindowControls& controls, std::string_view name, bool visible) {
    if (QWidget* control = controls.Find(name)) control->setVisible(visible);
}

} // namespace

GarryFrm::GarryFrm(GameState& state, RealmDialogHost& host, GameTimer& tradeUpTimer,
                   GameTimer& tradeDownTimer, QWidget* parent)
    : FramedDialog("GarryFrm", parent), state_(state), host_(host), upTimer_(tradeUpTimer),
      downTimer_(tradeDownTimer) {
    Form_Load();
    connect(this, &GameWindow::Activated, this, &GarryFrm::Form_Activate);
    // A counter whose button's release never arrives (the player left the window meanwhile) stops anyway.
    connect(this, &GameWindow::Deactivated, this, &GarryFrm::StopCounters);

    for (const ModeRow& row : kModeRows) {
        QWidget* image = controls_.Find(row.Image);
        QWidget* caption = controls_.Find(row.Caption);
        ControlEvents* events = ControlEvents::Of(image);
        connect(events, &ControlEvents::MouseDown, this,
                [caption] { caption->move(caption->pos() + QPoint(1, 1)); });
        connect(events, &ControlEvents::MouseUp, this,
                [caption] { caption->move(caption->pos() - QPoint(1, 1)); });
        connect(events, &ControlEvents::Click, this, [this, mode = row.Mode] { ChooseMode(mode); });
    }

    for (size_t i = 0; i < kGoodsRows.size(); ++i) {
        const auto good = static_cast<uint8_t>(i + 1);
        for (const bool up : {true, false}) {
            auto* button = controls_.Get<AniPushButton>(up ? kGoodsRows[i].Up : kGoodsRows[i].Down);
            GameTimer& timer = up ? upTimer_ : downTimer_;
            connect(button, &AniPushButton::MouseDown, this, [this, good, &timer] {
                state_.TradeGood = good;
                timer.SetEnabled(true);
                PlayButtonClick(host_, state_);
            });
            connect(button, &AniPushButton::MouseUp, this, [&timer] { timer.SetEnabled(false); });
        }
    }
    connect(&upTimer_, &GameTimer::Tick, this, [this] {
        TradeUpTimer_Timer(state_, deal_);
        ShowDeal();
    });
    connect(&downTimer_, &GameTimer::Tick, this, [this] {
        TradeDownTimer_Timer(state_, deal_);
        ShowDeal();
    });

    auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
    auto* no = controls_.Get<AniPushButton>("Noanibtn");
    for (AniPushButton* button : {ok, no})
        connect(button, &AniPushButton::MouseDown, this, [this] { PlayButtonClick(host_, state_); });
    connect(ok, &AniPushButton::Click, this, &GarryFrm::OkAniBtn_Click);
    connect(no, &AniPushButton::Click, this, &GarryFrm::Noanibtn_Click);
}

GarryFrm::~GarryFrm() {
    // The timers belong to the timer window and outlive the dialog.
    StopCounters();
}

void GarryFrm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) StopCounters();
    GameWindow::changeEvent(event);
}

void GarryFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, {Rows, kDesign, "BoxNormalRes", {}});
    if (state_.TradeMode == static_cast<uint8_t>(TradeModeCode::SendToKing)) ShowTradeRows();
}

void GarryFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
}

void GarryFrm::ChooseMode(TradeModeCode mode) {
    PlayButtonClick(host_, state_);
    state_.TradeMode = static_cast<uint8_t>(mode);
    ShowTradeRows();
}

void GarryFrm::ShowTradeRows() {
    SetVisible(controls_, "Label6", false);
    for (const ModeRow& row : kModeRows) {
        SetVisible(controls_, row.Image, false);
        SetVisible(controls_, row.Caption, false);
    }
    SetVisible(controls_, "OkAniBtn", true);
    const size_t goods = state_.BuiltFlags[kMarket].isTrue() ? kGoodsRows.size() : kGoodsWithoutMarket;
    for (size_t i = 0; i < goods; ++i) {
        for (std::string_view name : {kGoodsRows[i].Amount, kGoodsRows[i].Up, kGoodsRows[i].Down})
            SetVisible(controls_, name, true);
    }
    if (state_.TradeMode != static_cast<uint8_t>(TradeModeCode::SendToKing)) {
        for (std::string_view name : {"Label1", "TradeTaxLbl", "GoldLbl"}) SetVisible(controls_, name, true);
    }
    DrawPieces(*this, host_, kFrames);
}

void GarryFrm::ShowDeal() {
    for (size_t i = 0; i < kGoodsRows.size(); ++i)
        SetCaption(controls_, kGoodsRows[i].Amount, std::to_string(deal_.Amount[i]));
    SetCaption(controls_, "GoldLbl", std::to_string(deal_.Gold));
    if (deal_.TaxComputed) SetCaption(controls_, "TradeTaxLbl", std::to_string(deal_.Tax));
}

void GarryFrm::StopCounters() {
    upTimer_.SetEnabled(false);
    downTimer_.SetEnabled(false);
}

void GarryFrm::OkAniBtn_Click() {
    StopCounters();
    SettleTrade(state_, deal_);
    done(0);
}

void GarryFrm::Noanibtn_Click() {
    StopCounters();
    RefuseTrade(state_);
    done(0);
}

} // namespace thornmere
