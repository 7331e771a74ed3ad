/*
 * Handles mouse events on the farm plots and on the small buttons that change a plot's use. A
 * right press stores the plot in the state and opens the menu beside it; a later press on a menu
 * button acts on that stored plot through PlotModel, not on a plot passed in. A left release only
 * reads the plot's use and opens the matching report. Plots are numbered from 1 while FieldState
 * is indexed from 0, hence the subtraction at each access.
 */
#include "map/FieldPlots.h"

#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "turn/ClsFields.h"

#include <array>

namespace thornmere {

namespace {

constexpr uint8_t kCampaign1 = 4;
constexpr int16_t kTooFewIdleText = 20;

// Guards the FieldState accesses: plot 0 would otherwise wrap around in the unsigned subtraction
// and read far outside the array.
bool IsPlot(uint8_t plot) {
    return plot >= 1 && plot <= kPlotCount;
}

// The plots of the map that can flood offer nothing while flooded; the others let a flooded plot be
// cleared or used.
bool ClosedWhileFlooded(uint8_t plot) {
    return plot == 1 || plot == 3 || plot == 4 || plot == 7 || plot == 9;
}

} // namespace

void ClsFieldsPlots::SetWorkers(uint8_t use) {
    fields_.SetWorkers(state_, view_, use);
}

void ClsFieldsPlots::SetField(uint8_t use) {
    fields_.SetField(state_, view_, use);
}

// Positions come first and visibility second, so the placing runs for hiding as well.
// SelectedFieldImg must already name the plot; with a number that is no plot the buttons keep
// their old places, but their visibility still changes.
void ShowSmallFieldsBtns(const GameState& state, MapSitesView& view, Bool16 show) {
    if (IsPlot(state.SelectedFieldImg)) {
        const MapRect plot = view.ObjectRect(Map(MapControl::FieldImg, state.SelectedFieldImg));
        // For a plot at left 200, top 150 this is 170. Field1Pic then goes to 170, 120, Field2Pic
        // and Field3Pic share 220, 120, Field4Pic goes to 192, 90 and the frame to 198, 148.
        const auto left = static_cast<int16_t>(plot.left - 30);
        view.MoveSmallButton(SmallButton::Field1Pic, left, static_cast<int16_t>(plot.top - 30));
        view.MoveSmallButton(SmallButton::Field2Pic, static_cast<int16_t>(left + 50),
                             static_cast<int16_t>(plot.top - 30));
        view.MoveSmallButton(SmallButton::Field3Pic, static_cast<int16_t>(left + 50),
                             static_cast<int16_t>(plot.top - 30));
        view.MoveSmallButton(SmallButton::Field4Pic, static_cast<int16_t>(left + 22),
                             static_cast<int16_t>(plot.top - 60));
        view.MoveSmallButton(SmallButton::CropsShadow, static_cast<int16_t>(plot.left - 2),
                             static_cast<int16_t>(plot.top - 2));
        view.SetSmallButtonVisible(SmallButton::CropsShadow, true);
    }
    if (!show.isSet()) {
        // Goes through the whole enum, not just the four field buttons, so a newly added small
        // button is hidden here too.
        for (int b = 0; b < kSmallButtonCount; ++b)
            view.SetSmallButtonVisible(static_cast<SmallButton>(b), false);
        return;
    }
    const std::optional<std::array<bool, 4>> shown = SmallFieldButtonsShown(state.Season);
    // With no button set for the season, the visibility stays as it was.
    if (!shown) return;
    // The array position is used as the SmallButton value, so the first four enumerators must stay
    // in the order of the season's flags.
    for (size_t b = 0; b < shown->size(); ++b)
        view.SetSmallButtonVisible(static_cast<SmallButton>(b), (*shown)[b]);
}

void FieldImg_MouseDown(GameState& state, MapSitesView& view, TutorialHooks& tutorial, uint8_t plot,
                        int button) {
    // The range test has to come before FieldState is read below.
    if (button != kRightButton || !IsPlot(plot)) return;
    if (ClosedWhileFlooded(plot) && state.FieldState[plot - 1U] == kPlotFlooded) return;
    view.PlayChannelSound(kEnvChanel04, "rollover01.wav");
    // Both selections are stored before the menu is drawn, because ShowSmallFieldsBtns places the
    // buttons from SelectedFieldImg.
    state.SelectedFieldImg = plot;
    state.SelectedField = plot;
    // Hiding first removes what another menu left open; the second call switches on only the field
    // buttons and would not clear the rest.
    ShowSmallFieldsBtns(state, view, Bool16::False());
    ShowSmallFieldsBtns(state, view, Bool16::True());
    if (plot == 1) tutorial.AdvanceAndShowAt(23);
    if (plot == 4) tutorial.AdvanceAt(45);
}

void FieldImg_MouseUp(GameState& state, MapSitesView& view, TutorialHooks& tutorial, uint8_t plot,
                      int button) {
    if (button != kLeftButton || !IsPlot(plot)) return;
    if (plot == 1) tutorial.AdvanceAt(25);
    // Plots in other uses, such as empty or hired out, get no sound and no dialog.
    const uint8_t use = state.FieldState[plot - 1U];
    if (use == kPlotCrops) {
        view.PlayChannelSound(kEnvChanel04, "crops01.wav");
        view.ShowDialog(DialogType::CropsFrm);
    } else if (use == kPlotCattle) {
        view.PlayChannelSound(kEnvChanel04, "cattle01.wav");
        view.ShowDialog(DialogType::CattleFrm);
    }
}

void FieldPic_MouseDown(GameState& state, MapSitesView& view, PlotModel& plots, TutorialHooks& tutorial,
                        uint8_t button) {
    struct Action {
        std::string_view sound;
        uint8_t use;
        int needRule; // the production rule whose people the use takes, or -1
    };
    // One row for each button, in button order: button 2 reads row 1, the crops. Rows with -1 skip
    // the test for idle people.
    static constexpr Action kActions[] = {{"plain01.wav", kPlotEmpty, -1},
                                          {"crops01.wav", kPlotCrops, kCropsProduction},
                                          {"cattle01.wav", kPlotCattle, kCattleProduction},
                                          {"tax01.wav", kPlotHired, -1}};
    if (button < 1 || button > 4) return;
    const Action& action = kActions[button - 1U];
    if (button == 1) view.ClearHelperText();
    // Played before the people are counted, so a refused press is heard too.
    view.PlayChannelSound(kEnvChanel01, action.sound);
    bool done = true;
    // Exactly enough people will do: if a unit takes 30, then 30 idle people pass and 29 are
    // refused.
    if (action.needRule >= 0 &&
        state.IdlePeople <
            state.RulesTable.Rule(static_cast<ProductionKind>(action.needRule)).PeoplePerUnit) {
        view.ShowHelperText({kCampaign1, kTooFewIdleText});
        done = false;
    }
    if (done) {
        plots.SetWorkers(action.use);
        plots.SetField(action.use);
        ShowSmallFieldsBtns(state, view, Bool16::False());
    }
    // The tutorial's steps here run whether or not the plot changed.
    if (button == 2 && tutorial.AtStep(27)) {
        // The arrow moves to plot 3 even when the sowing was refused or done on another plot; the
        // step itself advances only once plot 3, at index 2, holds crops.
        tutorial.PointTutorialArrow("MapSurface", 2, "FieldImg3");
        if (state.FieldState[2] == kPlotCrops) tutorial.AdvanceAndShowAt(27);
    }
    if (button == 3) {
        tutorial.AdvanceAt(44);
        // Index 0 is plot 1, so cattle on another plot do not pass this step.
        if (state.FieldState[0] == kPlotCattle) tutorial.AdvanceAt(45);
    }
}

} // namespace thornmere
