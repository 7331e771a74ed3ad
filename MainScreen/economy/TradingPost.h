#pragma once
// The trading post's rules: the deal the player puts together with the hold-to-repeat counters, and its
// settlement. Goods are counted in steps of 10 units at a fixed price per step; nothing is paid or delivered
// before the player confirms, and neither the counters nor the settlement keep the gold or the stocks from
// going below zero (the end of turn's clamping brings them back).

#include <array>
#include <cstdint>

namespace thornmere {

struct GameState;

// `TradeMode`: what the dialog does with the deal.
enum class TradeModeCode : uint8_t { None = 0, Buy = 1, Sell = 2, SendToKing = 3 };

// `TradeGood`: the good whose counter button is held (0 none).
inline constexpr uint8_t kTradeGoodCount = 5;
inline constexpr uint8_t kTradeCrops = 1;
inline constexpr uint8_t kTradeMeat = 2;
inline constexpr uint8_t kTradeWood = 3;
inline constexpr uint8_t kTradeStone = 4;
inline constexpr uint8_t kTradeOre = 5;

// The units a counter step adds or takes.
inline constexpr int32_t kTradeStep = 10;

// Gold per step of 10 units of good 1..5 (crops, meat, wood, stone, ore); 0 for any other number.
int32_t TradePrice(uint8_t good);

// The trade tax in percent: 5 while the market is built, 12 otherwise.
int32_t TradeTaxRate(const GameState& state);

// The deal as the dialog shows it: the amount of each good (index good - 1), the gold row (negative: the
// cost of a purchase; positive: the proceeds or the gift's worth) and the tax row.
struct TradeDeal {
    std::array<int32_t, kTradeGoodCount> Amount{};
    int32_t Gold = 0;
    int32_t Tax = 0;
    // The tax row still shows its design caption until the first counter tick.
    bool TaxComputed = false;
};

// One tick of `TradeUpTimer` or `TradeDownTimer` on the good `TradeGood` in `TradeMode`. A step beyond a
// limit changes no amount; the tax row is recomputed in every case.
void TradeUpTimer_Timer(const GameState& state, TradeDeal& deal);
void TradeDownTimer_Timer(const GameState& state, TradeDeal& deal);

// `OkAniBtn`: settles the deal by `TradeMode`, then `TradeMode` and `TradeGood` are 0.
void SettleTrade(GameState& state, const TradeDeal& deal);
// `Noanibtn`: no deal; in the send-to-the-king mode the refusal costs happiness, nobility, religion and
// morale. Then `TradeMode` and `TradeGood` are 0.
void RefuseTrade(GameState& state);

} // namespace thornmere
