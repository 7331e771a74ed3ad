/*
 * Checks the number conversions and the 16-bit truth value against fixed results: how halves and
 * negatives round, what happens to values a field can't hold, and which raw values count as true.
 */
#include "VbTypes.h"

#include <gtest/gtest.h>

#include <limits>

namespace thornmere {
namespace {

struct RoundingRow {
    double x;
    double intValue;
    double fixValue;
    int16_t cint;
};

TEST(VbTypes, IntFloorsFixTruncatesCIntRoundsHalfToEven) {
    // The columns are x, Int, Fix and CInt. For -2.5, Int goes down to -3, Fix drops the fraction
    // to give -2, and CInt takes the even neighbour, -2; 3.5 goes to 4 for the same reason.
    const RoundingRow rows[] = {
        {2.5, 2, 2, 2},
        {3.5, 3, 3, 4},
        {-2.5, -3, -2, -2},
        {-3.5, -4, -3, -4},
        {1001.0 / 2, 500, 500, 500},
        {1003.0 / 2, 501, 501, 502},
        {0.49999, 0, 0, 0},
        {-0.2, -1, 0, 0},
        {199.99, 199, 199, 200},
        {-7.0, -7, -7, -7},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(Int(r.x), r.intValue);
        EXPECT_EQ(Fix(r.x), r.fixValue);
        EXPECT_EQ(CInt(r.x), r.cint);
    }
}

// Values are rounded half to even and then held at the nearest limit: 254.5 gives 254, 255.5 would
// be 256 and stays 255, and -40000 stops at -32768. NaN becomes 0.
TEST(VbTypes, StoresIntoWholeFieldsKeepTheFieldsRange) {
    EXPECT_EQ(ToByte(254.5), 254);
    EXPECT_EQ(ToByte(255.5), 255);
    EXPECT_EQ(ToByte(-1), 0);
    EXPECT_EQ(ToInt16(32767.5), 32767);
    EXPECT_EQ(ToInt16(-40000), -32768);
    EXPECT_EQ(ToLong(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ToLong(2.5), 2);
    EXPECT_EQ(ToInt16(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The strict test accepts just -1, the loose one whatever isn't 0, so a raw 1 or 5 tells them
// apart.
TEST(VbTypes, Bool16OffersTheStrictAndTheLooseTest) {
    struct Row {
        int16_t raw;
        bool strict;
        bool loose;
    };
    for (const Row r :
         {Row{-1, true, true}, Row{0, false, false}, Row{1, false, true}, Row{5, false, true}}) {
        const Bool16 b{r.raw};
        EXPECT_EQ(b.isTrue(), r.strict) << r.raw;
        EXPECT_EQ(b.isSet(), r.loose) << r.raw;
    }
    EXPECT_EQ(Bool16::From(true).raw, -1);
    EXPECT_EQ(Bool16::From(false).raw, 0);
}

} // namespace
} // namespace thornmere
