// The trade agreement: the one arithmetic of sale and purchase, the scroll's previews and steps, and the end
// of turn's exchange computing with the same numbers the previews promise.
#include "turn/TradeAgreements.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

#include <tuple>

namespace thornmere {
namespace {

TEST(TradeAgreements, SaleAndPurchaseKeepTheWholePartOfEachQuotient) {
    struct Row {
        uint8_t good;
        int64_t percent, amount;
        TradeAmount sale, purchase;
    };
    const Row rows[] = {
        {1, 100, 2350, {2350, 1000}, {2350, 1958}}, // 2350 wood sold give 1000 gold
        {3, 100, 1250, {1250, 1000}, {1250, 1785}}, // 1250 ore give 1000
        {1, 100, 6300, {6300, 2680}, {6300, 5250}}, // buying 6300 wood costs 5250
        {2, 30, 4123, {1236, 668}, {1236, 1374}},
        {2, 0, 4000, {0, 0}, {0, 0}},   // a share of 0 trades nothing
        {1, 100, 0, {0, 0}, {0, 0}},    // before the first end of turn the counties offer nothing
        {0, 100, 5000, {0, 0}, {0, 0}}, // a code other than 1..3 trades nothing
        {4, 100, 5000, {0, 0}, {0, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TradeSale(row.good, row.percent, row.amount), row.sale)
            << int(row.good) << " " << row.amount;
        EXPECT_EQ(TradePurchase(row.good, row.percent, row.amount), row.purchase)
            << int(row.good) << " " << row.amount;
    }
}

TEST(TradeAgreements, TheEndOfTurnCarriesOutWhatThePreviewsPromise) {
    struct Row {
        uint8_t sold, sellPercent, bought, buyPercent;
    };
    for (const Row row : {Row{1, 100, 3, 50}, Row{2, 40, 2, 70}, Row{3, 10, 1, 100}, Row{1, 30, 1, 30}}) {
        GameState state;
        state.Gold = 200; // less than some purchases cost: the gold at hand does not limit them
        state.Wood = 2350;
        state.Stone = 1800;
        state.Ore = 1250;
        state.CountyStock = {6300, 4200, 2300};
        state.TradeGoodSold = row.sold;
        state.TradeSellPercent = row.sellPercent;
        state.TradeGoodBought = row.bought;
        state.TradeBuyPercent = row.buyPercent;
        const TradeAmount sale = SalePreview(state);
        const TradeAmount purchase = PurchasePreview(state);
        GameState expected = state;
        int32_t* stocks[] = {&expected.Wood, &expected.Stone, &expected.Ore};
        *stocks[row.sold - 1] -= static_cast<int32_t>(sale.Goods);
        *stocks[row.bought - 1] += static_cast<int32_t>(purchase.Goods);
        expected.Gold += static_cast<int32_t>(sale.Gold - purchase.Gold);

        CarryOutTradeAgreement(state);
        EXPECT_EQ(state.Gold, expected.Gold) << int(row.sold) << "/" << int(row.bought);
        EXPECT_EQ(state.Wood, expected.Wood) << int(row.sold) << "/" << int(row.bought);
        EXPECT_EQ(state.Stone, expected.Stone) << int(row.sold) << "/" << int(row.bought);
        EXPECT_EQ(state.Ore, expected.Ore) << int(row.sold) << "/" << int(row.bought);
    }
}

TEST(TradeAgreements, PercentagesStepByTenBetweenZeroAndHundred) {
    uint8_t percent = 0;
    EXPECT_FALSE(LowerTradePercent(percent)); // a down click at 0 changes nothing
    EXPECT_EQ(percent, 0);
    for (int click = 1; click <= 10; ++click) EXPECT_TRUE(RaiseTradePercent(percent));
    EXPECT_EQ(percent, 100);
    EXPECT_FALSE(RaiseTradePercent(percent)); // the eleventh changes nothing
    EXPECT_EQ(percent, 100);
    EXPECT_TRUE(LowerTradePercent(percent));
    EXPECT_EQ(percent, 90);
    percent = 95; // off the steps, as an edited save may hold it: still bounded
    EXPECT_TRUE(RaiseTradePercent(percent));
    EXPECT_EQ(percent, 100);
    percent = 5;
    EXPECT_TRUE(LowerTradePercent(percent));
    EXPECT_EQ(percent, 0);
}

TEST(TradeAgreements, ListRowsChooseTheGoodAndOtherRowsLeaveIt) {
    uint8_t good = 1;
    for (const auto& [row, chosen, expected] :
         {std::tuple{2, true, 3}, std::tuple{0, true, 1}, std::tuple{1, true, 2}, std::tuple{3, false, 2},
          std::tuple{-1, false, 2}}) {
        EXPECT_EQ(ChooseTradeGood(good, row), chosen) << row;
        EXPECT_EQ(good, expected) << row;
    }
    EXPECT_STREQ(TradeGoodPicture(2), "stoneres");
    EXPECT_STREQ(TradeGoodClip(3), "\\anim\\ore.vx");
    EXPECT_STREQ(TradeGoodPicture(0), "");
}

} // namespace
} // namespace thornmere
