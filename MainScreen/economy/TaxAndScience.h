#pragma once
// The tax rate and the research: what the tax dialog shows of a rate and how it steps, and the price of the
// next research with its start and cancel.

#include <cstdint>
#include <string>

namespace thornmere {

struct GameState;

// ---- Tax

inline constexpr uint8_t kTaxStep = 10;
inline constexpr uint8_t kHighestTaxRate = 100;

// What the rate brings and costs per turn: Int(TaxRate x People / 200) gold and Int(TaxRate / 4) happiness.
int32_t TaxGold(const GameState& state);
int16_t TaxHappinessCost(const GameState& state);

// The three value labels of the tax dialog: "30 %", "+150", "- 7".
struct TaxLabels {
    std::string TaxLbl;
    std::string GoldLbl;
    std::string HappinessLbl;
    friend bool operator==(const TaxLabels&, const TaxLabels&) = default;
};
TaxLabels TaxLabelsFor(const GameState& state);

// One step up or down; at 100 or 0 nothing changes. True when the rate changed.
bool RaiseTaxRate(GameState& state);
bool LowerTaxRate(GameState& state);

// ---- Research

inline constexpr uint8_t kNoResearch = 200; // `ResearchTurns` while no research runs

// The price of the next research and the gains the dialog shows with it, for the present `ScienceLevel`;
// the hut (the sixth monument) cuts the price while the player holds it.
struct ResearchOffer {
    int32_t Gold = 0;
    int32_t Ore = 0;
    int32_t People = 0;
    int32_t Crops = 0;
    int32_t Meat = 0;
    uint8_t Turns = 0; // what `ResearchTurns` starts at
    friend bool operator==(const ResearchOffer&, const ResearchOffer&) = default;
};
ResearchOffer ResearchOfferFor(const GameState& state);

[[nodiscard]] bool ResearchRunning(const GameState& state);

enum class ResearchStart : uint8_t {
    AlreadyRunning, // nothing happens (the dialog closes)
    TooExpensive,   // the realm holds less than the price: nothing happens, the dialog stays open
    Started,        // the price taken, the countdown set
};

// Starts a research at the price shown (gold and ore as the dialog's labels hold them).
ResearchStart StartResearch(GameState& state, int32_t shownGold, int32_t shownOre);
// Cancels a running research and refunds the price shown at this moment, which is not always what was paid
// (the hut may have changed hands meanwhile). True when a research was cancelled.
bool CancelResearch(GameState& state, int32_t shownGold, int32_t shownOre);

} // namespace thornmere
