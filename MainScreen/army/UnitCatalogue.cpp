/*
 * Describes each unit type's weapon, armour and display texts, and gives access by enum value to
 * the separately named fields of the armoury and of an army's units. Reads widen to int32_t, and
 * writes are clamped to the width of the target field, so callers can do their sums without
 * minding the field types. StocksTaken turns a row's equipment flags into the list of stocks one
 * man uses up.
 */
#include "army/UnitCatalogue.h"

#include <algorithm>
#include <limits>

namespace thornmere {

namespace {

using enum Stock;

// Rows must stay in the order of UnitType, since CatalogueRow finds them by position. The last
// four texts are the needed weapon, shield, chain mail and plate, and have to agree with the three
// flags: SwordMan's true, false, true goes with "1", "1", "0", "1". The blank in HCavalry's " 0"
// sorts before any digit, so that column is not marked, and it still reads as the number 0.
constexpr std::array<UnitCatalogueRow, kUnitTypeCount> kCatalogue = {{
    {UnitType::Monk, "MonkBtn", Cross, false, false, false, 5, 7, "0", "0", "5", {"1", "0", "0", "0"}},
    {UnitType::Archer, "ArcherBtn", Bow, false, false, false, 0, 0, "3", "0", "7", {"1", "0", "0", "0"}},
    {UnitType::ClubMan, "MacemanBtn", Club, false, false, false, 0, 1, "3", "1", "7", {"1", "0", "0", "0"}},
    {UnitType::SwordMan, "SwordsmenBtn", Sword, true, false, true, 0, 2, "5", "6", "5", {"1", "1", "0", "1"}},
    {UnitType::Helebarder,
     "HelebarderBtn",
     Helebard,
     false,
     true,
     false,
     0,
     3,
     "5",
     "3",
     "5",
     {"1", "0", "1", "0"}},
    {UnitType::TwoHand, "TwoHandBtn", TwoHand, false, true, false, 0, 4, "7", "4", "5", {"1", "0", "1", "0"}},
    {UnitType::Cavalry, "CavalryBtn", Sword, false, true, false, 0, 2, "6", "4", "12", {"1", "0", "1", "0"}},
    {UnitType::HCavalry, "HCavalryBtn", Mace, true, false, true, 0, 5, "8", "10", "9", {"1", "1", " 0", "1"}},
    {UnitType::Champion,
     "ChampionBtn",
     Pike,
     true,
     false,
     true,
     0,
     6,
     "6 (13)",
     "8",
     "10",
     {"1", "1", "0", "1"}},
    {UnitType::Templar, "TemplarBtn", TwoHand, false, false, true, 0, 4, "8", "4", "7", {"1", "0", "0", "1"}},
    {UnitType::Paladin, "PaladinBtn", Sword, false, false, true, 0, 2, "6", "7", "5", {"1", "0", "0", "1"}},
    {UnitType::Enginer,
     "EnginerBtn",
     Enginer,
     false,
     false,
     false,
     24,
     8,
     "0",
     "0",
     "3",
     {"1", "0", "0", "0"}},
    {UnitType::LongBow,
     "LongBowBtn",
     LongBow,
     false,
     false,
     false,
     0,
     9,
     "4",
     "0",
     "7",
     {"1", "0", "0", "0"}},
    {UnitType::Warlord,
     "WarlordBtn",
     Warlord,
     false,
     false,
     false,
     1,
     10,
     "60",
     "6",
     "3",
     {"1", "0", "0", "0"}},
}};

// The one place that ties a Stock value to its field. S is deduced as const or not, so StockOf and
// SetStock share the switch. A new Stock value needs a case here; without one the visitor is not
// called, so reads give 0 and writes do nothing.
template <class S, class Visit> void VisitStock(S& s, Stock which, Visit&& visit) {
    switch (which) {
    case Bow:
        return visit(s.BowStock);
    case LongBow:
        return visit(s.LongBowStock);
    case Warlord:
        return visit(s.WarlordStock);
    case Enginer:
        return visit(s.EnginerStock);
    case Club:
        return visit(s.ClubStock);
    case Sword:
        return visit(s.SwordStock);
    case Helebard:
        return visit(s.HelebardStock);
    case TwoHand:
        return visit(s.TwoHandStock);
    case Mace:
        return visit(s.MaceStock);
    case Pike:
        return visit(s.PikeStock);
    case Cross:
        return visit(s.CrossStock);
    case ChainMail:
        return visit(s.ChainMailStock);
    case Plate:
        return visit(s.PlateStock);
    case Shield:
        return visit(s.ShieldStock);
    }
}

// Field must be an integer type whose range fits in int32_t, because its limits are converted to
// that. For int16_t, 40000 becomes 32767 instead of wrapping to a negative number.
template <class Field> Field ClampTo(int32_t value) {
    return static_cast<Field>(
        std::clamp<int32_t>(value, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
}

} // namespace

int16_t ClampToInt16(int32_t value) {
    return ClampTo<int16_t>(value);
}

int32_t StockOf(const ArmouryStock& stock, Stock which) {
    int32_t value = 0;
    VisitStock(stock, which, [&](auto& field) { value = field; });
    return value;
}

void SetStock(ArmouryStock& stock, Stock which, int32_t value) {
    // The field's own type is deduced inside the visitor, so each stock is held to its own limits.
    VisitStock(stock, which,
               [&](auto& field) { field = ClampTo<std::remove_reference_t<decltype(field)>>(value); });
}

const std::array<UnitCatalogueRow, kUnitTypeCount>& UnitCatalogue() {
    return kCatalogue;
}

const UnitCatalogueRow& CatalogueRow(UnitType type) {
    // The first type has the value 1; a 0 would wrap to a huge index and make at throw.
    return kCatalogue.at(static_cast<std::size_t>(type) - 1U);
}

// Count is both the next free place and the final length, so only the first Count entries mean
// anything. SwordMan gives Sword, Shield, Plate and a Count of 3.
TakenStocks StocksTaken(UnitType type) {
    const UnitCatalogueRow& row = CatalogueRow(type);
    TakenStocks taken;
    taken.Stocks[taken.Count++] = row.Weapon;
    if (row.Shield) taken.Stocks[taken.Count++] = Shield;
    if (row.ChainMail) taken.Stocks[taken.Count++] = ChainMail;
    if (row.Plate) taken.Stocks[taken.Count++] = Plate;
    return taken;
}

// A type that matches none of the visited counts reads as 0.
int32_t UnitCountOf(const ArmyUnits& units, UnitType type) {
    int32_t value = 0;
    ForEachUnit(units, [&](UnitType t, const auto& count) {
        if (t == type) value = count;
    });
    return value;
}

// Does nothing when no count belongs to the type.
void SetUnitCount(ArmyUnits& units, UnitType type, int32_t value) {
    ForEachUnit(units, [&](UnitType t, auto& count) {
        if (t == type) count = ClampTo<std::remove_reference_t<decltype(count)>>(value);
    });
}

int32_t TotalMen(const ArmyUnits& units) {
    // Summed in int32_t, as the total of several counts may exceed what a single field can hold.
    int32_t total = 0;
    ForEachUnit(units, [&](UnitType, const auto& count) { total += count; });
    return total;
}

} // namespace thornmere
