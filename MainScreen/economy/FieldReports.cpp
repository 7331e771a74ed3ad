/*
 * Derives a report's figures from the state without changing it; the two kinds share the layout
 * but differ in plot size, base yield and pests.
 */
#include "economy/FieldReports.h"

#include "core/GameState.h"

namespace thornmere {

FieldReport ReportFields(const GameState& state, FieldReportKind kind) {
    FieldReport report;
    const int32_t science = state.ScienceLevel;
    if (kind == FieldReportKind::Crops) {
        report.TitleText = 19;
        report.CaptionText = 20;
        // Only full plots count, as the division drops the remainder: 250 workers work 2 plots, so
        // a factor of 30 gives 60.
        report.Total = static_cast<int32_t>(state.CropWorkers / 100) * state.CropFactor;
        report.Workers = state.CropWorkers;
        // Each science level adds 20 to the rule's output, so level 3 adds 60.
        report.PlotYield = 20 * science + state.RulesTable.Rule(kCropsProduction).Output;
        report.PeoplePerPlot = 100;
        report.Pests = state.Birds;
        report.NetYield = state.CropFactor;
    } else {
        report.TitleText = 17;
        report.CaptionText = 18;
        // A pasture plot takes 45 people, so 89 workers still fill only one.
        report.Total = static_cast<int32_t>(state.CattleWorkers / 45) * state.CattleFactor;
        report.Workers = state.CattleWorkers;
        // The pasture's plot yield starts from a fixed 75 at every difficulty.
        report.PlotYield = 5 * science + 75;
        report.PeoplePerPlot = 45;
        report.Pests = state.Wolves;
        report.NetYield = state.CattleFactor;
    }
    return report;
}

} // namespace thornmere
