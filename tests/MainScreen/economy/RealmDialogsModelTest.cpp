// The people dialog's rations, the castle screen's garrison release, the field reports, the fortification
// report and the tutorial's gates in the realm dialogs.
#include "core/GameState.h"
#include "economy/Construction.h"
#include "economy/EconomyGates.h"
#include "economy/FieldReports.h"
#include "economy/Fortification.h"
#include "economy/GarrisonRelease.h"
#include "economy/Rations.h"
#include "support/EconomyFakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace thornmere {
namespace {

using test::RecordingTutorial;

// The health values sit on both sides of the limits: above 50 is a gain, 30 to 50 costs 3, 20 to
// 29 costs 6, and lower values, negative ones included, cost 12. The tax caption is a quarter of
// the rate with the fraction cut, so 30 gives 7.
TEST(RationsTest, PlagueAndTaxCaptions) {
    struct Row {
        int16_t health;
        const char* caption;
    };
    for (const Row row : {Row{51, "+5"}, Row{50, "- 3"}, Row{30, "- 3"}, Row{29, "- 6"}, Row{20, "- 6"},
                          Row{19, "- 12"}, Row{-5, "- 12"}})
        EXPECT_EQ(PlagueCaption(row.health), row.caption) << row.health;
    EXPECT_EQ(TaxCaption(30), "- 7");
    EXPECT_EQ(TaxCaption(0), "- 0");
}

TEST(RationsTest, TheFoodLabelAndTheRationSizes) {
    struct Row {
        bool crops, meat;
        const char* food;
        const char* cropsLbl;
        const char* meatLbl;
    };
    // The captions are compared as exact text, so the space in "- 3" and its absence in "-8" both
    // count. With 1000 people the crop ration is 1000 / 4 = 250 and the meat ration 1000 / 12 =
    // 83, fraction cut.
    for (const Row row : {Row{true, true, "+8", "250", "83"}, Row{false, true, "- 3", "0", "83"},
                          Row{true, false, "+3", "250", "0"}, Row{false, false, "-8", "0", "0"}}) {
        GameState state;
        state.People = 1000;
        // Both stocks are above zero because an empty one disables its box and switches the ration
        // off. The label is not capped by the stock: 83 meat is shown although 50 cattle are held.
        state.Crops = 500;
        state.Cattle = 50;
        state.CropRations = Bool16::From(row.crops);
        state.MeatRations = Bool16::From(row.meat);
        PeopleRations rations(state);
        rations.Activate();
        EXPECT_EQ(rations.FromFoodLbl, row.food);
        EXPECT_EQ(rations.CropsLbl, row.cropsLbl);
        EXPECT_EQ(rations.MeatLbl, row.meatLbl);
        EXPECT_EQ(rations.CropsTicked, row.crops);
        EXPECT_EQ(rations.MeatTicked, row.meat);
    }
}

// A box and its flag in GameState are separate values. A change of the box runs the click, which
// writes the flag and the label; a flag changed directly reaches the box at the next Activate.
TEST(RationsTest, ABoxRunsItsClickOnlyWhenItsStateChanges) {
    GameState state;
    state.People = 1200;
    state.Crops = 100;
    state.MeatRations = Bool16::True();
    PeopleRations rations(state); // both boxes ticked, as designed

    // No cattle and the box ticked: it ends disabled and unticked, and the meat ration is off.
    rations.Activate();
    EXPECT_FALSE(rations.MeatEnabled);
    EXPECT_FALSE(rations.MeatTicked);
    EXPECT_EQ(state.MeatRations, Bool16::False());
    EXPECT_EQ(rations.MeatLbl, "0");
    // The value for no food at all shows that the crop ration is off as well, so the crop box is
    // unticked before it is clicked below.
    EXPECT_EQ(rations.FromFoodLbl, "-8");

    // The flag set again while the box stayed unticked: unticking changes nothing, so the box is ticked
    // again by the flag, and the flag stays on.
    state.MeatRations = Bool16::True();
    rations.Activate();
    EXPECT_FALSE(rations.MeatEnabled);
    EXPECT_TRUE(rations.MeatTicked);
    EXPECT_EQ(state.MeatRations, Bool16::True());

    // The player's click sets the flag and the label at once; setting the same state runs nothing.
    rations.SetCropsBox(true);
    EXPECT_EQ(state.CropRations, Bool16::True());
    // 1200 / 4 = 300, again more than the 100 crops in store.
    EXPECT_EQ(rations.CropsLbl, "300");
    // Changing the flag behind the ticked box makes a skipped click visible: had the click run,
    // the flag would be true again.
    state.CropRations = Bool16::False();
    rations.SetCropsBox(true);
    EXPECT_EQ(state.CropRations, Bool16::False()) << "no change of state, no click";
    rations.SetCropsBox(false);
    EXPECT_EQ(rations.CropsLbl, "0");
}

class GarrisonReleaseTest : public ::testing::Test {
  protected:
    GameState state;
    RecordingEconomyMap map;
};

// The camp walks out in sight, whatever hid it before.
TEST_F(GarrisonReleaseTest, TheGarrisonWalksToTheGateWhenItCanMove) {
    state.GarrisonArmy = 2;
    state.MovesLeft2 = 1;
    state.SelectedArmy = 1;
    // Success empties the garrison and selects the released camp in place of army 1. The garrison
    // picture is hidden and the camp shown before the walk starts.
    EXPECT_EQ(ReleaseGarrison(state, map, 2), ReleaseResult::Released);
    EXPECT_EQ(state.GarrisonArmy, 0);
    EXPECT_EQ(state.SelectedArmy, 2);
    EXPECT_EQ(map.calls, (std::vector<std::string>{"SetVisible GarisonImg false",
                                                   "SetVisible ArmyCamp2Img true", "walk 2 to 2"}));
}

TEST_F(GarrisonReleaseTest, ACampWithoutMovesOrAStageWithoutGateIsRefusedAndNoOtherCampWalks) {
    state.GarrisonArmy = 3;
    state.MovesLeft3 = 0;
    // Camp 1 has moves left and is selected, yet this does not help: the moves that count are
    // those of the army in the garrison.
    state.MovesLeft1 = 2;
    state.SelectedArmy = 1;
    EXPECT_EQ(ReleaseGarrison(state, map, 2), ReleaseResult::Refused);
    // With a move restored to camp 3, the gate number 0 is the sole remaining reason for the
    // refusal. Neither refusal may change the garrison, the selection or the map.
    state.MovesLeft3 = 1;
    EXPECT_EQ(ReleaseGarrison(state, map, 0), ReleaseResult::Refused);
    EXPECT_EQ(state.GarrisonArmy, 3);
    EXPECT_EQ(state.SelectedArmy, 1);
    EXPECT_TRUE(map.calls.empty());

    state.GarrisonArmy = 0;
    EXPECT_EQ(ReleaseGarrison(state, map, 2), ReleaseResult::NoGarrison);
    EXPECT_TRUE(map.calls.empty());
}

TEST(CastleReportTest, LevelsGarrisonAndTheFortificationReport) {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 1);
    // A failed ASSERT ends the test here, before the null pointer would be dereferenced in the
    // following lines.
    ASSERT_NE(CastleLevelOf(7), nullptr);
    EXPECT_EQ(CastleLevelOf(7)->PictureFile, "graphic_bailey.vx");
    EXPECT_EQ(CastleLevelOf(7)->Defences, (std::array<int16_t, 4>{138, 138, 139, 139}));
    EXPECT_EQ(CastleLevelOf(9)->GoldCaption, "- 10%");
    EXPECT_EQ(CastleLevelOf(10)->GarrisonCaption, "1100");
    // Number 5 is in the catalogue but is not a fortification, so the lookup gives a null pointer
    // that callers have to test for.
    EXPECT_EQ(CastleLevelOf(5), nullptr);

