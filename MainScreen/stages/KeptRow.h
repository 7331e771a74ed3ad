#pragma once
// A rule that the stages without a bundle keep here, one row a stage, and its lookup by stage number.

#include <array>
#include <cstddef>
#include <cstdint>

namespace thornmere {

template <class Rules> struct KeptRow {
    uint8_t stage = 0;
    Rules rules;
};

// The stage's kept rule, or nullptr when it keeps none.
template <class Rules, std::size_t N>
const Rules* KeptRuleOf(const std::array<KeptRow<Rules>, N>& rows, uint8_t stage) {
    for (const KeptRow<Rules>& row : rows) {
        if (row.stage == stage) return &row.rules;
    }
    return nullptr;
}

} // namespace thornmere
