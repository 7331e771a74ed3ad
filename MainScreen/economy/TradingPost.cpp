#include "economy/TradingPost.h"

#include "core/GameState.h"
#include "turn/TurnMath.h"

#include <cstdlib>

namespace thornmere {

namespace {

constexpr size_t kMarket = 3; // the market's entry of `BuiltFlags`

constexpr std::array<int32_t, kTradeGoodCount> kPrices = {10, 40, 20, 40, 60};

bool IsGood(uint8_t good) {
    return good >= 1 && good <= kTradeGoodCount;
}

int32_t Stock(const GameState& state, uint8_t good) {
    switch (good) {
    case kTradeCrops:
        return state.Crops;
    case kTradeMeat:
        return state.Cattle;
    case kTradeWood:
        return state.Wood;
    case kTradeStone:
        return state.Stone;
    case kTradeOre:
        return state.Ore;
    default:
        return 0;
    }
}

std::array<int32_t*, kTradeGoodCount> Stocks(GameState& state) {
    return {&state.Crops, &state.Cattle, &state.Wood, &state.Stone, &state.Ore};
}

void ComputeTax(const GameState& state, TradeDeal& deal) {
    // Whole gold, cut toward zero, of the deal's worth whatever its sign.
    deal.Tax = static_cast<int32_t>(std::llabs(int64_t{deal.Gold}) * TradeTaxRate(state) / 100);
    deal.TaxComputed = true;
}

TradeModeCode Mode(const GameState& state) {
    return static_cast<TradeModeCode>(state.TradeMode);
}

void CloseTrade(GameState& state) {
    state.TradeMode = static_cast<uint8_t>(TradeModeCode::None);
    state.TradeGood = 0;
}

} // namespace

int32_t TradePrice(uint8_t good) {
    return IsGood(good) ? kPrices[good - 1] : 0;
}

int32_t TradeTaxRate(const GameState& state) {
    return state.BuiltFlags[kMarket].isSet() ? 5 : 12;
}

void TradeUpTimer_Timer(const GameState& state, TradeDeal& deal) {
    const uint8_t good = state.TradeGood;
    if (IsGood(good)) {
        int32_t& amount = deal.Amount[good - 1];
        const int32_t price = TradePrice(good);
        switch (Mode(state)) {
        case TradeModeCode::Buy:
            // Tested before the step and without the tax: the last step may cost more than the gold held.
            if (-int64_t{deal.Gold} < state.Gold) {
                amount += kTradeStep;
                deal.Gold -= price;
            }
            break;
        case TradeModeCode::Sell:
        case TradeModeCode::SendToKing:
            // Tested before the step: the last step may go up to 9 units past the stock.
            if (amount < Stock(state, good)) {
                amount += kTradeStep;
                deal.Gold += price;
            }
            break;
        case TradeModeCode::None:
            break;
        }
    }
    ComputeTax(state, deal);
}

void TradeDownTimer_Timer(const GameState& state, TradeDeal& deal) {
    const uint8_t good = state.TradeGood;
    if (IsGood(good)) {
        int32_t& amount = deal.Amount[good - 1];
        const int32_t price = TradePrice(good);
        const TradeModeCode mode = Mode(state);
        if (amount > 0 && mode != TradeModeCode::None) {
            amount -= kTradeStep;
            deal.Gold += mode == TradeModeCode::Buy ? price : -price;
        }
    }
    ComputeTax(state, deal);
}

void SettleTrade(GameState& state, const TradeDeal& deal) {
    const auto stocks = Stocks(state);
    switch (Mode(state)) {
    case TradeModeCode::Buy:
        // The gold row is the negative cost, so the player pays the cost and the tax.
        turn::Add(state.Gold, int64_t{deal.Gold} - deal.Tax);
        for (size_t i = 0; i < stocks.size(); ++i) turn::Add(*stocks[i], deal.Amount[i]);
        break;
    case TradeModeCode::Sell:
        turn::Add(state.Gold, int64_t{deal.Gold} - deal.Tax);
        for (size_t i = 0; i < stocks.size(); ++i) turn::Add(*stocks[i], -int64_t{deal.Amount[i]});
        break;
    case TradeModeCode::SendToKing: {
        for (size_t i = 0; i < stocks.size(); ++i) turn::Add(*stocks[i], -int64_t{deal.Amount[i]});
        // The king rewards the gift's worth; no gold changes hands and no tax is charged.
        const int64_t worth = deal.Gold;
        turn::Add(state.Happiness, turn::FloorDiv(worth, 100));
        turn::AddMorale(state.Morale, static_cast<double>(turn::FloorDiv(worth, 500)));
        turn::Add(state.Nobility, turn::FloorDiv(worth, 200));
        turn::Add(state.Religion, turn::FloorDiv(worth, 250));
        break;
    }
    case TradeModeCode::None:
        break;
    }
    CloseTrade(state);
}

void RefuseTrade(GameState& state) {
    if (Mode(state) == TradeModeCode::SendToKing) {
        turn::Add(state.Happiness, -12);
        turn::Add(state.Nobility, -23);
        turn::Add(state.Religion, -4);
        turn::AddMorale(state.Morale, -15);
    }
    CloseTrade(state);
}

} // namespace thornmere
