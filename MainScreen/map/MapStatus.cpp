/*
 * Turns the game state into the top bar's captions and gives the bar offsets and pixel size for
 * each screen mode. RefreshStatusBar touches no widgets: it returns the texts and clear flags for
 * its caller to apply, but also writes clamped stocks back into the state. The two layout
 * functions are pure lookups on the same resolution number.
 */
#include "map/MapStatus.h"

#include "core/GameState.h"

#include <algorithm>

namespace thornmere {

namespace {

// The people one crop plot and one pasture take.
constexpr int kCropWorkersPerPlot = 100;
constexpr int kCattleWorkersPerPasture = 45;

std::string Number(int64_t value) {
    return std::to_string(value);
}

} // namespace

StatusBarRefresh RefreshStatusBar(GameState& state) {
    StatusBarRefresh out;
    const int cropPlots = state.CropWorkers / kCropWorkersPerPlot; // whole plots, toward zero
    const int pastures = state.CattleWorkers / kCattleWorkersPerPasture;
    // The order must match MapLabel, whose values index the captions below. With 250 crop workers
    // and 90 cattle workers, the last three are 10 - 2 - 2 = 6, 2 and 2.
    const int64_t values[kStatusBarLabelCount] = {state.Gold,    state.Wood,       state.Stone,
                                                  state.Ore,     state.Crops,      state.Cattle,
                                                  state.People,  state.Happiness,  state.Health,
                                                  state.TaxRate, state.HiredPlots, 10 - cropPlots - pastures,
                                                  pastures,      cropPlots};
    for (int i = 0; i < kStatusBarLabelCount; ++i) out.Captions[static_cast<size_t>(i)] = Number(values[i]);
    out.Captions[static_cast<size_t>(MapLabel::TaxLbl)] += " %";

    // Only the nine stocks are checked on the label, and only for values not above 0.
    for (int i = 0; i <= static_cast<int>(MapLabel::HealthLbl); ++i)
        if (values[i] <= 0) out.Captions[static_cast<size_t>(i)] = "0";

    for (int32_t* stock :
         {&state.Wood, &state.Stone, &state.Ore, &state.People, &state.Crops, &state.Cattle, &state.Gold})
        *stock = std::max<int32_t>(*stock, 0);
    for (int16_t* share : {&state.Happiness, &state.Health}) *share = std::clamp<int16_t>(*share, 0, 100);

    // Index 2 gives entry 74 and index 10 gives 82; above 10 nothing is set, so both labels keep
    // their captions.
    if (state.ConstructionIndex == 0) {
        out.ClearBuild = true;
    } else if (state.ConstructionIndex <= 10) {
        out.BuildName = state.ConstructionIndex == 1
                            ? TableText{4, 11}
                            : TableText{4, static_cast<int16_t>(72 + state.ConstructionIndex)};
        out.TurnsLeft = Number(state.ConstructionTurns);
    }
    out.ClearBlacksmith = state.WeaponOrder == 0;
    return out;
}

// Offsets are the whole or half difference from 1280x960: for 800x600, 480 and 240 across, 360
// down.
LayoutOffsets LayoutOffsetsFor(int resolution) {
    switch (resolution) {
    case 0:
        return {-240, -480, -360, 240, 480, 480, -360, -240};
    case 1:
        return {-128, -256, -192, 128, 256, 256, -192, -128};
    case 3:
        return {0, 0, 64, 0, 0, 0, 64, 0};
    default:
        return {};
    }
}

ScreenSize ScreenSizeFor(int resolution) {
    switch (resolution) {
    case 0:
        return {800, 600};
    case 1:
        return {1024, 768};
    case 3:
        return {1280, 1024};
    default:
        return {1280, 960};
    }
}

} // namespace thornmere
