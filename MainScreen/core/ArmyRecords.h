#pragma once
// The army records of the stage programs beside the unit counts: the armoury's stocks and the scratch army of
// the recruiting and splitting screens.

#include "ArmyUnits.h"
#include "BinaryIO.h"

#include <cstdint>

namespace thornmere {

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