    state.GarrisonArmy = 3;
    // The units set below add up to 5, so a report of 99 proves that the soldiers are read from
    // ArmySize3 and not summed.
    state.ArmySize3 = 99; // shown as stored
    state.ArmyUnits3.Enginer = 4;
    state.ArmyUnits3.Warlord = 1;
    std::optional<GarrisonReport> garrison = ReportGarrison(state);
    ASSERT_TRUE(garrison);
    EXPECT_EQ(garrison->ArmyNameText, 114);
    EXPECT_EQ(garrison->Soldiers, 99);
    EXPECT_EQ(garrison->Units.front(), 4);
    EXPECT_EQ(garrison->Units.back(), 1);
    // An army number without a matching camp gives an empty optional rather than a report of
    // zeros.
    state.GarrisonArmy = 7;
    EXPECT_FALSE(ReportGarrison(state));

    // Building 8 is under way while flag 6 marks building 7 as standing, so the report names both,
    // with texts 80 and 79.
    state.ConstructionIndex = 8;
    state.ConstructionTurns = 5;
    state.BuiltFlags[6] = Bool16::True();
    FortificationReport report = ReportFortification(state);
    EXPECT_TRUE(report.UnderConstruction);
    EXPECT_EQ(report.BuildingText, 80);
    EXPECT_EQ(report.PresentText, 79);
    EXPECT_EQ(report.GoldCost, 10000);
    EXPECT_EQ(report.TurnsLeft, 5);
    // The turns still say 5, but number 2 is a service building, and the fortification report does
    // not count it as its own works.
    state.ConstructionIndex = 2;
    EXPECT_FALSE(ReportFortification(state).UnderConstruction);
}

