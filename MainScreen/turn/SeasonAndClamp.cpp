/*
 * Applies the new season to happiness, health and the river plots, then brings the realm's values
 * back into range at the end of the turn. Clamping comes first, so the shortage labels and the
 * release of workers judge the corrected figures. Workers go last, since their number is measured
 * against the clamped people. Plot changes go through ClsFields and site changes through
 * ToggleWorkSlot, and the release relies on both to keep the worker counts current.
 */
#include "turn/SeasonAndClamp.h"

#include "turn/TurnMath.h"

#include <array>
#include <span>

namespace thornmere {

using namespace turn;

namespace {

// The plots the river can flood; on difficulty 2 only the first three of them flood.
constexpr std::array<uint8_t, 5> kFloodPlots = {1, 3, 4, 7, 9};

void AddHappinessAndHealth(GameState& state, int delta) {
    Add(state.Happiness, delta);
    Add(state.Health, delta);
}

void FloodPlots(GameState& state, TurnHost& host) {
    if (state.Difficulty != 2 && state.Difficulty != 3) return;
    state.Random.Randomize();
    const auto draw = ClampTo<uint8_t>(state.Random.Draw(100, 50));
    const bool hard = state.Difficulty == 3;
    // The harder difficulty floods more easily: a draw of 120 floods on 3 but not on 2.
    if (draw < (hard ? 110 : 130)) return;
    ClsFields plots;
    for (const uint8_t plot : std::span(kFloodPlots).first(hard ? 5 : 3)) {
        // Plots are numbered from 1 and FieldState from 0. Empty plots stay empty, yet the log
        // line below is written even when no plot was changed.
        if (state.FieldState[plot - 1U] != kPlotEmpty) plots.ChangePlot(state, host, plot, kPlotFlooded);
    }
    Log(state, host, 1, 67);
}

void ClampAttribute(int16_t& value) {
    value = std::clamp<int16_t>(value, 0, 100);
}
void ClampStock(int32_t& value) {
    value = std::max<int32_t>(value, 0);
}

// Colours a top-bar value red at or below its limit and reports it.
void ReportShortage(GameState& state, TurnHost& host, MapLabel label, int32_t value, int32_t limit,
                    int16_t text) {
    // The limit itself counts as short: 300 people show red, 301 black. Black is set again each
    // time, so a recovered value loses its red.
    const bool low = value <= limit;
    host.SetLabelColour(label, low ? kLabelRed : kLabelBlack);
    if (low) Log(state, host, 1, text);
}

void ReleaseWorkers(GameState& state, TurnHost& host) {
    for (const WorkSite site : {WorkSite::Wood, WorkSite::Stone, WorkSite::Ore}) {
        for (int slot = kWorkSlotCount; slot >= 1; --slot) {
            // Counted anew before every release, so no more is freed than needed; once the people
            // suffice, the remaining rounds only pass through. Sites give way before plots, wood
            // first and ore last, each from its highest slot down.
            if (CountWorkers(state) <= state.People) continue;
            // Only a slot at 1 is toggled, because toggling an idle one would not free anybody.
            if (SiteFields(state, site).Slots[static_cast<std::size_t>(slot - 1)] != 1) continue;
            ToggleWorkSlot(state, site, slot);
            host.RefreshWorkSite(site);
            if (state.SoundAvailable.isTrue()) host.PlayClickSound();
        }
    }
    ClsFields plots;
    for (uint8_t plot = 1; plot <= kPlotCount; ++plot) {
        if (CountWorkers(state) <= state.People) continue;
        const uint8_t use = state.FieldState[plot - 1U];
        // Plots in any other use are left as they are.
        if (use == kPlotCrops || use == kPlotCattle || use == kPlotFlooded) {
            plots.ChangePlot(state, host, plot, kPlotEmpty);
        }
    }
}

} // namespace

int16_t CountWorkers(const GameState& state) {
    return Wrap16(int64_t{state.WoodWorkers} + state.StoneWorkers + state.OreWorkers + state.CropWorkers +
                  state.CattleWorkers);
}

void ApplySeasonEffects(GameState& state, TurnHost& host) {
    // Over a full year the four changes cancel out: 4 - 2 - 4 + 2 is 0, apart from clamping.
    // Another season value changes nothing.
    switch (state.Season) {
    case 1: {
        AddHappinessAndHealth(state, 4);
        // The floods of spring have dried by autumn.
        ClsFields plots;
        // All five river plots are checked whatever the difficulty, and those not flooded keep
        // their use.
        for (const uint8_t plot : kFloodPlots) {
            if (state.FieldState[plot - 1U] == kPlotFlooded) plots.ChangePlot(state, host, plot, kPlotEmpty);
        }
        break;
    }
    case 2:
        AddHappinessAndHealth(state, -2);
        break;
    case 3:
        AddHappinessAndHealth(state, -4);
        FloodPlots(state, host);
        break;
    case 4:
        AddHappinessAndHealth(state, 2);
        break;
    default:
        break;
    }
}

void ClampAndReport(GameState& state, TurnHost& host) {
    ClampAttribute(state.Leadership);
    ClampAttribute(state.Nobility);
    ClampAttribute(state.Diplomacy);
    ClampAttribute(state.Religion);
    // Unlike the attributes, morale may be negative, so its range runs both ways from 0.
    state.Morale = std::clamp(state.Morale, -100.0F, 100.0F);
    ClampStock(state.Wood);
    ClampStock(state.Stone);
    ClampStock(state.Ore);
    ClampStock(state.People);
    ClampAttribute(state.Happiness);
    ClampAttribute(state.Health);
    ClampStock(state.Crops);
    ClampStock(state.Cattle);
    ClampStock(state.Gold);

    // Crops and cattle share text 77, so a turn short of both logs it twice.
    ReportShortage(state, host, MapLabel::CropsLbl, state.Crops, 1000, 77);
    ReportShortage(state, host, MapLabel::CattleLbl, state.Cattle, 300, 77);
    ReportShortage(state, host, MapLabel::PeopleLbl, state.People, 300, 80);
    ReportShortage(state, host, MapLabel::HappinessLbl, state.Happiness, 30, 78);
    ReportShortage(state, host, MapLabel::HealthLbl, state.Health, 30, 79);

    ReleaseWorkers(state, host);
}

} // namespace thornmere
