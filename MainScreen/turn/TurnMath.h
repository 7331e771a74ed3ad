#pragma once
// The arithmetic of the turn rules, written once: 16-bit products and sums that wrap as the rules compute
// them, the two ways a quotient becomes whole, and stores into the game state's fields. A sum that would
// leave a field's range keeps the nearest value the field holds instead of stopping the game.

#include "VbTypes.h"
#include "core/GameState.h"
#include "core/MessageLog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace thornmere::turn {

// A value taken in 16-bit arithmetic, as the rules take some products and sums: it wraps past 32767.
constexpr int16_t Wrap16(int64_t value) {
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

// The whole part of a / b rounded down.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// pct(x, p): the whole part, rounded down, of x * p / 100.
constexpr int64_t Pct(int64_t x, int64_t p) {
    return FloorDiv(x * p, 100);
}
// cut(x, p): the whole part, rounded toward zero, of x * p / 100.
constexpr int64_t Cut(int64_t x, int64_t p) {
    return x * p / 100;
}

template <class Field> constexpr Field ClampTo(int64_t value) {
    return static_cast<Field>(
        std::clamp<int64_t>(value, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
}

inline void Add(int32_t& field, int64_t delta) {
    field = ClampTo<int32_t>(int64_t{field} + delta);
}
inline void Add(int16_t& field, int64_t delta) {
    field = ClampTo<int16_t>(int64_t{field} + delta);
}
inline void Add(uint8_t& field, int64_t delta) {
    field = ClampTo<uint8_t>(int64_t{field} + delta);
}

// Morale is a single: a fractional change is computed in double and stored back as a single, as the rules
// compute it.
inline void AddMorale(float& morale, double delta) {
    morale = static_cast<float>(static_cast<double>(morale) + delta);
}

inline void Raise(Bool16& flag) {
    flag = Bool16::True();
}
inline void Lower(Bool16& flag) {
    flag = Bool16::False();
}

// Every message of the turn is a text of table 1.
inline void Log(GameState& state, MessageLogView& view, uint8_t list, int16_t entry) {
    PostLogMessage(state, view, list, CampaignText(entry));
}

// Turn-numbered rules key on the counter after the realm update advanced it.
constexpr bool TurnDivisibleBy(uint8_t turn, int n) {
    return turn % n == 0;
}

} // namespace thornmere::turn
