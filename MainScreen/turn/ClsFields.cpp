/*
 * Keeps plot uses, worker counts and idle people in step when a plot changes use, and turns the
 * plots into food once a turn. A change works on the plot selected in the game state: the worker
 * step reads the old use from FieldState, and the field step then overwrites it. The yield step
 * stores this turn's pests and factors in the state before it harvests, and all steps report to
 * the map through the view.
 */
#include "turn/ClsFields.h"

#include "core/GameState.h"

namespace thornmere {

namespace {

bool IsPlot(uint8_t plot) {
    return plot >= 1 && plot <= kPlotCount;
}

FieldPicture PictureOfUse(uint8_t use) {
    switch (use) {
    case kPlotCrops:
        return FieldPicture::CropsRes1;
    case kPlotCattle:
        return FieldPicture::CattleRes;
    case kPlotFlooded:
        return FieldPicture::FloodRes;
    case kPlotHired:
        return FieldPicture::HireRes;
    default:
        return FieldPicture::EmptyRes;
    }
}

// The whole part of a / b toward zero; a legend count of 0 while the rules are not filled yet.
int WholeQuotient(int a, int b) {
    return b == 0 ? 0 : a / b;
}

// The sum is made in 64 bits, so it cannot overflow before it is narrowed to the field.
void AddLong(int32_t& field, int64_t delta) {
    field = ToLong(static_cast<double>(int64_t{field} + delta));
}
void AddWorkers(int16_t& field, int delta) {
    field = ToInt16(field + delta);
}
void AddPlots(uint8_t& field, int delta) {
    field = ToByte(field + delta);
}

} // namespace

std::optional<std::array<bool, 4>> SmallFieldButtonsShown(uint8_t season) {
    switch (season) {
    case 1:
        return std::array<bool, 4>{true, true, false, true};
    case 2:
        return std::array<bool, 4>{true, false, true, true};
    case 3:
    case 4:
        return std::array<bool, 4>{true, false, false, true};
    default:
        return std::nullopt;
    }
}

// People go from the old use to the idle pool and from there to the new use. With 20 people per
// crop plot and 15 per pasture, turning crops into a pasture takes 20 from CropWorkers, adds 15 to
// CattleWorkers and leaves IdlePeople 5 higher. FieldState is only read here; SetField writes it.
// An invalid plot or use skips the bookkeeping, but the legend is still shown.
void ClsFields::SetWorkers(GameState& state, FieldPlotsView& view, uint8_t use) {
    const int crops = state.RulesTable.Rule(kCropsProduction).PeoplePerUnit;
    const int cattle = state.RulesTable.Rule(kCattleProduction).PeoplePerUnit;
    if (IsPlot(state.SelectedField) && use <= kPlotHired) {
        const uint8_t old = state.FieldState[state.SelectedField - 1U];
        // A flood leaves a worked plot's people in place; the callers return them first.
        const bool floodsWorkedPlot = use == kPlotFlooded && (old == kPlotCrops || old == kPlotCattle);
        if (old <= kPlotHired && old != use && !floodsWorkedPlot) {
            if (old == kPlotCrops) {
                AddWorkers(state.CropWorkers, -crops);
                AddLong(state.IdlePeople, crops);
            } else if (old == kPlotCattle) {
                AddWorkers(state.CattleWorkers, -cattle);
                AddLong(state.IdlePeople, cattle);
            } else if (old == kPlotHired) {
                AddPlots(state.HiredPlots, -1);
            }
            if (use == kPlotCrops) {
                AddWorkers(state.CropWorkers, crops);
                AddLong(state.IdlePeople, -crops);
            } else if (use == kPlotCattle) {
                AddWorkers(state.CattleWorkers, cattle);
                AddLong(state.IdlePeople, -cattle);
            } else if (use == kPlotHired) {
                AddPlots(state.HiredPlots, 1);
            }
        }
    }
    // The crop and pasture counts come from the workers, not from FieldState: 60 crop workers at
    // 20 per plot show as 3 plots.
    const int cropPlots = WholeQuotient(state.CropWorkers, crops);
    const int pastures = WholeQuotient(state.CattleWorkers, cattle);
    view.ShowPlotLegend(state.HiredPlots, cropPlots, pastures, kPlotCount - cropPlots - pastures);
}

// The picture goes to SelectedFieldImg and the use to SelectedField, so both must name the same
// plot. Worker counts are left alone.
void ClsFields::SetField(GameState& state, FieldPlotsView& view, uint8_t use) {
    if (use > kPlotHired) return;
    PlotPicture = PictureOfUse(use);
    view.ShowPlotPicture(state.SelectedFieldImg, PlotPicture);
    if (IsPlot(state.SelectedField)) state.FieldState[state.SelectedField - 1U] = use;
}

// Workers are released as if the plot became empty, because SetWorkers leaves them in place when
// asked for a flood on a worked plot. As the new use is never passed to SetWorkers, this way suits
// only empty and flooded; crops, cattle or hiring would go uncounted.
void ClsFields::ChangePlot(GameState& state, FieldPlotsView& view, uint8_t plot, uint8_t use) {
    state.SelectedField = plot;
    state.SelectedFieldImg = plot;
    SetWorkers(state, view, kPlotEmpty);
    SetField(state, view, use);
}

// Worked example with science 2, crop output 30 and cattle output 20: birds take (300 + 100) / 100
// = 4 and wolves 10 * 22 / 100 = 2, so the factors are 40 - 4 + 30 = 66 and 10 - 2 + 20 = 28. A
// lost village cuts them to 36 and 15, and a lost windmill then cuts the crops to 7. Each division
// drops its fraction, so the order of the cuts matters.
void ClsFields::CalcFood(GameState& state, FieldPlotsView& view) {
    const int64_t s = state.ScienceLevel;
    const int64_t p = state.RulesTable.Rule(kCropsProduction).Output;
    const int64_t q = state.RulesTable.Rule(kCattleProduction).Output;

    // Birds and wolves take their part of the yield; science keeps them off.
    int64_t birds = 0;
    int64_t wolves = 0;
    if (s <= 1) {
        birds = (20 * p + 100 * s) / 100;
        wolves = 20 * (s + q) / 100;
    } else if (s <= 3) {
        birds = (10 * p + 50 * s) / 100;
        wolves = 10 * (s + q) / 100;
    } else {
        birds = (5 * p + 25 * s) / 100;
    }
    state.Birds = ToByte(static_cast<double>(birds));
    state.Wolves = ToByte(static_cast<double>(wolves));

    int64_t cropFactor = 20 * s - state.Birds + p;
    int64_t cattleFactor = 5 * s - state.Wolves + q;
    // A lost village works the fields worse, and without the windmill most of the grain goes to waste.
    if (state.VillageState[0] != 200) {
        cropFactor = cropFactor * 55 / 100;
        cattleFactor = cattleFactor * 55 / 100;
    }
    if (state.WindmillState[0] != 200) cropFactor = cropFactor * 20 / 100;
    state.CropFactor = ToInt16(static_cast<double>(cropFactor));
    state.CattleFactor = ToInt16(static_cast<double>(cattleFactor));

    // Crops are added only in season 1 and cattle only in season 2, one factor per plot: three
    // crop plots at factor 66 bring 198. Seasons 3 and 4 only change the picture.
    switch (state.Season) {
    case 1:
        PlotPicture = FieldPicture::CropsRes1;
        for (uint8_t plot = 1; plot <= kPlotCount; ++plot) {
            if (state.FieldState[plot - 1U] != kPlotCrops) continue;
            AddLong(state.Crops, state.CropFactor);
            view.ShowPlotPicture(plot, PlotPicture);
        }
        break;
    case 2:
        PlotPicture = FieldPicture::CropsRes2;
        RepaintCropFields(state, view);
        for (uint8_t plot = 1; plot <= kPlotCount; ++plot) {
            if (state.FieldState[plot - 1U] == kPlotCattle) AddLong(state.Cattle, state.CattleFactor);
        }
        break;
    case 3:
        PlotPicture = FieldPicture::CropsRes3;
        RepaintCropFields(state, view);
        break;
    case 4:
        PlotPicture = FieldPicture::CropsRes4;
        RepaintCropFields(state, view);
        break;
    default:
        break;
    }
}

// Paints whatever PlotPicture holds, so the caller sets it first.
void ClsFields::RepaintCropFields(GameState& state, FieldPlotsView& view) {
    for (uint8_t plot = 1; plot <= kPlotCount; ++plot) {
        if (state.FieldState[plot - 1U] == kPlotCrops) view.ShowPlotPicture(plot, PlotPicture);
    }
}

} // namespace thornmere
