#pragma once
// The trade agreement with the neighbouring counties: one good sold at a share of the realm's stock, one good
// bought at a share of what the counties offer. TradeSale and TradePurchase are the one arithmetic of the
// exchange: the trade scroll's previews and the end of turn's exchange both compute with them.

#include <cstdint>

namespace thornmere {

struct GameState;

// Goods 1 wood, 2 stone, 3 ore; any other code trades nothing.
struct TradeAmount {
    int64_t Goods = 0; // goods that leave (a sale) or arrive (a purchase)
    int64_t Gold = 0;  // gold received (a sale) or paid (a purchase)
    friend constexpr bool operator==(TradeAmount, TradeAmount) = default;
};
// Selling percent % of the stock of a good.
TradeAmount TradeSale(uint8_t good, int64_t percent, int64_t stock);
// Buying percent % of the counties' offer of a good.
TradeAmount TradePurchase(uint8_t good, int64_t percent, int64_t offer);

// The previews of the scroll: the agreement's sale from the realm's stock now, its purchase from the
// counties' offer now.
TradeAmount SalePreview(const GameState& state);
TradeAmount PurchasePreview(const GameState& state);

// The exchange of one end of turn, once the turn has found the diplomacy high enough: the sold good's stock
// gives its gold and goods, then the bought good arrives and is paid whatever gold there is (the end of
// turn's clamp raises a negative gold to 0).
void CarryOutTradeAgreement(GameState& state);

// The scroll's controls. A percentage moves by 10 within 0..100; true when it moved.
bool RaiseTradePercent(uint8_t& percent);
bool LowerTradePercent(uint8_t& percent);
// A list row 0..2 chooses wood, stone or ore; true when the row was a good.
bool ChooseTradeGood(uint8_t& good, int row);
// The pack picture and clip of a good ("woodres", "\anim\wood.vx"); empty for another code.
const char* TradeGoodPicture(uint8_t good);
const char* TradeGoodClip(uint8_t good);

} // namespace thornmere
