#pragma once
// The blacksmith's standing order as its dialog handles it: the eleven items, the items a stage withholds,
// choosing an item, placing, cancelling and closing. Placing costs nothing; the end of turn pays each batch.
//
// The dialog keeps the chosen item's costs as it shows them and tests the order against those: after the
// scroll box was reset (back from the armoury list) they read 0 and the order passes; the end of turn tests
// the real costs.

#include "army/UnitCatalogue.h"
#include "core/RulesTable.h"
#include "economy/Withheld.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace thornmere {

struct GameState;

inline constexpr std::size_t kSmithItemCount = 11;

struct SmithItemRow {
    std::string_view Button;     // the item button
    std::string_view StockLabel; // its stock's label on the armoury strip
    Stock Field;
    SmithRow Row; // its row of the rules table
    int16_t NameEntry;
    std::string_view Clip;              // appended to the game folder
    std::string_view Still;             // picture pack name
    std::array<int16_t, 5> UnitEntries; // the unit types using it (text table 4); 0 ends the list
};

// Item 1..11; another number is a programming error.
[[nodiscard]] const SmithItemRow& SmithItemOf(uint8_t item);
[[nodiscard]] const std::array<SmithItemRow, kSmithItemCount>& SmithItemTable();

struct SmithModel {
    bool ScrollShown = false;
    uint8_t ShownItem = 0; // the item the scroll box shows
    int32_t WoodCost = 0;  // the costs as the scroll box shows them
    int32_t OreCost = 0;
    int16_t BatchSize = 0;
    int16_t Hint = 0;       // entry of text table 4 on the hint line; 0 none
    std::string OrderBatch; // the standing order's batch size as text (`Label6`)
};

// The scroll box hidden and its costs "0"; the order and the chosen item are left alone.
void ResetScrollBox(SmithModel& model);
// The item's row shown and chosen.
void ChooseSmithItem(GameState& state, SmithModel& model, uint8_t item);

enum class SmithOrderOutcome : uint8_t { NothingChosen, TooDear, Placed };
SmithOrderOutcome PlaceSmithOrder(GameState& state, SmithModel& model);
// Cancel: no order, nothing chosen; nothing is refunded (nothing was paid).
void CancelSmithOrder(GameState& state, SmithModel& model);
// Close: the choice forgotten, a standing order kept.
void CloseBlacksmith(GameState& state, SmithModel& model);

} // namespace thornmere
