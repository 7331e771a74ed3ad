#include "ArmyUnits.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace thornmere {
namespace {

// The recruiting screen numbers the types 1 to 14; the records keep 1 to 11 in place, then LongBow (13),
// Warlord (14) and Enginer (12). Each type must reach its own named count.
TEST(ArmyUnits, EachUnitTypeReachesItsOwnCountInStorageOrder) {
    std::vector<int> order;
    ArmyUnits army;
    ForEachUnit(army, [&](UnitType type, auto& count) {
        order.push_back(static_cast<int>(type));
        count = static_cast<std::remove_reference_t<decltype(count)>>(static_cast<int>(type));
    });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 12}));
    EXPECT_EQ(army.Monk, 1);
    EXPECT_EQ(army.Paladin, 11);
    EXPECT_EQ(army.Enginer, 12) << "the last field";
    EXPECT_EQ(army.LongBow, 13) << "the twelfth field";
    EXPECT_EQ(army.Warlord, 14) << "the thirteenth field";
}

// The battle files carry the counts in UnitSlot order: each slot reaches the count of its own type, for a
// player's army (16-bit engineers) and a rival's (8-bit), and an 8-bit count keeps the low byte.
TEST(ArmyUnits, BattleSlotsReachTheirOwnCounts) {
    struct Row {
        UnitSlot slot;
        int16_t ArmyUnits::*player;
    };
    const Row rows[] = {{UnitSlot::Archer, &ArmyUnits::Archer},
                        {UnitSlot::Helebarder, &ArmyUnits::Helebarder},
                        {UnitSlot::ClubMan, &ArmyUnits::ClubMan},
                        {UnitSlot::Enginer, &ArmyUnits::Enginer},
                        {UnitSlot::LongBow, &ArmyUnits::LongBow}};
    for (const Row& row : rows) {
        ArmyUnits army;
        const int slot = static_cast<int>(row.slot);
        SetSlotCount(army, slot, 300);
        EXPECT_EQ(army.*row.player, 300) << slot;
        const auto counts = UnitSlotCounts(army);
        for (int s = 0; s < UnitSlotCount; ++s)
            EXPECT_EQ(counts[static_cast<std::size_t>(s)], s == slot ? 300 : 0) << slot << " " << s;
    }
    ArmyUnits army;
    army.Monk = 3;
    army.Warlord = 1;
    EXPECT_EQ(SlotCount(army, static_cast<int>(UnitSlot::Monk)), 3);
    EXPECT_EQ(SlotCount(army, static_cast<int>(UnitSlot::Warlord)), 1);
    RivalArmyUnits rival;
    SetSlotCount(rival, static_cast<int>(UnitSlot::Enginer), 300);
    EXPECT_EQ(rival.Enginer, 300 % 256);
}

} // namespace
} // namespace thornmere
