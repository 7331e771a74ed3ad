// The farm plots on the map: the plot menu per season and its places, flooded plots, the four actions
// against a recording plot model (order, refusals) and against the real field plots, the reports, and the
// tutorial's gates.

#include "map/FieldPlots.h"
#include "core/GameState.h"
#include "support/RecordingMap.h"
#include "support/RecordingSitesView.h"
#include "turn/ClsFields.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::RecordingSitesView;
using test::RecordingTutorial;

// Writes down the model calls as text in the order they arrive, so a test can compare the whole
// sequence at once. It holds no GameState: with this model, people and field states do not move,
// whatever button is pressed.
class RecordingPlots final : public PlotModel {
  public:
    std::vector<std::string> Calls;
    void SetWorkers(uint8_t use) override { Calls.push_back("SetWorkers " + std::to_string(use)); }
    void SetField(uint8_t use) override { Calls.push_back("SetField " + std::to_string(use)); }
};

// Swallows the picture and legend updates that ClsFieldsPlots needs a receiver for. The tests
// using it look at GameState and the tutorial calls, not at the drawing.
class NoPlotPictures final : public FieldPlotsView {
  public:
    void ShowPlotPicture(uint8_t, FieldPicture) override {}
    void ShowPlotLegend(int, int, int, int) override {}
};

// Common start: season 1 with 1000 idle people, more than enough for one plot of crops or cattle.
// Tests that go through rows build a fresh one per row, so selection, sounds and button states do
// not carry over.
struct Fixture {
    Fixture() {
        // People needed per plot: 100 for crops and 45 for cattle. The refusal rows and the head
        // counts further down are worked out from these two numbers.
        state.RulesTable.ProductionRules[kCropsProduction].PeoplePerUnit = 100;
        state.RulesTable.ProductionRules[kCattleProduction].PeoplePerUnit = 45;
        state.Season = 1;
        state.IdlePeople = 1000;
        // Gives the ten plot images known places, so menu positions can be checked as plain
        // numbers. Plot n has its left edge at 100 * n and its top at 300, with a size of 60 by
        // 40; plot 3 therefore starts at (300, 300).
        for (uint8_t plot = 1; plot <= 10; ++plot)
            view.places[MapObjectName(Map(MapControl::FieldImg, plot))] =
                MapRect{static_cast<int16_t>(100 * plot), 300, 60, 40};
    }
    GameState state;
    RecordingSitesView view;
    RecordingTutorial tutorial;
    RecordingPlots plots;
};

using Shown = std::array<bool, kSmallButtonCount>;

TEST(FieldPlots, MenuOffersTheUsesOfTheSeasonAroundThePlot) {
    struct Row {
        uint8_t season;
        Shown shown; // Field1Pic..Field4Pic, CropsShadow, Village1Pic, Village2Pic
    };
    // Field1Pic, Field4Pic and CropsShadow appear in all four seasons. Field2Pic belongs to season
    // 1 and Field3Pic to season 2, so seasons 3 and 4 offer neither of them.
    const Row rows[] = {{1, {true, true, false, true, true, false, false}},
                        {2, {true, false, true, true, true, false, false}},
                        {3, {true, false, false, true, true, false, false}},
                        {4, {true, false, false, true, true, false, false}}};
    for (const Row& row : rows) {
        Fixture f;
        f.state.Season = row.season;
        // Switched on before the press, so the false at the end of the expected row proves that
        // opening the plot menu closes the village one.
        f.view.Buttons[static_cast<size_t>(SmallButton::Village2Pic)].visible = true; // a village menu open
        FieldImg_MouseDown(f.state, f.view, f.tutorial, 6, kRightButton);
        EXPECT_EQ(f.view.Shown(), row.shown) << "season " << int(row.season);
        EXPECT_EQ(f.state.SelectedField, 6);
        EXPECT_EQ(f.state.SelectedFieldImg, 6);
        EXPECT_EQ(f.view.Sounds, std::vector<std::string>{"4:rollover01.wav"});
    }
    // The places follow from the plot's corner at (300, 300): Field1Pic sits 30 left and 30 up, at
    // (270, 270). Field2Pic and Field3Pic share (320, 270), which works because no season shows
    // both. Field3Pic is hidden in season 1 but is still expected to be placed.
    Fixture f;
    FieldImg_MouseDown(f.state, f.view, f.tutorial, 3, kRightButton); // plot 3 at (300, 300)
    const auto at = [&](SmallButton b) {
        return std::pair<int, int>(f.view.Button(b).left, f.view.Button(b).top);
    };
    EXPECT_EQ(at(SmallButton::Field1Pic), std::pair(270, 270));
    EXPECT_EQ(at(SmallButton::Field2Pic), std::pair(320, 270));
    EXPECT_EQ(at(SmallButton::Field3Pic), std::pair(320, 270));
    EXPECT_EQ(at(SmallButton::Field4Pic), std::pair(292, 240));
    EXPECT_EQ(at(SmallButton::CropsShadow), std::pair(298, 298));
}

