/*
 * Runs the single construction site through two shared fields: ConstructionTurns tells whether the
 * site is busy, and ConstructionIndex remembers which building was paid for. Ordering checks the
 * stock, pays and sets both; cancelling reads the index to refund the same record, redraws the
 * castle site and clears both. Catalogue numbers start at 1, so arrays are indexed with the number
 * minus one, and 0 stands for no building.
 */
#include "economy/Construction.h"

#include "core/GameState.h"
#include "core/TutorialHooks.h"

namespace thornmere {

namespace {

// The castle site `WarBuilding` shows the picture: centred on (x, y) by the picture's size when `centred`,
// else with its top-left corner at (x, y); made visible when `show`, otherwise its visibility is left as it
// is.
void PlaceCastleSite(MapPort& map, MapPicture picture, std::array<int16_t, 2> at, bool centred, bool show) {
    const MapObject castle = Map(MapControl::WarBuilding);
    map.SetObjectPicture(castle, picture);
    // The new picture is already set at this point, so the size read here is meant to be that
    // picture's. A width of 40 at x = 100 puts the left edge at 80.
    if (centred) {
        const MapRect size = map.ObjectRect(castle);
        map.MoveObject(castle, static_cast<int16_t>(at[0] - size.width / 2),
                       static_cast<int16_t>(at[1] - size.height / 2));
    } else {
        map.MoveObject(castle, at[0], at[1]);
    }
    if (show) map.SetObjectVisible(castle, true);
}

} // namespace

const std::array<CatalogueEntry, kCatalogueSize> kBuildingCatalogue = {{
    {"BlacksmithBtn", 10, 11},
    {"BaracksBtn", 11, 74},
    {"StablesBtn", 12, 75},
    {"MarketBtn", 13, 76},
    {"ThievesBtn", 14, 77},
    {"KeepBtn", 15, 78},
    {"BailyBtn", 16, 79},
    {"FortBtn", 17, 80},
    {"BunkerBtn", 18, 81},
    {"CastleBtn", 19, 82},
}};

namespace {

bool IsCatalogueNumber(int number) {
    return number >= 1 && number <= kCatalogueSize;
}

} // namespace

const CatalogueEntry& CatalogueBuilding(int number) {
    // A number outside the catalogue falls back to the first entry instead of reading past the
    // array: 0 and 11 both give BlacksmithBtn.
    return kBuildingCatalogue[static_cast<std::size_t>(IsCatalogueNumber(number) ? number - 1 : 0)];
}

bool ConstructionUnderWay(const GameState& state) {
    // Idle is the one special value, not zero: a count of 0 turns still reads as under way.
    return state.ConstructionTurns != kNoConstructionTurns;
}

std::array<CatalogueButton, kCatalogueSize> CatalogueButtons(const GameState& state) {
    std::array<CatalogueButton, kCatalogueSize> buttons{};
    for (int i = 1; i <= kCatalogueSize; ++i) {
        CatalogueButton& button = buttons[static_cast<std::size_t>(i - 1)];
        if (!state.BuiltFlags[static_cast<std::size_t>(i - 1)].isSet()) {
            button.Enabled = true;
            continue;
        }
        button.Checked = true;
        button.Enabled = false;
        // Works because the loop runs upward: lower levels were enabled on earlier passes, and a
        // built higher level switches them off again. With only number 8 built, 6 and 7 end up
        // disabled but unchecked, 8 disabled and checked, and 9 and 10 still enabled.
        if (i >= kFirstFortification) {
            for (int level = kFirstFortification; level <= i; ++level)
                buttons[static_cast<std::size_t>(level - 1)].Enabled = false;
        }
    }
    return buttons;
}

bool SelectBuilding(const GameState& state, int number, BuildingSelection& selection) {
    // On false the caller's selection is left untouched, so whatever it held before stays in it.
    if (ConstructionUnderWay(state) || !IsCatalogueNumber(number)) return false;
    const BuildingRecord& record = state.RulesTable.Building(number);
    const CatalogueEntry& entry = CatalogueBuilding(number);
    selection = BuildingSelection{.DescriptionText = entry.DescriptionText,
                                  .NameText = entry.NameText,
                                  .GoldCost = record.GoldCost,
                                  .WoodCost = record.WoodCost,
                                  .StoneCost = record.StoneCost,
                                  .BuildTurns = record.BuildTurns};
    return true;
}

OrderResult OrderConstruction(GameState& state, EconomyMapView& map, TutorialHooks& tutorial,
                              uint8_t selected) {
    // Must come before the index is written: cancelling refunds by ConstructionIndex, so
    // overwriting it during a running construction would pay back the wrong building.
    if (ConstructionUnderWay(state)) return OrderResult::Closed;
    state.ConstructionIndex = selected;
    if (selected == 0) return OrderResult::NoSelection;
    if (!IsCatalogueNumber(selected)) {
        state.ConstructionIndex = 0;
        return OrderResult::NoSelection;
    }
    const BuildingRecord& record = state.RulesTable.Building(selected);
    // All three stocks are tested before any is reduced, so a refusal costs nothing. A cost equal
    // to the stock passes and leaves 0. The index written above is cleared again, since nothing
    // was started.
    if (record.GoldCost > state.Gold || record.WoodCost > state.Wood || record.StoneCost > state.Stone) {
        state.ConstructionIndex = 0;
        return OrderResult::Refused;
    }
    state.ConstructionTurns = static_cast<uint8_t>(record.BuildTurns);
    state.Gold -= record.GoldCost;
    state.Wood -= record.WoodCost;
    state.Stone -= record.StoneCost;
    // Service buildings end here: the map and the tutorial are touched only for numbers 6 and up.
    if (selected < kFirstFortification) return OrderResult::PlacedService;

    PlaceCastleSite(map, MapPicture::BuildRes, state.CastlePosition, true, true);
    map.ScrollMapTo(MapPoint{state.CastleView[0], state.CastleView[1]});
    if (state.GameOptions.ShowSelectors.isSet()) map.FlashObject(Map(MapControl::WarBuilding));
    tutorial.AdvanceAt(16);
    return OrderResult::PlacedFortification;
}

void CancelConstruction(GameState& state, EconomyMapView& map) {
    const int index = state.ConstructionIndex;
    // With no valid index nothing is refunded, yet the picture and both fields are still reset
    // below. The refund is read from the rules table again, not from a stored amount, so it
    // matches the payment as long as the record is unchanged.
    if (IsCatalogueNumber(index)) {
        const BuildingRecord& record = state.RulesTable.Building(index);
        state.Gold += record.GoldCost;
        state.Wood += record.WoodCost;
        state.Stone += record.StoneCost;
    }
    // The hut goes in first, by its top-left corner and without changing visibility. A standing
    // fortification then replaces it, centred and made visible; level 8 takes picture element 2.
    PlaceCastleSite(map, MapPicture::HutRes, state.CastlePosition, false, false);
    const int level = HighestFortification(state);
    if (level != 0) {
        PlaceCastleSite(map, kFortificationPictures[static_cast<std::size_t>(level - kFirstFortification)],
                        state.CastlePosition, true, true);
    }
    state.ConstructionTurns = kNoConstructionTurns;
    state.ConstructionIndex = 0;
}

int HighestFortification(const GameState& state) {
    int level = 0;
    // The last hit wins, so gaps below do not matter: with 6 and 9 built the result is 9.
    for (int i = kFirstFortification; i <= kCatalogueSize; ++i)
        if (state.BuiltFlags[static_cast<std::size_t>(i - 1)].isSet()) level = i;
    return level;
}

} // namespace thornmere