TEST(FieldReportsTest, CropsAndPastureFigures) {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    state.ScienceLevel = 1;
    state.Birds = 91;
    state.CropFactor = 379;
    state.CropWorkers = 300;
    FieldReport crops = ReportFields(state, FieldReportKind::Crops);
    EXPECT_EQ(crops.PlotYield, 470);
    EXPECT_EQ(crops.Pests, 91);
    EXPECT_EQ(crops.NetYield, 379);
    // 300 workers at 100 a plot make 3 plots, and 3 * 379 = 1137. The net yield is the plot yield
    // less the pests, 470 - 91 = 379.
    EXPECT_EQ(crops.Total, 1137);
    state.CropWorkers = 0;
    EXPECT_EQ(ReportFields(state, FieldReportKind::Crops).Total, 0);

    ApplyDifficultyConstants(state.RulesTable, 1);
    state.Wolves = 24;
    state.CattleFactor = 101;
    state.CattleWorkers = 90;
    FieldReport cattle = ReportFields(state, FieldReportKind::Cattle);
    EXPECT_EQ(cattle.PlotYield, 80);
    EXPECT_EQ(cattle.Pests, 24);
    // 90 workers at 45 a plot make 2 plots, and 2 * 101 = 202. The total therefore follows the
    // stored CattleFactor, not 80 - 24 = 56.
    EXPECT_EQ(cattle.Total, 202);
    EXPECT_EQ(cattle.PeoplePerPlot, 45);
}

// Tries each gate at steps 0 to 60 and compares the tutorial calls recorded. At the gate's own
// step they must match the list exactly; at the other steps there must be none.
TEST(EconomyGatesTest, EachPointActsAtItsStepOnly) {
    struct Point {
        const char* name;
        int16_t step;
        std::function<bool(GameState&, RecordingTutorial&)> gate;
        std::vector<std::string> calls;
    };
    const std::vector<Point> points = {
        {"catalogue opened",
         14,
         [](GameState&, RecordingTutorial& t) { return CatalogueOpenedGate(t); },
         {"next at 14"}},
        {"keep selected",
         15,
         [](GameState&, RecordingTutorial& t) { return BuildingSelectedGate(t, 6); },
         {"next at 15"}},
        {"keep ordered",
         16,
         [](GameState& s, RecordingTutorial& t) {
             RecordingEconomyMap map;
             return OrderConstruction(s, map, t, 6) == OrderResult::PlacedFortification;
         },
         {"next at 16"}},
        {"wood-cutter OK",
         30,
         [](GameState& s, RecordingTutorial& t) {
             s.WoodSlots = {1, 1, 1, 0, 0};
             return WoodCutterOkGate(s, t);
         },
         {"next at 30", "show next"}},
        {"crops OK",
         26,
         [](GameState&, RecordingTutorial& t) { return CropsReportOkGate(t); },
         {"next at 26"}},
        {"people OK", 33, [](GameState&, RecordingTutorial& t) { return PeopleOkGate(t); }, {"next at 33"}},
        {"report No",
         53,
         [](GameState&, RecordingTutorial& t) { return FortificationReportNoGate(t); },
         {"arrow MenuTop 1 EndTurnBtn"}},
    };
    for (const Point& point : points) {
        for (int16_t step = 0; step <= 60; ++step) {
            // State and tutorial are rebuilt for every step because a placed order leaves works
            // running, which would turn the next order into Closed.
            GameState state;
            ApplyDifficultyConstants(state.RulesTable, 2);
            state.ConstructionTurns = kNoConstructionTurns;
            // Ample stocks and idle works let the keep order succeed at every step, so the
            // tutorial step alone decides whether a call is recorded.
            state.Gold = state.Wood = state.Stone = 100000;
            RecordingTutorial tutorial(step);
            const bool acted = point.gate(state, tutorial);
            if (step == point.step) {
                EXPECT_EQ(tutorial.Calls, point.calls) << point.name;
            } else {
                EXPECT_TRUE(tutorial.Calls.empty()) << point.name << " at step " << step;
                // Ordering the keep is a normal action that works outside the tutorial too, so its
                // result is true at other steps and is left out of this check.
                if (point.step != 16) {
                    EXPECT_FALSE(acted) << point.name << " at step " << step;
                }
            }
        }
    }

    // The wood-cutter's step needs slots 1 to 3 worked.
    GameState state;
    // Four slots are worked here, but the third is empty, which shows that the gate looks at the
    // particular slots and not at their number.
    state.WoodSlots = {1, 1, 0, 1, 1};
    RecordingTutorial tutorial(30);
    EXPECT_FALSE(WoodCutterOkGate(state, tutorial));
    EXPECT_TRUE(tutorial.Calls.empty());
    // Only the keep's button advances step 15.
    RecordingTutorial atKeep(15);
    EXPECT_FALSE(BuildingSelectedGate(atKeep, 7));
    EXPECT_TRUE(atKeep.Calls.empty());
}

} // namespace
} // namespace thornmere