TEST(FieldPlots, FloodedPlotsThatCanFloodOpenNothing) {
    for (uint8_t plot = 1; plot <= 10; ++plot) {
        Fixture f;
        // Plots count from 1 and FieldState from 0, so plot 5 is element 4.
        f.state.FieldState[plot - 1U] = kPlotFlooded;
        FieldImg_MouseDown(f.state, f.view, f.tutorial, plot, kRightButton);
        // These five plots stay shut while flooded; the other five open their menu even in that
        // state. A press that opens nothing must also leave SelectedField at 0, so that no later
        // action finds a plot chosen.
        const bool closed = plot == 1 || plot == 3 || plot == 4 || plot == 7 || plot == 9;
        EXPECT_EQ(f.view.Button(SmallButton::Field1Pic).visible, !closed) << int(plot);
        EXPECT_EQ(f.state.SelectedField, closed ? 0 : plot);
    }
    Fixture f;
    FieldImg_MouseDown(f.state, f.view, f.tutorial, 2, kLeftButton);
    EXPECT_FALSE(f.view.Button(SmallButton::Field1Pic).visible) << "only the right button opens the menu";
}

// Runs the four buttons around their limits with the recording model. A refusal must reach the
// model with no call at all, not with SetWorkers alone, since an empty list is compared.
TEST(FieldPlots, ActionsCallTheModelInOrderAndRefuseWithoutIdlePeople) {
    struct Row {
        uint8_t button;
        int32_t idle;
        std::vector<std::string> calls; // empty: refused
        const char* sound;
    };
    // The need is inclusive: 100 idle people are enough for crops and 99 are not, just as 45 and
    // 44 for cattle. Buttons 1 and 4 go through with nobody idle. The model receives the button
    // number as the use, except that button 1 sends 0. The sound is the same whether the action is
    // done or refused.
    const Row rows[] = {
        {1, 0, {"SetWorkers 0", "SetField 0"}, "1:plain01.wav"},
        {2, 100, {"SetWorkers 1", "SetField 1"}, "1:crops01.wav"}, // exactly the need
        {2, 99, {}, "1:crops01.wav"},
        {3, 45, {"SetWorkers 2", "SetField 2"}, "1:cattle01.wav"},
        {3, 44, {}, "1:cattle01.wav"},
        {4, 0, {"SetWorkers 4", "SetField 4"}, "1:tax01.wav"},
    };
    for (const Row& row : rows) {
        Fixture f;
        f.state.Season = 2;
        f.state.IdlePeople = row.idle;
        FieldImg_MouseDown(f.state, f.view, f.tutorial, 5, kRightButton);
        // Drops the sound of opening the menu, so the comparison below sees just the action's own.
        f.view.Sounds.clear();
        // A leftover hint that differs from both expected results, so the refusal text and the
        // emptied line can each be told from a line nobody touched.
        f.view.Helper = {4, 90};
        FieldPic_MouseDown(f.state, f.view, f.plots, f.tutorial, row.button);
        const std::string what = "button " + std::to_string(row.button) + " idle " + std::to_string(row.idle);
        EXPECT_EQ(f.plots.Calls, row.calls) << what;
        EXPECT_EQ(f.view.Sounds, std::vector<std::string>{row.sound}) << what;
        const bool refused = row.calls.empty();
        EXPECT_EQ(f.view.Button(SmallButton::Field1Pic).visible, refused)
            << what << ": the menu stays if refused";
        if (refused) {
            EXPECT_EQ(f.view.Helper, (TableText{4, 20})) << what;
        }
        if (row.button == 1) {
            EXPECT_TRUE(f.view.Helper.Empty()) << "clearing empties the hint line";
        }
    }
}

