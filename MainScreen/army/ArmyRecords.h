#pragma once
// The unit types and the army records that the army screens, the blacksmith, the turn engine, the battle
// hand-over and the save record share.

#include "BinaryIO.h"
#include "VbTypes.h"

#include <cstddef>
#include <cstdint>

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

// The stocks that recruiting draws from. Bows to shields are made by the blacksmith; the LongBow, Warlord and
// engineer stocks count men ready to be recruited.
struct ArmouryStock {
    int16_t BowStock = 0;
    int16_t LongBowStock = 0;
    uint8_t WarlordStock = 0;
    int16_t EnginerStock = 0;
    int16_t ClubStock = 0;
    int16_t SwordStock = 0;
    int16_t HelebardStock = 0;
    int16_t TwoHandStock = 0;
    int16_t MaceStock = 0;
    int16_t PikeStock = 0;
    int16_t CrossStock = 0;
    int16_t ChainMailStock = 0;
    int16_t PlateStock = 0;
    int16_t ShieldStock = 0;

    template <class IO, class R> static constexpr void Fields(IO& io, R& r) {
        io.field(r.BowStock);
        io.field(r.LongBowStock);
        io.field(r.WarlordStock);
        io.field(r.EnginerStock);
        io.field(r.ClubStock);
        io.field(r.SwordStock);
        io.field(r.HelebardStock);
        io.field(r.TwoHandStock);
        io.field(r.MaceStock);
        io.field(r.PikeStock);
        io.field(r.CrossStock);
        io.field(r.ChainMailStock);
        io.field(r.PlateStock);
        io.field(r.ShieldStock);
    }

    friend constexpr bool operator==(const ArmouryStock&, const ArmouryStock&) = default;
};

static_assert(RecordSize<ArmouryStock>([](auto& io, auto& r) { ArmouryStock::Fields(io, r); }) == 27);

// The scratch army of the recruiting and splitting screens; never saved. Between those screens other code
// parks values in it (the engineers of a battle hand-over, the victory tests' unit totals), so each screen
// resets it.
struct TempArmy {
    UnitType RecruitType = UnitType::None; // the type the counters change
    int16_t RecruitTotal = 0;              // men counted over all types, 0 to 4000
    ArmyUnits Units;
};

} // namespace thornmere
