#pragma once
// The records of the computer-played rival lords and of the neutral forces (outlaw bands, guardians and the
// battle work slot).

#include "BinaryIO.h"
#include "VbTypes.h"
#include "core/ArmyRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace thornmere {

// Where a rival lord's army stands.
enum RivalArmyPlace : uint8_t {
    kRivalArmyOffMap = 0,    // raised but not shown on the map
    kRivalArmyAtCamp = 1,    // the first army, garrisoned at its castle
    kRivalArmyOnField = 2,   // on the battlefield facing the player's village
    kRivalArmyBesieging = 3, // besieging the player's castle
};

// One rival lord with Armies armies: rival lord 1 has three, rival lord 2 two.
template <std::size_t Armies> struct RivalState {
    Bool16 RivalAlive; // -1 while the rival lord plays; 0 once defeated or absent from the stage
    int32_t RivalGold = 0;
    uint8_t RivalTax = 0;       // percent
    float RivalMorale = 0;      // -100..100 after each turn
    int32_t RivalHappiness = 0; // 0..100 after each turn
    int32_t RivalPeople = 0;    // 0..5000 after each turn
    int16_t RivalLeadership = 0;
    int16_t RivalNobility = 0;
    int16_t RivalDiplomacy = 0;
    int16_t RivalReligion = 0;
    uint8_t RivalAssassins = 0;
    uint8_t RivalGuards = 0;
    uint8_t RivalGuardTraining = 0;           // turns to the next guard; 200 idle
    std::array<Bool16, 5> RivalCastleLevel{}; // keep, bailey, fort, stronghold, castle reached
    std::array<Bool16, Armies> RivalArmyOn{};
    std::array<uint8_t, Armies> RivalArmyState{}; // RivalArmyPlace values
    std::array<thornmere::RivalArmyUnits, Armies> RivalArmyUnits{};

    template <class IO, class R> static constexpr void Fields(IO& io, R& r) {
        io.field(r.RivalAlive);
        io.field(r.RivalGold);
        io.field(r.RivalTax);
        io.field(r.RivalMorale);
        io.field(r.RivalHappiness);
        io.field(r.RivalPeople);
        io.field(r.RivalLeadership);
        io.field(r.RivalNobility);
        io.field(r.RivalDiplomacy);
        io.field(r.RivalReligion);
        io.field(r.RivalAssassins);
        io.field(r.RivalGuards);
        io.field(r.RivalGuardTraining);
        io.field(r.RivalCastleLevel);
        io.field(r.RivalArmyOn);
        io.field(r.RivalArmyState);
        for (auto& army : r.RivalArmyUnits) thornmere::RivalArmyUnits::Fields(io, army);
    }

    friend constexpr bool operator==(const RivalState&, const RivalState&) = default;
};

static_assert(RecordSize<RivalState<3>>([](auto& io, auto& r) { RivalState<3>::Fields(io, r); }) == 124);
static_assert(RecordSize<RivalState<2>>([](auto& io, auto& r) { RivalState<2>::Fields(io, r); }) == 96);

// The neutral forces, by index.
enum NeutralForce : uint8_t {
    kBattleWorkSlot = 0, // the neutral army or village militia of the battle being prepared; scratch
    kOutlawBand1 = 1,
    kOutlawBand2 = 2,
    kOutlawBand3 = 3,
    kCaveGuardians = 4,
    kRuinsGuardians = 5,
};

inline constexpr std::size_t kNeutralForceCount = 6;

// The unit counts of the six neutral forces. Every user works on one force at a time (copy a band into the
// work slot, sum a band, hand a force to a battle), so each force is one record here; a neutral force has
// exactly the widths of a rival army. The stored form is the other way round: fourteen arrays, one per unit
// type in storage order, each holding that type's count for the six forces.
struct NeutralUnits {
    std::array<RivalArmyUnits, kNeutralForceCount> Force{};

    template <class IO, class R> static constexpr void Fields(IO& io, R& r) {
        ForEachUnitMember<RivalArmyUnits>([&](UnitType, auto member) {
            for (auto& force : r.Force) io.field(force.*member);
        });
    }

    friend constexpr bool operator==(const NeutralUnits&, const NeutralUnits&) = default;
};

static_assert(RecordSize<NeutralUnits>([](auto& io, auto& r) { NeutralUnits::Fields(io, r); }) == 150);

} // namespace thornmere
