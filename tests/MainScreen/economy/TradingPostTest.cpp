#include "economy/TradingPost.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornmere {
namespace {

// A counter tick: the good whose button is held and the timer that ticks.
struct Tick {
    uint8_t Good;
    bool Up;
};

// Ups and downs of one good.
std::vector<Tick> Ticks(uint8_t good, int count, bool up = true) {
    return std::vector<Tick>(static_cast<size_t>(count), Tick{good, up});
}

std::vector<Tick> operator+(std::vector<Tick> a, const std::vector<Tick>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TradeDeal RunTicks(GameState& state, const std::vector<Tick>& ticks) {
    TradeDeal deal;
    for (const Tick& tick : ticks) {
        state.TradeGood = tick.Good;
        if (tick.Up) {
            TradeUpTimer_Timer(state, deal);
        } else {
            TradeDownTimer_Timer(state, deal);
        }
    }
    return deal;
}

GameState Realm(TradeModeCode mode, bool market) {
    GameState state;
    state.TradeMode = static_cast<uint8_t>(mode);
    state.BuiltFlags[3] = Bool16::From(market);
    state.Gold = 10000;
    state.Crops = 5000;
    state.Cattle = 500;
    state.Wood = 800;
    state.Stone = 700;
    state.Ore = 600;
    state.Happiness = 50;
    state.Nobility = 20;
    state.Religion = 30;
    state.Morale = 60;
    return state;
}

// The realm's values a deal can change.
struct Realm7 {
    int32_t Gold, Crops, Cattle, Wood, Stone, Ore;
    int16_t Happiness, Nobility, Religion;
    float Morale;
    friend bool operator==(const Realm7&, const Realm7&) = default;
};
Realm7 Values(const GameState& s) {
    return {s.Gold, s.Crops, s.Cattle, s.Wood, s.Stone, s.Ore, s.Happiness, s.Nobility, s.Religion, s.Morale};
}

struct DealCase {
    std::string Name;
    TradeModeCode Mode;
    bool Market;
    int32_t Gold; // the gold held (buying) or the crops held (selling, sending)
    std::vector<Tick> Ticks;
    std::array<int32_t, 5> Amounts;
    int32_t GoldRow;
    int32_t TaxRow;
    Realm7 After; // the realm after OK, from the Realm() values with Gold or Crops as above
};

class TradeDealTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(TradeDealTest, CountersShowTheDealAndOkSettlesIt) {
    const DealCase& c = GetParam();
    GameState state = Realm(c.Mode, c.Market);
    if (c.Mode == TradeModeCode::Buy) {
        state.Gold = c.Gold;
    } else {
        state.Crops = c.Gold;
    }
    const Realm7 before = Values(state);
    const TradeDeal deal = RunTicks(state, c.Ticks);
    EXPECT_EQ(deal.Amount, c.Amounts);
    EXPECT_EQ(deal.Gold, c.GoldRow);
    EXPECT_EQ(deal.Tax, c.TaxRow);
    // The ticks change nothing but the deal.
    EXPECT_EQ(Values(state), before);

    SettleTrade(state, deal);
    EXPECT_EQ(Values(state), c.After);
    EXPECT_EQ(state.TradeMode, 0);
    EXPECT_EQ(state.TradeGood, 0);
}

constexpr uint8_t C = kTradeCrops, M = kTradeMeat, O = kTradeOre, W = kTradeWood;

INSTANTIATE_TEST_SUITE_P(
    Deals, TradeDealTest,
    ::testing::Values(
        // 30 crops and 20 meat cost 110 and a tax of 13 without the market.
        DealCase{"BuyWithoutMarket",
                 TradeModeCode::Buy,
                 false,
                 10000,
                 Ticks(C, 3) + Ticks(M, 2),
                 {30, 20, 0, 0, 0},
                 -110,
                 13,
                 {10000 - 123, 5030, 520, 800, 700, 600, 50, 20, 30, 60}},
        // With the market the tax is 5 percent: 150 and 7.
        DealCase{"BuyWithMarket",
                 TradeModeCode::Buy,
                 true,
                 10000,
                 Ticks(C, 3) + Ticks(O, 2),
                 {30, 0, 0, 0, 20},
                 -150,
                 7,
                 {10000 - 157, 5030, 500, 800, 700, 620, 50, 20, 30, 60}},
        // The limit ignores the tax and is tested before the step: 15 gold buy 20 crops and end at -7.
        DealCase{"BuyPastTheGoldHeld",
                 TradeModeCode::Buy,
                 false,
                 15,
                 Ticks(C, 4),
                 {20, 0, 0, 0, 0},
                 -20,
                 2,
                 {-7, 5020, 500, 800, 700, 600, 50, 20, 30, 60}},
        // Going down gives the price back.
        DealCase{"BuyUpAndDown",
                 TradeModeCode::Buy,
                 true,
                 10000,
                 Ticks(W, 3) + Ticks(W, 1, false),
                 {0, 0, 20, 0, 0},
                 -40,
                 2,
                 {10000 - 42, 5000, 500, 820, 700, 600, 50, 20, 30, 60}},
        // A sale may go up to 9 units past the stock: 25 crops sell as 30.
        DealCase{"SellPastTheStock",
                 TradeModeCode::Sell,
                 false,
                 25,
                 Ticks(C, 5),
                 {30, 0, 0, 0, 0},
                 30,
                 3,
                 {10000 + 27, -5, 500, 800, 700, 600, 50, 20, 30, 60}},
        DealCase{"SellUpAndDown",
                 TradeModeCode::Sell,
                 true,
                 5000,
                 Ticks(M, 4) + Ticks(M, 1, false),
                 {0, 30, 0, 0, 0},
                 120,
                 6,
                 {10000 + 114, 5000, 470, 800, 700, 600, 50, 20, 30, 60}},
        // The king rewards the worth (1000: +10, +2, +5, +4) and no gold changes hands.
        DealCase{"SendThousandCrops",
                 TradeModeCode::SendToKing,
                 false,
                 5000,
                 Ticks(C, 100),
                 {1000, 0, 0, 0, 0},
                 1000,
                 120,
                 {10000, 4000, 500, 800, 700, 600, 60, 25, 34, 62}},
        // 90 crops are worth too little for any reward, but they are gone.
        DealCase{"SendNinetyCrops",
                 TradeModeCode::SendToKing,
                 false,
                 5000,
                 Ticks(C, 9),
                 {90, 0, 0, 0, 0},
                 90,
                 10,
                 {10000, 4910, 500, 800, 700, 600, 50, 20, 30, 60}},
        // A down button at 0 changes no amount but the tax row is computed.
        DealCase{"DownAtZero",
                 TradeModeCode::Buy,
                 false,
                 10000,
                 Ticks(C, 2, false),
                 {0, 0, 0, 0, 0},
                 0,
                 0,
                 {10000, 5000, 500, 800, 700, 600, 50, 20, 30, 60}},
        // Mode 0: the counters do nothing and OK settles nothing.
        DealCase{"NoModeChosen",
                 TradeModeCode::None,
                 false,
                 5000,
                 Ticks(C, 3),
                 {0, 0, 0, 0, 0},
                 0,
                 0,
                 {10000, 5000, 500, 800, 700, 600, 50, 20, 30, 60}}),
    [](const ::testing::TestParamInfo<DealCase>& row) { return row.param.Name; });

TEST(TradingPostTest, TheTaxRowIsComputedOnTheFirstTickEvenWhenNothingMoves) {
    GameState state = Realm(TradeModeCode::Sell, false);
    TradeDeal deal;
    EXPECT_FALSE(deal.TaxComputed);
    state.TradeGood = kTradeCrops;
    TradeDownTimer_Timer(state, deal);
    EXPECT_TRUE(deal.TaxComputed);
    EXPECT_EQ(deal.Tax, 0);
}

TEST(TradingPostTest, PricesAndTaxRates) {
    const int32_t prices[] = {0, 10, 40, 20, 40, 60, 0};
    for (uint8_t good = 0; good <= 6; ++good) EXPECT_EQ(TradePrice(good), prices[good]) << int{good};
    GameState state;
    EXPECT_EQ(TradeTaxRate(state), 12);
    // The tax reads the market's flag loosely: any value but 0 counts as built.
    state.BuiltFlags[3] = Bool16{1};
    EXPECT_EQ(TradeTaxRate(state), 5);
}

TEST(TradingPostTest, RefusingTheKingCostsEvenWithNothingChosenAndOtherModesNothing) {
    struct Row {
        TradeModeCode Mode;
        Realm7 After;
    };
    const Row rows[] = {
        {TradeModeCode::SendToKing, {10000, 5000, 500, 800, 700, 600, 38, -3, 26, 45}},
        {TradeModeCode::Buy, {10000, 5000, 500, 800, 700, 600, 50, 20, 30, 60}},
        {TradeModeCode::Sell, {10000, 5000, 500, 800, 700, 600, 50, 20, 30, 60}},
        {TradeModeCode::None, {10000, 5000, 500, 800, 700, 600, 50, 20, 30, 60}},
    };
    for (const Row& row : rows) {
        GameState state = Realm(row.Mode, false);
        state.TradeGood = kTradeCrops;
        RefuseTrade(state);
        EXPECT_EQ(Values(state), row.After) << static_cast<int>(row.Mode);
        EXPECT_EQ(state.TradeMode, 0);
        EXPECT_EQ(state.TradeGood, 0);
    }
}

} // namespace
} // namespace thornmere
