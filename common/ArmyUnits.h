#pragma once
// The unit types and the unit counts of one army, in the storage layout of every army of the game: the stage
// programs' save record, turn engine and battle hand-over and lobbypack's custom battles share them, and
// the battle files take them in their own order (UnitSlot) through SlotCount, SetSlotCount and
// UnitSlotCounts.

#include "BattleFiles.h"
#include "BinaryIO.h"
#include "VbTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace thornmere {

// The fourteen unit types in the order of the recruiting screen. The records store them in another order (see
// ForEachUnitMember) and the battle files in a third; never convert between them by arithmetic.
enum class UnitType : uint8_t {
    None = 0,
    Monk = 1,
    Archer = 2,
    ClubMan = 3,
    SwordMan = 4,
    Helebarder = 5,
    TwoHand = 6,
    Cavalry = 7,
    HCavalry = 8,
    Champion = 9,
    Templar = 10,
    Paladin = 11,
    Enginer = 12,
    LongBow = 13,
    Warlord = 14,
};

inline constexpr std::size_t kUnitTypeCount = 14;

// The unit counts of one army. A player's army counts its engineers in 16 bits (`ArmyUnits`); a rival lord's
// army, the allied army and a neutral force in 8 bits (`RivalArmyUnits`). Monk and Warlord are 8-bit in both.
template <class EnginerCount> struct UnitCounts {
    uint8_t Monk = 0;
    int16_t Archer = 0;
    int16_t ClubMan = 0;
    int16_t SwordMan = 0;
    int16_t Helebarder = 0;
    int16_t TwoHand = 0;
    int16_t Cavalry = 0;
    int16_t HCavalry = 0;
    int16_t Champion = 0;
    int16_t Templar = 0;
    int16_t Paladin = 0;
    int16_t LongBow = 0;
    uint8_t Warlord = 0;
    EnginerCount Enginer = 0;

    template <class IO, class R> static constexpr void Fields(IO& io, R& r);

    friend constexpr bool operator==(const UnitCounts&, const UnitCounts&) = default;
};

using ArmyUnits = UnitCounts<int16_t>;
using RivalArmyUnits = UnitCounts<uint8_t>;

// Calls visit(type, &Units::Count) for the fourteen counts in storage order: types 1 to 11 in their place,
// then LongBow, Warlord and Enginer. This is the one list of the storage order; the codecs walk it too.
template <class Units, class Visit> constexpr void ForEachUnitMember(Visit&& visit) {
    visit(UnitType::Monk, &Units::Monk);
    visit(UnitType::Archer, &Units::Archer);
    visit(UnitType::ClubMan, &Units::ClubMan);
    visit(UnitType::SwordMan, &Units::SwordMan);
    visit(UnitType::Helebarder, &Units::Helebarder);
    visit(UnitType::TwoHand, &Units::TwoHand);
    visit(UnitType::Cavalry, &Units::Cavalry);
    visit(UnitType::HCavalry, &Units::HCavalry);
    visit(UnitType::Champion, &Units::Champion);
    visit(UnitType::Templar, &Units::Templar);
    visit(UnitType::Paladin, &Units::Paladin);
    visit(UnitType::LongBow, &Units::LongBow);
    visit(UnitType::Warlord, &Units::Warlord);
    visit(UnitType::Enginer, &Units::Enginer);
}

// Calls visit(type, count) for the counts of one army in storage order; count is a reference of the field's
// width.
template <class Units, class Visit> constexpr void ForEachUnit(Units& units, Visit&& visit) {
    ForEachUnitMember<std::remove_const_t<Units>>(
        [&](UnitType type, auto member) { visit(type, units.*member); });
}

template <class EnginerCount>
template <class IO, class R>
constexpr void UnitCounts<EnginerCount>::Fields(IO& io, R& r) {
    ForEachUnit(r, [&](UnitType, auto& count) { io.field(count); });
}

static_assert(RecordSize<ArmyUnits>([](auto& io, auto& r) { ArmyUnits::Fields(io, r); }) == 26);
static_assert(RecordSize<RivalArmyUnits>([](auto& io, auto& r) { RivalArmyUnits::Fields(io, r); }) == 25);

// The count of a unit type by its place in the battle files.
template <class Units> int16_t SlotCount(const Units& units, int slot) {
    const int wanted = UnitSlotStoragePosition[static_cast<std::size_t>(slot)];
    int position = 0;
    int16_t value = 0;
    ForEachUnit(units, [&](UnitType, const auto& count) {
        if (++position == wanted) value = static_cast<int16_t>(count);
    });
    return value;
}

// An 8-bit count takes the low byte of what comes back.
template <class Units> void SetSlotCount(Units& units, int slot, int16_t value) {
    const int wanted = UnitSlotStoragePosition[static_cast<std::size_t>(slot)];
    int position = 0;
    ForEachUnit(units, [&](UnitType, auto& count) {
        if (++position == wanted) count = static_cast<std::remove_reference_t<decltype(count)>>(value);
    });
}

// The fourteen counts in UnitSlot order, the 8-bit ones widened.
template <class Units> std::array<int16_t, UnitSlotCount> UnitSlotCounts(const Units& units) {
    std::array<int16_t, UnitSlotCount> counts{};
    for (int s = 0; s < UnitSlotCount; ++s) counts[static_cast<std::size_t>(s)] = SlotCount(units, s);
    return counts;
}

} // namespace thornmere
