#pragma once
// Number semantics of the original game's language, kept so that formulas and stored fields behave as they
// did.

#include <cmath>
#include <cstdint>
#include <limits>

namespace thornmere {

// A 16-bit boolean: -1 true, 0 false, in memory and in files. Some game code tests "= -1", other code
// "<> 0", and files may hold other values, so both tests are offered by name.
struct Bool16 {
    int16_t raw = 0;

    static constexpr Bool16 True() { return Bool16{-1}; }
    static constexpr Bool16 False() { return Bool16{0}; }
    static constexpr Bool16 From(bool b) { return b ? True() : False(); }

    // The strict test ("= -1").
    [[nodiscard]] constexpr bool isTrue() const { return raw == -1; }
    // The loose test ("<> 0").
    [[nodiscard]] constexpr bool isSet() const { return raw != 0; }

    friend constexpr bool operator==(Bool16 a, Bool16 b) = default;
};

// Int: the largest whole number not above x.
inline double Int(double x) {
    return std::floor(x);
}
// Fix: the whole part, toward zero.
inline double Fix(double x) {
    return std::trunc(x);
}

// Rounding of CInt and of every store into a whole-number field: half to even (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double x) {
    return std::nearbyint(x);
}

namespace detail {
template <class T> constexpr T ClampWhole(double x) {
    // The original stopped with an overflow error; a game that never crashes keeps the nearest value instead.
    if (std::isnan(x)) return 0;
    if (x <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (x >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(x);
}
} // namespace detail

// Stores of a computed value into a Byte, Int16 or Long field: rounded half to even, kept inside the field's
// range.
inline uint8_t ToByte(double x) {
    return detail::ClampWhole<uint8_t>(RoundHalfEven(x));
}
inline int16_t ToInt16(double x) {
    return detail::ClampWhole<int16_t>(RoundHalfEven(x));
}
inline int32_t ToLong(double x) {
    return detail::ClampWhole<int32_t>(RoundHalfEven(x));
}
inline int16_t CInt(double x) {
    return ToInt16(x);
}

} // namespace thornmere
