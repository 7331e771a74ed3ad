/*
 * Works out the tax and research figures that the dialogs show and applies the player's choices to
 * the game state. Starting and cancelling a research use the shown price handed in by the caller,
 * while the countdown comes from a fresh offer. ResearchTurns alone tells whether a research is
 * running.
 */
#include "economy/TaxAndScience.h"

#include "core/GameState.h"
#include "turn/TurnMath.h"

namespace thornmere {

namespace {
constexpr uint8_t kPlayer = 1;
} // namespace

int32_t TaxGold(const GameState& state) {
    // The product is formed in 64 bits so that a large population cannot overflow it; rate 30 with
    // 1000 people gives 30000 / 200 = 150.
    return static_cast<int32_t>(turn::FloorDiv(int64_t{state.TaxRate} * state.People, 200));
}

int16_t TaxHappinessCost(const GameState& state) {
    return static_cast<int16_t>(state.TaxRate / 4);
}

TaxLabels TaxLabelsFor(const GameState& state) {
    return TaxLabels{
        .TaxLbl = std::to_string(state.TaxRate) + " %",
        .GoldLbl = "+" + std::to_string(TaxGold(state)),
        .HappinessLbl = "- " + std::to_string(TaxHappinessCost(state)),
    };
}

bool RaiseTaxRate(GameState& state) {
    if (state.TaxRate >= kHighestTaxRate) return false;
    state.TaxRate = static_cast<uint8_t>(state.TaxRate + kTaxStep);
    return true;
}

bool LowerTaxRate(GameState& state) {
    if (state.TaxRate == 0) return false;
    // A rate off the steps (from an edited save) still ends at 0, never below.
    state.TaxRate = state.TaxRate >= kTaxStep ? static_cast<uint8_t>(state.TaxRate - kTaxStep) : uint8_t{0};
    return true;
}

ResearchOffer ResearchOfferFor(const GameState& state) {
    const int32_t level = state.ScienceLevel;
    ResearchOffer offer{
        .Gold = 300 * level,
        .Ore = 70 * level,
        .People = 75 * level,
        .Crops = 250 * level,
        .Meat = 13 * level,
        .Turns = static_cast<uint8_t>(level / 3),
    };
    // At level 3 the hut brings 900 gold down to 900 - 180 = 720, and 210 ore down to 210 - 73 =
    // 137, the cut of 73.5 losing its fraction.
    if (state.MonumentOwner[monument::Hut] == kPlayer) {
        // The cuts are whole gold and ore, toward zero.
        offer.Gold -= 6000 * level / 100;
        offer.Ore -= 2450 * level / 100;
    }
    return offer;
}

bool ResearchRunning(const GameState& state) {
    return state.ResearchTurns != kNoResearch;
}

ResearchStart StartResearch(GameState& state, int32_t shownGold, int32_t shownOre) {
    if (ResearchRunning(state)) return ResearchStart::AlreadyRunning;
    if (shownGold > state.Gold || shownOre > state.Ore) return ResearchStart::TooExpensive;
    // Levels 1 and 2 give 0 turns, which still counts as running, because only kNoResearch means
    // none.
    state.ResearchTurns = ResearchOfferFor(state).Turns;
    turn::Add(state.Gold, -int64_t{shownGold});
    turn::Add(state.Ore, -int64_t{shownOre});
    return ResearchStart::Started;
}

bool CancelResearch(GameState& state, int32_t shownGold, int32_t shownOre) {
    if (!ResearchRunning(state)) return false;
    state.ResearchTurns = kNoResearch;
    turn::Add(state.Gold, shownGold);
    turn::Add(state.Ore, shownOre);
    return true;
}

} // namespace thornmere
