// The blacksmith's order as its dialog handles it: choosing, placing (exact costs pass, nothing is paid),
// cancelling, closing, and the items each stage withholds.

#include "army/SmithOrders.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "economy/Withheld.h"
#include "stages/StageWithheld.h"

#include <gtest/gtest.h>

#include <vector>

namespace thornmere {
namespace {

GameState Smithy(int32_t wood, int32_t ore) {
    GameState state;
    // The costs and the batch size expected in these tests are measured under the constants of
    // difficulty 2. Another difficulty here could shift them.
    ApplyDifficultyConstants(state.RulesTable, 2);
    state.Wood = wood;
    state.Ore = ore;
    return state;
}

struct OrderRow {
    const char* name;
    uint8_t item;
    int32_t wood, ore;
    SmithOrderOutcome outcome;
    int16_t hint;
};

// The bow and sword rows sit on both sides of the boundary: 500 wood places a bow order, 499 is
// refused with hint 17. Wood and ore must be unchanged in each row, since placing only tests
// whether one batch could be paid.
TEST(SmithOrders, PlacingAnOrderTestsOneBatchAndPaysNothing) {
    using enum SmithOrderOutcome;
    for (const OrderRow& row : {
             OrderRow{"nothing chosen", 0, 5000, 5000, NothingChosen, 22},
             OrderRow{"bow at exactly its costs", 1, 500, 0, Placed, 0},
             OrderRow{"bow one wood short", 1, 499, 0, TooDear, 17},
             OrderRow{"sword needs no wood", 3, 0, 500, Placed, 0},
             OrderRow{"sword one ore short", 3, 0, 499, TooDear, 17},
             OrderRow{"cross at exactly its ore", 8, 0, 100, Placed, 0},
         }) {
        GameState state = Smithy(row.wood, row.ore);
        SmithModel model;
        // Item 0 stands for no choice, so the choosing call is left out and the order is placed on
        // a fresh model. In WeaponOrder the same 0 means that no order is running.
        if (row.item != 0) ChooseSmithItem(state, model, row.item);
        EXPECT_EQ(PlaceSmithOrder(state, model), row.outcome) << row.name;
        EXPECT_EQ(model.Hint, row.hint) << row.name;
        EXPECT_EQ(state.WeaponOrder, row.outcome == Placed ? row.item : 0) << row.name;
        EXPECT_EQ(state.Wood, row.wood) << row.name;
        EXPECT_EQ(state.Ore, row.ore) << row.name;
        if (row.outcome == TooDear) {
            EXPECT_EQ(state.SelectedSmithItem, row.item) << "the item stays chosen";
        }
    }
}

TEST(SmithOrders, CancelEndsTheOrderCloseKeepsIt) {
    GameState state = Smithy(5000, 5000);
    SmithModel model;
    ChooseSmithItem(state, model, 10);
    ASSERT_EQ(PlaceSmithOrder(state, model), SmithOrderOutcome::Placed);
    EXPECT_EQ(model.OrderBatch, "35");
    // A copy of the armoury from before closing and cancelling, so that a refund or a delivery in
    // either step would show up in the last comparison.
    const ArmouryStock stock = state.ArmouryStock;
    // Closing clears the selection and the scroll but keeps the order, so the smith goes on
    // working with the dialog shut. Only the cancel that follows sets the order back to 0.
    CloseBlacksmith(state, model);
    EXPECT_EQ(state.WeaponOrder, 10);
    EXPECT_EQ(state.SelectedSmithItem, 0);
    EXPECT_FALSE(model.ScrollShown);
    CancelSmithOrder(state, model);
    EXPECT_EQ(state.WeaponOrder, 0);
    EXPECT_EQ(state.SelectedSmithItem, 0);
    EXPECT_TRUE(model.OrderBatch.empty());
    EXPECT_EQ(state.ArmouryStock, stock) << "nothing refunded, nothing taken";
}

TEST(SmithOrders, AfterTheScrollBoxResetTheShownCostsReadZero) {
    // Back from the armoury list the scroll box is reset while the item stays chosen: the costs it shows are
    // "0", so the order passes here and the end of turn tests the real costs.
    GameState state = Smithy(0, 0);
    SmithModel model;
    ChooseSmithItem(state, model, 7);
    ResetScrollBox(model);
    // With no wood and no ore the order can pass only against shown costs of 0, because having
    // exactly the cost is enough. Real costs above 0 would refuse it.
    EXPECT_EQ(PlaceSmithOrder(state, model), SmithOrderOutcome::Placed);
    EXPECT_EQ(state.WeaponOrder, 7);
}

// The tutorial's blacksmith button opens the dialog with the bow alone.
TEST(SmithOrders, EachStageWithholdsItsItems) {
    struct Row {
        std::vector<uint8_t> stages;
        std::vector<std::string_view> withheld;
    };
    // Each row lists the stages that share one set of withheld buttons. From stage 11 to 17
    // nothing is withheld, while stage 18 holds back ten items.
    for (const Row& row : {
             Row{{1, 2}, {"HelebardBtn", "TwoHandBtn", "MaceBtn", "PikeBtn", "ChainMailBtn"}},
             Row{{3, 5}, {"TwoHandBtn", "MaceBtn", "PikeBtn"}},
             Row{{4}, {"HelebardBtn", "TwoHandBtn", "MaceBtn", "PikeBtn"}},
             Row{{6}, {"TwoHandBtn", "PikeBtn"}},
             Row{{7, 8, 9, 10}, {"PikeBtn"}},
             Row{{11, 12, 13, 14, 15, 16, 17}, {}},
             Row{{18},
                 {"ClubBtn", "SwordBtn", "HelebardBtn", "TwoHandBtn", "MaceBtn", "PikeBtn", "CrossBtn",
                  "ChainMailBtn", "PlateBtn", "ShieldBtn"}},
         }) {
        for (uint8_t stage : row.stages) {
            const WithheldItems withheld(StageWithheldIn(stage, "BlacksmithFrm"));
            // The whole item table is walked for each stage, so the test fails both when a listed
            // button is available and when an unlisted one is withheld.
            for (const SmithItemRow& item : SmithItemTable()) {
                const bool expected =
                    std::find(row.withheld.begin(), row.withheld.end(), item.Button) != row.withheld.end();
                EXPECT_EQ(withheld.Contains(item.Button), expected)
                    << "stage " << int{stage} << " " << item.Button;
            }
        }
    }
}

} // namespace
} // namespace thornmere
