/*
 * Drives a building order through its life: selecting a catalogue entry, paying for it, showing
 * the works on the map and cancelling for a refund. The functions share GameState, where
 * ConstructionIndex and ConstructionTurns tell whether works are running, while the recording map
 * keeps its calls as text in the order made. Catalogue numbers start at 1 but BuiltFlags starts at
 * 0, so building 7, the bailey, is flag 6. The last test covers the names that a stage or the
 * tutorial withholds.
 */
#include "economy/Construction.h"

#include "core/GameState.h"
#include "economy/Withheld.h"
#include "support/EconomyFakes.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::RecordingTutorial;

// GoogleTest builds a new fixture for each test, so no stock, flag or recorded map call carries
// over from one test to the next.
class ConstructionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ApplyDifficultyConstants(state.RulesTable, 2);
        // Idle works are marked by this constant, which SetUp must store before an order can be
        // accepted; cancelling brings the same value back.
        state.ConstructionTurns = kNoConstructionTurns;
        state.CastlePosition = {600, 400};
        state.CastleView = {-300, -200};
    }
    void Stock(int32_t gold, int32_t wood, int32_t stone) {
        state.Gold = gold;
        state.Wood = wood;
        state.Stone = stone;
    }
    GameState state;
    RecordingEconomyMap map = [] {
        RecordingEconomyMap m;
        // Sizes matter because a picture is centred by half its width and height. BuildRes is 20
        // by 10, so around the castle at 600, 400 its corner lands at 590, 395.
        m.pictureSizes = {
            {"HutRes", {0, 0, 40, 30}}, {"BuildRes", {0, 0, 20, 10}}, {"FortRes", {0, 0, 80, 70}}};
        return m;
    }();
    StageTutorialHooks stage;
};

TEST_F(ConstructionTest, AnOrderWithExactlyEnoughPaysEverythingAndStartsTheWorks) {
    Stock(5000, 5000, 500); // the keep's cost
    EXPECT_EQ(OrderConstruction(state, map, stage, 6), OrderResult::PlacedFortification);
    EXPECT_EQ(state.Gold, 0);
    EXPECT_EQ(state.Wood, 0);
    EXPECT_EQ(state.Stone, 0);
    EXPECT_EQ(state.ConstructionTurns, 3);
    EXPECT_EQ(state.ConstructionIndex, 6);
    // The order of calls is part of the check: picture, position and visibility are set before the
    // map scrolls to the stored CastleView.
    EXPECT_EQ(map.calls,
              (std::vector<std::string>{"SetPicture WarBuilding BuildRes", "Move WarBuilding 590 395",
                                        "SetVisible WarBuilding true", "ScrollMapTo -300 -200"}));

    // A second OK while the works run only closes the dialog.
    Stock(99999, 99999, 99999);
    // With works running, the order returns before looking at the new number or the stocks, so
    // index 6 stays and the 99999 gold is untouched.
    EXPECT_EQ(OrderConstruction(state, map, stage, 1), OrderResult::Closed);
    EXPECT_EQ(state.ConstructionIndex, 6);
    EXPECT_EQ(state.Gold, 99999);
}

TEST_F(ConstructionTest, AServiceBuildingChangesNothingOnTheMapAndTheSelectorsFlashAFortification) {
    Stock(20000, 20000, 20000);
    EXPECT_EQ(OrderConstruction(state, map, stage, 4), OrderResult::PlacedService);
    // Building 4 costs 5000 gold, 1000 wood and 750 stone, taken from 20000 of each.
    EXPECT_EQ(state.Gold, 15000);
    EXPECT_EQ(state.Wood, 19000);
    EXPECT_EQ(state.Stone, 19250);
    EXPECT_TRUE(map.calls.empty());

    // The works must be cancelled first, or the next order would merely return Closed. The
    // recorded calls are then cleared so that the flash checked below belongs to the new order.
    CancelConstruction(state, map);
    map.calls.clear();
    state.GameOptions.ShowSelectors = Bool16::True();
    state.BuiltFlags[6] = Bool16::True(); // the bailey stands
    EXPECT_EQ(OrderConstruction(state, map, stage, 10), OrderResult::PlacedFortification);
    EXPECT_EQ(map.calls.back(), "Flash WarBuilding");
}

TEST_F(ConstructionTest, ShortOfAnyOneStockRefusesAndPaysNothing) {
    struct Row {
        int32_t gold, wood, stone;
    };
    // Each row is one unit short in a single stock, which shows that the three are tested before
    // any is reduced.
    for (const Row row : {Row{4999, 5000, 500}, Row{5000, 4999, 500}, Row{5000, 5000, 499}}) {
        Stock(row.gold, row.wood, row.stone);
        // The second attempt shows that a refusal leaves nothing behind that would let a repeated
        // order through.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(OrderConstruction(state, map, stage, 6), OrderResult::Refused);
            EXPECT_EQ(state.Gold, row.gold);
            EXPECT_EQ(state.Wood, row.wood);
            EXPECT_EQ(state.Stone, row.stone);
            EXPECT_EQ(state.ConstructionIndex, 0);
            EXPECT_EQ(state.ConstructionTurns, kNoConstructionTurns);
        }
    }
    EXPECT_EQ(OrderConstruction(state, map, stage, 0), OrderResult::NoSelection);
    EXPECT_EQ(state.ConstructionIndex, 0);
    EXPECT_TRUE(map.calls.empty());
}

