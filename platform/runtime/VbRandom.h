#pragma once
// The game's one random generator: single-precision fractions in [0, 1), reseeded from a clock.

#include <cstdint>
#include <functional>

namespace thornmere {

class VbRandom {
  public:
    // Seconds since midnight, as the original's reseeding used; tests put a fixed clock in its place.
    using Clock = std::function<double()>;

    VbRandom();

    // A fraction in [0, 1) with 24 bits of precision.
    float Rnd();
    // Mixes the clock into the state. Each reseed also counts, so reseeds within one clock tick still differ.
    void Randomize();
    // Sets the state exactly, so a test run repeats.
    void Seed(uint32_t seed);
    void SetClock(Clock clock);

    // Int(Rnd x span + base), computed in double so that "100 to 199" never yields 200.
    int32_t Draw(double span, double base);

    [[nodiscard]] uint32_t State() const { return state_; }

  private:
    uint32_t state_ = 0x50000;
    uint32_t reseeds_ = 0;
    Clock clock_;
};

// Seconds since local midnight with fractions, the default clock.
double SecondsSinceMidnight();

} // namespace thornmere
