/*
 * Seeds the generator or sets its clock, then checks the draws: their range, their rounding at the
 * top and whether they repeat. The tests hold for a given seed and clock, so no run depends on the
 * time of day.
 */
#include "VbRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace thornmere {
namespace {

TEST(VbRandom, FractionsLieInTheHalfOpenUnitInterval) {
    VbRandom rng;
    rng.Seed(0xFFFFFF);
    for (int i = 0; i < 100000; ++i) {
        const float r = rng.Rnd();
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
    }
}

TEST(VbRandom, ASeededGeneratorRepeats) {
    VbRandom a;
    VbRandom b;
    a.Seed(12345);
    b.Seed(12345);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Rnd(), b.Rnd());
}

TEST(VbRandom, DrawsStayWithinTheirSpanEvenAtTheTopFraction) {
    // The state whose next fraction is the largest one, 0xFFFFFF / 2^24: computed in single precision,
    // 100 + 0.99999994 * 100 would round up to 200.
    VbRandom rng;
    // Looks through the 2^24 seeds for one whose next fraction is the top one. Rnd has moved the
    // state on by then, so the same seed is set again before Draw.
    for (uint32_t s = 0; s < 0x1000000; ++s) {
        rng.Seed(s);
        if (rng.Rnd() == 16777215.0F / 16777216.0F) {
            rng.Seed(s);
            EXPECT_EQ(rng.Draw(100, 100), 199);
            return;
        }
    }
    FAIL() << "no state yields the top fraction";
}

// The clock stands still, so the three different draws can't come from the time.
TEST(VbRandom, ReseedsWithinOneClockTickStillDiffer) {
    VbRandom rng;
    rng.SetClock([] { return 43200.5; });
    std::set<float> draws;
    for (int i = 0; i < 3; ++i) {
        rng.Randomize();
        draws.insert(rng.Rnd());
    }
    EXPECT_EQ(draws.size(), 3U);
}

// Both generators get the same seed before Randomize, so that they start from the same state as
// well as the same clock.
TEST(VbRandom, ReseedingFromAFixedClockIsRepeatableForTests) {
    VbRandom a;
    VbRandom b;
    for (VbRandom* r : {&a, &b}) {
        r->SetClock([] { return 100.25; });
        r->Seed(7);
        r->Randomize();
    }
    EXPECT_EQ(a.Rnd(), b.Rnd());
}

} // namespace
} // namespace thornmere
