#pragma once
// What the scout's tests share: a message log that shows nothing, and the seed from which the scout's roll,
// drawn right after the reseed from a fixed clock, is the one a test wants.

#include "VbRandom.h"
#include "core/MessageLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace thornmere::test {

class QuietLog : public MessageLogView {
  public:
    void ShowHelperText(TableText) override {}
    void PlayChannelSound(int, std::string_view) override {}
};

inline constexpr double kScoutClock = 43200.0;

inline uint32_t SeedRolling(int32_t roll) {
    for (uint32_t seed = 0; seed < (1U << 24); ++seed) {
        VbRandom random;
        random.SetClock([] { return kScoutClock; });
        random.Seed(seed);
        random.Randomize();
        if (random.Draw(100, 100) == roll) return seed;
    }
    ADD_FAILURE() << "no seed rolls " << roll;
    return 0;
}

} // namespace thornmere::test