// Follows one plot through crops, hiring out and clearing, with the idle count going 1000, 900,
// 1000. The steps build on each other, so their order matters.
TEST(FieldPlots, RealPlotsMovePeopleAndHiredPlots) {
    Fixture f;
    ClsFields fields;
    NoPlotPictures pictures;
    // Works on the same state that is passed to the handlers, so what the model changes shows up
    // in the counts checked below.
    ClsFieldsPlots plots(fields, f.state, pictures);
    f.state.Season = 1;
    // FieldPic_MouseDown is given a button but no plot, so a press on the plot has to come first
    // and select it. That is why the pair is repeated before each action.
    FieldImg_MouseDown(f.state, f.view, f.tutorial, 2, kRightButton);
    FieldPic_MouseDown(f.state, f.view, plots, f.tutorial, 2); // crops
    EXPECT_EQ(f.state.IdlePeople, 900);
    EXPECT_EQ(f.state.CropWorkers, 100);
    FieldImg_MouseDown(f.state, f.view, f.tutorial, 2, kRightButton);
    FieldPic_MouseDown(f.state, f.view, plots, f.tutorial, 4); // hire the crop plot out
    EXPECT_EQ(f.state.IdlePeople, 1000);
    EXPECT_EQ(f.state.CropWorkers, 0);
    EXPECT_EQ(f.state.HiredPlots, 1);
    FieldImg_MouseDown(f.state, f.view, f.tutorial, 2, kRightButton);
    FieldPic_MouseDown(f.state, f.view, plots, f.tutorial, 1);
    EXPECT_EQ(f.state.HiredPlots, 0);
    EXPECT_EQ(f.state.FieldState[1], kPlotEmpty);
    // A flooded plot that may be used: clearing moves nobody, sowing takes the crop people.
    f.state.FieldState[4] = kPlotFlooded;
    // Plot 5 is not among the plots that stay shut when flooded, so its menu opens and both
    // actions can be tried on it.
    FieldImg_MouseDown(f.state, f.view, f.tutorial, 5, kRightButton);
    FieldPic_MouseDown(f.state, f.view, plots, f.tutorial, 1);
    EXPECT_EQ(f.state.IdlePeople, 1000);
    FieldImg_MouseDown(f.state, f.view, f.tutorial, 5, kRightButton);
    FieldPic_MouseDown(f.state, f.view, plots, f.tutorial, 2);
    EXPECT_EQ(f.state.IdlePeople, 900);
}

// Both buttons are released over the same plot in one fixture. A single dialog and a single sound
// in the expected lists therefore also prove that one of the two clicks did nothing.
TEST(FieldPlots, LeftClickOpensTheReportOfAWorkedPlot) {
    struct Row {
        uint8_t use;
        std::vector<std::string> dialogs;
        std::vector<std::string> sounds;
    };
    const Row rows[] = {{kPlotCrops, {"CropsFrm"}, {"4:crops01.wav"}},
                        {kPlotCattle, {"CattleFrm"}, {"4:cattle01.wav"}},
                        {kPlotEmpty, {}, {}},
                        {kPlotFlooded, {}, {}},
                        {kPlotHired, {}, {}}};
    for (const Row& row : rows) {
        Fixture f;
        // Element 7 is plot 8, the plot clicked below.
        f.state.FieldState[7] = row.use;
        FieldImg_MouseUp(f.state, f.view, f.tutorial, 8, kLeftButton);
        FieldImg_MouseUp(f.state, f.view, f.tutorial, 8, kRightButton);
        EXPECT_EQ(f.view.Dialogs, row.dialogs) << int(row.use);
        EXPECT_EQ(f.view.Sounds, row.sounds) << int(row.use);
    }
}

TEST(FieldPlots, TutorialGatesActAtTheirStepsOnly) {
    Fixture f;
    // The gate at step 23 belongs to plot 1. Pressing plot 2 first in the same fixture shows that
    // the step alone does not trigger it.
    f.tutorial.Step = 23;
    FieldImg_MouseDown(f.state, f.view, f.tutorial, 2, kRightButton);
    EXPECT_TRUE(f.tutorial.Calls.empty()) << "plot 2 has no gate";
    FieldImg_MouseDown(f.state, f.view, f.tutorial, 1, kRightButton);
    EXPECT_EQ(f.tutorial.Calls, (std::vector<std::string>{"next at 23", "show next"}));

    Fixture cattle;
    cattle.state.Season = 2;
    // The test sets step 44 alone, yet the second expected entry reads 45: moving on also advances
    // the recorder's step, which lets the next gate match.
    cattle.tutorial.Step = 44;
    FieldImg_MouseDown(cattle.state, cattle.view, cattle.tutorial, 1, kRightButton);
    ClsFields fields;
    NoPlotPictures pictures;
    // The real plots are used here, so the cattle action changes the field state, which the
    // recording model would not do.
    ClsFieldsPlots plots(fields, cattle.state, pictures);
    FieldPic_MouseDown(cattle.state, cattle.view, plots, cattle.tutorial, 3);
    EXPECT_EQ(cattle.tutorial.Calls, (std::vector<std::string>{"next at 44", "next at 45"}))
        << "cattle on plot 1 passes both steps in one press";

    Fixture crops;
    crops.tutorial.Step = 27;
    // Crops need 100 people, so the action is refused. The tutorial call must not depend on its
    // success, and the two presses together may record just this one.
    crops.state.IdlePeople = 0; // refused, yet the arrow moves
    FieldImg_MouseDown(crops.state, crops.view, crops.tutorial, 3, kRightButton);
    FieldPic_MouseDown(crops.state, crops.view, crops.plots, crops.tutorial, 2);
    EXPECT_EQ(crops.tutorial.Calls, (std::vector<std::string>{"arrow MapSurface 2 FieldImg3"}));
}

} // namespace
} // namespace thornmere
