#pragma once
// What each unit type takes from the armoury, what it may be recruited up to, and what the recruiting screen
// shows for it; and the armoury's stocks by name, so that recruiting, disbanding and the blacksmith read one
// table. Stocks are read wide and written back clamped to their field's width.

#include "core/ArmyRecords.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace thornmere {

// The fourteen stocks in ArmouryStock order.
enum class Stock : uint8_t {
    Bow,
    LongBow,
    Warlord,
    Enginer,
    Club,
    Sword,
    Helebard,
    TwoHand,
    Mace,
    Pike,
    Cross,
    ChainMail,
    Plate,
    Shield,
};

[[nodiscard]] int32_t StockOf(const ArmouryStock& stock, Stock which);
// Writes the value clamped to the field (0..255 for the Warlord stock, 16 bits for the others).
void SetStock(ArmouryStock& stock, Stock which, int32_t value);
inline void AddStock(ArmouryStock& stock, Stock which, int32_t amount) {
    SetStock(stock, which, StockOf(stock, which) + amount);
}

struct UnitCatalogueRow {
    UnitType Type;
    std::string_view Button; // the recruiting screen's button
    Stock Weapon;            // every type takes one weapon (or one recruitable man)
    bool Shield, ChainMail, Plate;
    int16_t Limit;      // per recruiting; 0 none
    uint8_t WeaponIcon; // element of the picture host's weapon icons
    std::string_view Attack, Defence, Speed;
    // The "needed" texts of the weapon, shield, chain mail and plate columns, as the screen shows them. The
    // HCavalry's chain mail reads " 0" (a blank first): the equipment marks compare these texts as text.
    std::array<std::string_view, 4> Needed;
};

// By UnitType 1..14; a type outside that range is a programming error.
[[nodiscard]] const UnitCatalogueRow& CatalogueRow(UnitType type);
[[nodiscard]] const std::array<UnitCatalogueRow, kUnitTypeCount>& UnitCatalogue();

// The stocks one man of the type takes, weapon first; `count` of them are used.
struct TakenStocks {
    std::array<Stock, 3> Stocks{};
    std::size_t Count = 0;
};
[[nodiscard]] TakenStocks StocksTaken(UnitType type);

// The count of a type in an army, read wide; and written back clamped to the field.
[[nodiscard]] int32_t UnitCountOf(const ArmyUnits& units, UnitType type);
void SetUnitCount(ArmyUnits& units, UnitType type, int32_t value);
[[nodiscard]] int32_t TotalMen(const ArmyUnits& units);

// A number into a 16-bit field, clamped.
[[nodiscard]] int16_t ClampToInt16(int32_t value);

} // namespace thornmere
