/*
 * Works out and carries out the county trade from a good's code, a percentage and a stock. The
 * previews feed the current agreement into TradeSale and TradePurchase, and CarryOutTradeAgreement
 * books exactly what the previews return, so the scroll and the turn cannot disagree. The
 * remaining functions change the agreement's settings or look up a good's picture and clip. Good
 * codes start at 1 and table entries at 0, so IsGood must pass before a code is used as an index.
 */
#include "turn/TradeAgreements.h"

#include "core/GameState.h"
#include "turn/TurnMath.h"

#include <algorithm>
#include <array>

namespace thornmere {

using turn::Add;
using turn::FloorDiv;

namespace {

// The divisors turn percent times units into gold, so a smaller one means a higher price. For each
// good the purchase divisor is the smaller, and buying costs more than selling brings.
struct GoodPrices {
    int64_t SaleDivisor;
    int64_t PurchaseDivisor;
    const char* Picture;
    const char* Clip;
};
constexpr std::array<GoodPrices, 3> kGoods = {{
    {235, 120, "woodres", "\\anim\\wood.vx"},
    {185, 90, "stoneres", "\\anim\\stone.vx"},
    {125, 70, "oreres", "\\anim\\ore.vx"},
}};

bool IsGood(uint8_t good) {
    return good >= 1 && good <= kGoods.size();
}

int32_t& StockOf(GameState& state, uint8_t good) {
    // Any code but 1 and 2 lands on ore, so callers check IsGood first.
    return good == 1 ? state.Wood : good == 2 ? state.Stone : state.Ore;
}

int32_t StockOf(const GameState& state, uint8_t good) {
    return good == 1 ? state.Wood : good == 2 ? state.Stone : state.Ore;
}

constexpr int kPercentStep = 10;
constexpr int kPercentMost = 100;

} // namespace

// Both amounts come from the same stock; each quotient keeps its whole part. A negative stock (which the end
// of turn's clamp never leaves) rounds down, as the turn's other quotients do.
TradeAmount TradeSale(uint8_t good, int64_t percent, int64_t stock) {
    if (!IsGood(good)) return {};
    // Kept undivided so that goods and gold are each rounded only once: 50 % of 1000 wood is
    // 50000, which gives 500 wood and 212 gold.
    const int64_t share = percent * stock;
    return {FloorDiv(share, 100), FloorDiv(share, kGoods[good - 1U].SaleDivisor)};
}

TradeAmount TradePurchase(uint8_t good, int64_t percent, int64_t offer) {
    if (!IsGood(good)) return {};
    // The same 500 wood costs 416 gold to buy, 50000 over 120.
    const int64_t share = percent * offer;
    return {FloorDiv(share, 100), FloorDiv(share, kGoods[good - 1U].PurchaseDivisor)};
}

TradeAmount SalePreview(const GameState& state) {
    if (!IsGood(state.TradeGoodSold)) return {};
    return TradeSale(state.TradeGoodSold, state.TradeSellPercent, StockOf(state, state.TradeGoodSold));
}

TradeAmount PurchasePreview(const GameState& state) {
    if (!IsGood(state.TradeGoodBought)) return {};
    return TradePurchase(state.TradeGoodBought, state.TradeBuyPercent,
                         state.CountyStock[state.TradeGoodBought - 1U]);
}

void CarryOutTradeAgreement(GameState& state) {
    if (IsGood(state.TradeGoodSold)) {
        // Both amounts are fixed before the stock changes. The purchase below depends on the
        // counties' offer, not on the realm's stock, so selling and buying the same good do not
        // disturb each other.
        const TradeAmount sale = SalePreview(state);
        Add(state.Gold, sale.Gold);
        Add(StockOf(state, state.TradeGoodSold), -sale.Goods);
    }
    if (IsGood(state.TradeGoodBought)) {
        const TradeAmount purchase = PurchasePreview(state);
        Add(state.Gold, -purchase.Gold);
        Add(StockOf(state, state.TradeGoodBought), purchase.Goods);
    }
}

bool RaiseTradePercent(uint8_t& percent) {
    if (percent >= kPercentMost) return false;
    // The cap catches values off the steps: 95 becomes 100, not 105.
    percent = static_cast<uint8_t>(std::min(percent + kPercentStep, kPercentMost));
    return true;
}

bool LowerTradePercent(uint8_t& percent) {
    if (percent == 0) return false;
    // A stored value off the steps (from an edited save) still stops at 0.
    percent = static_cast<uint8_t>(percent > kPercentStep ? percent - kPercentStep : 0);
    return true;
}

bool ChooseTradeGood(uint8_t& good, int row) {
    // A row outside the list leaves the earlier choice untouched.
    if (row < 0 || row >= static_cast<int>(kGoods.size())) return false;
    good = static_cast<uint8_t>(row + 1);
    return true;
}

const char* TradeGoodPicture(uint8_t good) {
    return IsGood(good) ? kGoods[good - 1U].Picture : "";
}

const char* TradeGoodClip(uint8_t good) {
    return IsGood(good) ? kGoods[good - 1U].Clip : "";
}

} // namespace thornmere
