/*
 * Steps a 24-bit state by a linear congruential formula: Rnd scales each new state to a fraction,
 * and Draw turns one such fraction into a whole number. Randomize stirs the clock into the present
 * state, while Seed overwrites it.
 */
#include "VbRandom.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>

namespace thornmere {

namespace {
constexpr uint32_t kMask24 = 0xFFFFFF;
constexpr uint32_t kMultiplier = 1140671485U;
constexpr uint32_t kIncrement = 12820163U;
} // namespace

double SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto fraction = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           static_cast<double>(fraction) / 1000.0;
}

VbRandom::VbRandom() : clock_(SecondsSinceMidnight) {}

float VbRandom::Rnd() {
    // Wrapping at 32 bits is harmless, as only the low 24 are kept. The largest state, 16777215,
    // fits a float exactly, so the quotient stays below 1.
    state_ = (state_ * kMultiplier + kIncrement) & kMask24;
    return static_cast<float>(state_) / 16777216.0F;
}

void VbRandom::Randomize() {
    const auto bits = std::bit_cast<uint64_t>(clock_ ? clock_() : 0.0);
    ++reseeds_;
    // Folds both halves together, since a whole number of seconds leaves the double's low bits
    // zero.
    auto mixed = static_cast<uint32_t>(bits ^ (bits >> 32U));
    mixed ^= reseeds_ * 0x9E3779B9U;
    mixed ^= mixed >> 16U;
    mixed *= 0x85EBCA6BU;
    mixed ^= mixed >> 13U;
    state_ = (state_ ^ mixed) & kMask24;
}

void VbRandom::Seed(uint32_t seed) {
    state_ = seed & kMask24;
}

void VbRandom::SetClock(Clock clock) {
    clock_ = std::move(clock);
}

int32_t VbRandom::Draw(double span, double base) {
    const auto r = static_cast<double>(Rnd());
    return static_cast<int32_t>(std::floor(r * span + base));
}

} // namespace thornmere
