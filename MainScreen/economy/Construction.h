#pragma once
// The one construction site of the home realm: the building catalogue as the catalogue dialog presents it,
// selecting a building, ordering it (the whole cost is paid at once) and cancelling it (the whole cost comes
// back, however many turns have passed). The end of turn counts the construction down and finishes it.

#include "economy/EconomyView.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace thornmere {

struct GameState;
class TutorialHooks;

inline constexpr uint8_t kNoConstructionTurns = 200; // ConstructionTurns while nothing is built
inline constexpr int kCatalogueSize = 10;
inline constexpr int kFirstFortification = 6; // keep; then bailey, fort, stronghold, castle

// One building of the catalogue: its button on the dialog, its description (table 1) and name (table 4).
struct CatalogueEntry {
    std::string_view Button;
    int16_t DescriptionText = 0;
    int16_t NameText = 0;
};

// Catalogue numbers 1..10 at elements 0..9.
extern const std::array<CatalogueEntry, kCatalogueSize> kBuildingCatalogue;
[[nodiscard]] const CatalogueEntry& CatalogueBuilding(int number);

// Texts of table 4 the dialog shows.
inline constexpr int16_t kNothingUnderConstructionText = 136;
inline constexpr int16_t kUnderConstructionHintText = 30;
inline constexpr int16_t kNotEnoughResourcesText = 17;
inline constexpr int16_t kNoBuildingChosenText = 22;

[[nodiscard]] bool ConstructionUnderWay(const GameState& state);

// A building button's state after the dialog's activation: a built building carries a check mark; a built
// service building's button is disabled, and so is every fortification level up to the highest one built.
struct CatalogueButton {
    bool Enabled = true;
    bool Checked = false;
};
[[nodiscard]] std::array<CatalogueButton, kCatalogueSize> CatalogueButtons(const GameState& state);

// What a building button's click shows: nothing while a construction is under way (false).
struct BuildingSelection {
    int16_t DescriptionText = 0; // table 1
    int16_t NameText = 0;        // table 4
    int16_t GoldCost = 0;
    int16_t WoodCost = 0;
    int16_t StoneCost = 0;
    int16_t BuildTurns = 0;
};
[[nodiscard]] bool SelectBuilding(const GameState& state, int number, BuildingSelection& selection);

enum class OrderResult : uint8_t {
    Closed,              // a construction was already under way: the dialog just closes
    NoSelection,         // text 22 in the hint, the dialog stays open
    Refused,             // not enough of gold, wood or stone: text 17, nothing paid, the dialog stays open
    PlacedService,       // paid and started; the dialog closes
    PlacedFortification, // paid and started, the castle site shows the works and comes into view
};

// The catalogue's OK with the building selected (0 none). A fortification level puts the construction site on
// the castle, scrolls the map to it and, with the selectors option on, flashes it once; the tutorial advances
// when it waits for the keep's order.
OrderResult OrderConstruction(GameState& state, EconomyMapView& map, TutorialHooks& tutorial,
                              uint8_t selected);

// The catalogue's cancel: the whole cost comes back, the castle site shows the level the castle has (the hut
// at CastlePosition when none), and the site is idle again.
void CancelConstruction(GameState& state, EconomyMapView& map);

// The highest fortification level built (catalogue number 6..10), or 0.
[[nodiscard]] int HighestFortification(const GameState& state);

} // namespace thornmere