TEST_F(ConstructionTest, CancelRefundsTheWholeCostAndPutsBackTheCastleThatStands) {
    Stock(5000, 5000, 500);
    ASSERT_EQ(OrderConstruction(state, map, stage, 6), OrderResult::PlacedFortification);
    // The refund ignores the time already worked: with one turn left of three, the full 5000, 5000
    // and 500 come back.
    state.ConstructionTurns = 1; // two ends of turn later
    map.calls.clear();
    CancelConstruction(state, map);
    EXPECT_EQ(state.Gold, 5000);
    EXPECT_EQ(state.Wood, 5000);
    EXPECT_EQ(state.Stone, 500);
    EXPECT_EQ(state.ConstructionTurns, kNoConstructionTurns);
    EXPECT_EQ(state.ConstructionIndex, 0);
    EXPECT_EQ(map.calls,
              (std::vector<std::string>{"SetPicture WarBuilding HutRes", "Move WarBuilding 600 400"}))
        << "no level: the hut";

    // With the bailey and the fort flagged the fort's picture, centred and shown, comes last.
    state.BuiltFlags[6] = Bool16::True();
    // Flag 7 is the fort, building 8, and it outranks the bailey. The hut is restored first at the
    // castle position itself, then the 80 by 70 fort picture is centred at 600 - 40 = 560 and 400
    // - 35 = 365.
    state.BuiltFlags[7] = Bool16::True();
    state.ConstructionTurns = 4;
    state.ConstructionIndex = 9;
    map.calls.clear();
    CancelConstruction(state, map);
    EXPECT_EQ(state.Gold, 5000 + 12000);
    EXPECT_EQ(map.calls,
              (std::vector<std::string>{"SetPicture WarBuilding HutRes", "Move WarBuilding 600 400",
                                        "SetPicture WarBuilding FortRes", "Move WarBuilding 560 365",
                                        "SetVisible WarBuilding true"}));
}

TEST_F(ConstructionTest, ButtonsFollowTheBuiltFlags) {
    // Packs each button into one character: x is built and disabled, a dot can be chosen, a dash
    // is unbuilt and disabled, and a question mark would be a ticked button that is still enabled.
    auto enabled = [](const std::array<CatalogueButton, kCatalogueSize>& buttons) {
        std::string marks;
        for (const CatalogueButton& b : buttons)
            marks += b.Checked ? (b.Enabled ? '?' : 'x') : (b.Enabled ? '.' : '-');
        return marks;
    };
    EXPECT_EQ(enabled(CatalogueButtons(state)), "..........");
    state.BuiltFlags[6] = Bool16::True(); // bailey
    // The bailey also blocks the keep before it, while the later fortifications stay open. With
    // the castle flagged instead, the four lower fortifications are all blocked.
    EXPECT_EQ(enabled(CatalogueButtons(state)), ".....-x...");
    state.BuiltFlags[6] = Bool16::False();
    state.BuiltFlags[9] = Bool16::True(); // castle only
    state.BuiltFlags[0] = Bool16::True(); // blacksmith
    EXPECT_EQ(enabled(CatalogueButtons(state)), "x....----x");
}

TEST_F(ConstructionTest, NoBuildingCanBeSelectedWhileOneIsUnderConstruction) {
    BuildingSelection selection;
    ASSERT_TRUE(SelectBuilding(state, 3, selection));
    EXPECT_EQ(selection.GoldCost, 6000);
    EXPECT_EQ(selection.WoodCost, 1500);
    EXPECT_EQ(selection.StoneCost, 200);
    EXPECT_EQ(selection.BuildTurns, 1);
    EXPECT_EQ(selection.NameText, 75);
    EXPECT_EQ(selection.DescriptionText, 12);
    state.ConstructionTurns = 2;
    state.ConstructionIndex = 1;
    // The refusal depends on works being under way, not on which building they are for: number 1
    // is being built while number 3 is asked for.
    EXPECT_FALSE(SelectBuilding(state, 3, selection));
}

TEST(WithheldItemsTest, TheStageAndTheTutorialWithholdByName) {
    const WithheldItems withheld{"BunkerBtn", "CastleBtn"};
    RecordingTutorial tutorial;
    // The tutorial's entries join form and item with a dot, so StablesBtn is withheld on BuildFrm
    // but stays available on ArmyFrm. The stage's list holds bare item names.
    tutorial.Withheld = {"BuildFrm.StablesBtn"};
    EXPECT_TRUE(withheld.Withholds("BuildFrm", "CastleBtn", tutorial));
    EXPECT_TRUE(withheld.Withholds("BuildFrm", "StablesBtn", tutorial));
    EXPECT_FALSE(withheld.Withholds("BuildFrm", "KeepBtn", tutorial));
    EXPECT_FALSE(withheld.Withholds("ArmyFrm", "StablesBtn", tutorial));
}

} // namespace
} // namespace thornmere
