/*
 * Runs one trade from choosing the mode to settling or refusing it. Choosing a mode stores it in
 * the game state and swaps the three captions for the goods rows. Holding an up or down button
 * stores the good in the state and starts a shared timer, whose ticks change the pending deal and
 * refresh the labels. The deal is settled only by the OK button; the other button refuses the
 * trade. The timers belong to another window, so each way out of the dialog has to stop them.
 */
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

// Positions in design pixels. The goods rows lie in the frames drawn from the icon strip: the amount right of
// the good's icon, the up and down buttons right of the frame.
constexpr ControlRow Rows[] = {
    frame::TitleRow({3, 30}),
    frame::Label("Label6", 60, 60, 380, 36, {3, 31}),
    frame::Label("VARN_Label1", 150, 104, 200, 24, {3, 32}),
    frame::Label("VARN_Label2", 150, 134, 200, 24, {3, 33}),
    frame::Label("VARN_Label3", 150, 164, 200, 24, {3, 34}),
    // The transparent images over the mode captions take their clicks.
    PixelRow("Label3", K::Image, 150, 104, 200, 24),
    PixelRow("Label4", K::Image, 150, 134, 200, 24),
    PixelRow("Label5", K::Image, 150, 164, 200, 24),
    frame::Hidden(frame::Captioned(frame::Label("CropsLbl", 120, 113, 72, 18), "0")),
    frame::Hidden(frame::Button("CropsUpAniBtn", 197, 110)),
    frame::Hidden(frame::Button("CropsDownAniBtn", 222, 110)),
    frame::Hidden(frame::Captioned(frame::Label("MeatLbl", 120, 142, 72, 18), "0")),
    frame::Hidden(frame::Button("MeatUpAniBtn", 197, 139)),
    frame::Hidden(frame::Button("MeatDownAniBtn", 222, 139)),
    frame::Hidden(frame::Captioned(frame::Label("WoodLbl", 291, 85, 72, 18), "0")),
    frame::Hidden(frame::Button("WoodUpAniBtn", 368, 82)),
    frame::Hidden(frame::Button("WoodDownAniBtn", 393, 82)),
    frame::Hidden(frame::Captioned(frame::Label("StoneLbl", 291, 115, 72, 18), "0")),
    frame::Hidden(frame::Button("StoneUpAniBtn", 368, 112)),
    frame::Hidden(frame::Button("StoneDownAniBtn", 393, 112)),
    frame::Hidden(frame::Captioned(frame::Label("OreLbl", 291, 145, 72, 18), "0")),
    frame::Hidden(frame::Button("OreUpAniBtn", 368, 142)),
    frame::Hidden(frame::Button("OreDownAniBtn", 393, 142)),
    frame::Hidden(frame::Captioned(frame::Label("GoldLbl", 120, 200, 72, 18), "0")),
    frame::Hidden(frame::Label("Label1", 251, 200, 110, 18, {3, 35})),
    frame::Hidden(frame::Captioned(frame::Label("TradeTaxLbl", 365, 200, 60, 18), "0000")),
    frame::OkRow(410, 215),
    frame::Button("Noanibtn", 440, 215),
};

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
// Index of the market in the state's BuiltFlags.
constexpr size_t kMarket = 3;

// The mode images and the captions under them.
struct ModeRow {
    std::string_view Image;
    std::string_view Caption;
    TradeModeCode Mode;
};
// Each image lies exactly over its caption, so the two names in a row must stay paired: the image
// takes the click, the caption moves and is hidden with it.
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

} // namespace

