#include "army/ArmyRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace thornmere {
namespace {

// The recruiting screen numbers the types 1 to 14; the records keep 1 to 11 in place, then LongBow (13),
// Warlord (14) and Enginer (12). Each type must reach its own named count.
TEST(ArmyRecords, EachUnitTypeReachesItsOwnCountInStorageOrder) {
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

} // namespace
} // namespace thornmere
