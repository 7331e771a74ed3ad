/*
 * Checks the tax labels and rate steps, then the price, start and cancelling of research. Research
 * passes through GameState: ResearchOfferFor works out a price from the science level and the hut,
 * and the caller hands that price to StartResearch or CancelResearch, which move the gold and ore.
 * ResearchTurns tells whether research is running, and kNoResearch, not 0, means that none is.
 */
#include "economy/TaxAndScience.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

TEST(TaxTest, LabelsShowTheGoldAndHappinessOfTheRate) {
    struct Row {
        uint8_t Rate;
        int32_t People;
        TaxLabels Labels;
    };
    // Gold is people * rate / 200 and the happiness loss is rate / 4, both cut to whole numbers.
    // In the last row 25000000 * 50 / 200 gives 6250000.
    const Row rows[] = {
        {10, 1000, {"10 %", "+50", "- 2"}},
        {30, 1000, {"30 %", "+150", "- 7"}}, // 30 / 4 = 7.5, cut to 7
        {100, 1000, {"100 %", "+500", "- 25"}},
        {0, 1000, {"0 %", "+0", "- 0"}},
        {30, 1001, {"30 %", "+150", "- 7"}},            // 150.15, rounded down
        {50, 25'000'000, {"50 %", "+6250000", "- 12"}}, // the product needs more than 16 bits
    };
    for (const Row& row : rows) {
        GameState state;
        state.TaxRate = row.Rate;
        state.People = row.People;
        EXPECT_EQ(TaxLabelsFor(state), row.Labels) << int{row.Rate} << " " << row.People;
    }
}

TEST(TaxTest, TheRateStepsByTenBetweenZeroAndHundred) {
    GameState state;
    state.TaxRate = 90;
    EXPECT_TRUE(RaiseTaxRate(state));
    EXPECT_EQ(state.TaxRate, 100);
    // At a limit the function returns false and leaves the rate alone, so it neither passes 100
    // nor, going down, wraps the unsigned value below 0.
    EXPECT_FALSE(RaiseTaxRate(state));
    EXPECT_EQ(state.TaxRate, 100);
    state.TaxRate = 10;
    EXPECT_TRUE(LowerTaxRate(state));
    EXPECT_EQ(state.TaxRate, 0);
    EXPECT_FALSE(LowerTaxRate(state));
    EXPECT_EQ(state.TaxRate, 0);
}

GameState Scholar(uint8_t level, bool hut, int32_t gold, int32_t ore) {
    GameState state;
    state.ScienceLevel = level;
    state.ResearchTurns = kNoResearch;
    // Owner 1 stands for the realm itself; any other owner, here 2, means no discount from the
    // hut.
    state.MonumentOwner[5] = hut ? 1 : 2;
    state.Gold = gold;
    state.Ore = ore;
    return state;
}

TEST(ResearchTest, PriceGainsAndDurationByLevelAndHut) {
    struct Row {
        uint8_t Level;
        bool Hut;
        ResearchOffer Offer;
    };
    // Without the hut the first five figures are the level times 300, 70, 75, 250 and 13, and the
    // turns are level / 3 cut down. The hut lowers just the first two, gold by 20 percent and ore
    // by 35 percent: at level 3, 900 becomes 720 and 210 becomes 137.
    const Row rows[] = {
        {1, false, {300, 70, 75, 250, 13, 0}},
        {2, false, {600, 140, 150, 500, 26, 0}},
        {3, true, {720, 137, 225, 750, 39, 1}}, // 210 - Fix(73.5)
        {7, false, {2100, 490, 525, 1750, 91, 2}},
        {7, true, {1680, 319, 525, 1750, 91, 2}}, // 490 - Fix(171.5)
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ResearchOfferFor(Scholar(row.Level, row.Hut, 0, 0)), row.Offer)
            << int{row.Level} << (row.Hut ? " with the hut" : "");
    }
}

TEST(ResearchTest, StartTakesThePriceShownWhenTheRealmCanPay) {
    struct Row {
        uint8_t Level;
        int32_t Gold;
        int32_t Ore;
        ResearchStart Result;
        int32_t GoldAfter;
        int32_t OreAfter;
        uint8_t Turns;
    };
    // Both stocks must cover the price, and one unit short in either takes nothing. The first row
    // starts with 0 turns, which still counts as running because kNoResearch is a different value.
    const Row rows[] = {
        {1, 300, 70, ResearchStart::Started, 0, 0, 0}, // exactly enough
        {1, 299, 70, ResearchStart::TooExpensive, 299, 70, kNoResearch},
        {1, 300, 69, ResearchStart::TooExpensive, 300, 69, kNoResearch},
        {7, 5000, 1000, ResearchStart::Started, 2900, 510, 2},
    };
    for (const Row& row : rows) {
        GameState state = Scholar(row.Level, false, row.Gold, row.Ore);
        const ResearchOffer offer = ResearchOfferFor(state);
        EXPECT_EQ(StartResearch(state, offer.Gold, offer.Ore), row.Result) << row.Gold << " " << row.Ore;
        EXPECT_EQ(state.Gold, row.GoldAfter);
        EXPECT_EQ(state.Ore, row.OreAfter);
        EXPECT_EQ(state.ResearchTurns, row.Turns);
    }
}

TEST(ResearchTest, ARunningResearchIsNotStartedAgain) {
    GameState state = Scholar(4, false, 9000, 9000);
    state.ResearchTurns = 1;
    // The price is right for level 4 and affordable, so the running research is what stops the
    // start.
    EXPECT_EQ(StartResearch(state, 1200, 280), ResearchStart::AlreadyRunning);
    EXPECT_EQ(state.Gold, 9000);
    EXPECT_EQ(state.ResearchTurns, 1);
}

TEST(ResearchTest, CancelRefundsThePriceShownAtThatMomentNotThePricePaid) {
    GameState state = Scholar(3, true, 1000, 200);
    ResearchOffer offer = ResearchOfferFor(state);
    ASSERT_EQ(StartResearch(state, offer.Gold, offer.Ore), ResearchStart::Started);
    // The hut's price was paid: 1000 - 720 = 280 gold and 200 - 137 = 63 ore.
    EXPECT_EQ(state.Gold, 280);
    EXPECT_EQ(state.Ore, 63);

    // The hut is lost before the dialog is shown again: it now shows, and refunds, the full price.
    state.MonumentOwner[5] = 2;
    offer = ResearchOfferFor(state);
    // The refund is whatever price the caller passes, so the offer has to be computed again before
    // cancelling; here 900 gold returns for 720 paid.
    EXPECT_TRUE(CancelResearch(state, offer.Gold, offer.Ore));
    EXPECT_EQ(state.Gold, 280 + 900);
    EXPECT_EQ(state.Ore, 63 + 210);
    EXPECT_EQ(state.ResearchTurns, kNoResearch);

    // Nothing to cancel: nothing refunded.
    EXPECT_FALSE(CancelResearch(state, offer.Gold, offer.Ore));
    EXPECT_EQ(state.Gold, 1180);
}

} // namespace
} // namespace thornmere