GarryFrm::GarryFrm(GameState& state, RealmDialogHost& host, GameTimer& tradeUpTimer,
                   GameTimer& tradeDownTimer, QWidget* parent)
    : FramedDialog("GarryFrm", parent), state_(state), host_(host), upTimer_(tradeUpTimer),
      downTimer_(tradeDownTimer) {
    // The controls must exist before the loops below look them up and connect to them.
    Form_Load();
    connect(this, &GameWindow::Activated, this, &GarryFrm::Form_Activate);
    // A counter whose button's release never arrives (the player left the window meanwhile) stops anyway.
    connect(this, &GameWindow::Deactivated, this, &GarryFrm::StopCounters);

    for (const ModeRow& row : kModeRows) {
        QWidget* image = controls_.Find(row.Image);
        QWidget* caption = controls_.Find(row.Caption);
        ControlEvents* events = ControlEvents::Of(image);
        // The caption sinks one pixel right and down while the button is held and returns by the
        // same step, so each press needs its release to leave the caption in place.
        connect(events, &ControlEvents::MouseDown, this,
                [caption] { caption->move(caption->pos() + QPoint(1, 1)); });
        connect(events, &ControlEvents::MouseUp, this,
                [caption] { caption->move(caption->pos() - QPoint(1, 1)); });
        connect(events, &ControlEvents::Click, this, [this, mode = row.Mode] { ChooseMode(mode); });
    }

    for (size_t i = 0; i < kGoodsRows.size(); ++i) {
        // TradeGood counts from 1 while the rows count from 0: crops is stored as 1, ore as 5.
        const auto good = static_cast<uint8_t>(i + 1);
        for (const bool up : {true, false}) {
            auto* button = controls_.Get<AniPushButton>(up ? kGoodsRows[i].Up : kGoodsRows[i].Down);
            GameTimer& timer = up ? upTimer_ : downTimer_;
            // The good is stored before the timer starts, because the tick is handed only the
            // state and the deal and must find the good there. The captured timer reference names
            // the GameTimer itself, so it stays good after the loop has ended.
            connect(button, &AniPushButton::MouseDown, this, [this, good, &timer] {
                state_.TradeGood = good;
                timer.SetEnabled(true);
                PlayButtonClick(host_, state_);
            });
            connect(button, &AniPushButton::MouseUp, this, [&timer] { timer.SetEnabled(false); });
        }
    }
    // The ticks work on this dialog's own deal. Having the dialog as receiver drops the
    // connections when it is destroyed, so a later dialog on the same timers does not share its
    // ticks with this one.
    connect(&upTimer_, &GameTimer::Tick, this, [this] {
        TradeUpTimer_Timer(state_, deal_);
        ShowDeal();
    });
    connect(&downTimer_, &GameTimer::Tick, this, [this] {
        TradeDownTimer_Timer(state_, deal_);
        ShowDeal();
    });

    ConnectButtons(*this, host_, state_, controls_,
                   {{"OkAniBtn", [this] { OkAniBtn_Click(); }}, {"Noanibtn", [this] { Noanibtn_Click(); }}});
}

GarryFrm::~GarryFrm() {
    // The timers belong to the timer window and outlive the dialog.
    StopCounters();
}

// Catches the loss of activation in the Qt event itself, beside the Deactivated signal. Both may
// arrive, which does no more than switch the timers off again. The event still goes on to the base
// class.
void GarryFrm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) StopCounters();
    GameWindow::changeEvent(event);
}

// With TradeMode already at SendToKing the choice of mode is skipped and the goods appear at once;
// with another value the three captions stay up until the player picks one.
void GarryFrm::Form_Load() {
    controls_ = LoadFrame(state_, host_, NormalBox(Rows));
    if (state_.TradeMode == static_cast<uint8_t>(TradeModeCode::SendToKing)) ShowTradeRows();
}

void GarryFrm::Form_Activate() {
    ShowRowTexts(controls_, Rows, state_);
    update();
}

// The mode has to be stored before the rows are shown, because ShowTradeRows reads it back to
// decide on the gold and tax labels.
void GarryFrm::ChooseMode(TradeModeCode mode) {
    PlayButtonClick(host_, state_);
    state_.TradeMode = static_cast<uint8_t>(mode);
    ShowTradeRows();
}

// Turns the dialog from its first page to its second: the prompt and modes go, the goods rows
// come. There is no way back to the modes within one opening.
void GarryFrm::ShowTradeRows() {
    SetShown(controls_, "Label6", false);
    for (const ModeRow& row : kModeRows) {
        SetShown(controls_, row.Image, false);
        SetShown(controls_, row.Caption, false);
    }
    SetShown(controls_, "OkAniBtn", true);
    // Relies on crops and meat being the first two rows: without the market the loop stops after 2
    // rows, with it after all 5.
    const size_t goods = state_.BuiltFlags[kMarket].isTrue() ? kGoodsRows.size() : kGoodsWithoutMarket;
    for (size_t i = 0; i < goods; ++i) {
        for (std::string_view name : {kGoodsRows[i].Amount, kGoodsRows[i].Up, kGoodsRows[i].Down})
            SetShown(controls_, name, true);
    }
    // Goods sent to the king bring no price, so the gold and tax labels stay hidden in that mode.
    if (state_.TradeMode != static_cast<uint8_t>(TradeModeCode::SendToKing)) {
        for (std::string_view name : {"Label1", "TradeTaxLbl", "GoldLbl"}) SetShown(controls_, name, true);
    }
    // The six frames are drawn on the window's picture rather than held as controls, so they do
    // not follow the visibility of the rows.
    DrawPieces(*this, host_, kFrames);
}

// Writes all five amounts, including those of hidden rows, so a row needs no special case. The tax
// label keeps its design caption "0000" until a tick has computed a tax.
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

// The counters stop first so that no further tick can change the deal being settled. Both buttons
// close with result 0, so a caller learns the outcome from the game state, not from the result.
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
