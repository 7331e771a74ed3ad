#pragma once
// The lookup of the dialog items a stage withholds, its bundle's.

#include <cstdint>
#include <string_view>
#include <vector>

namespace thornmere {

// The controls the stage withholds in the dialog: from its bundle's tables when the registry holds the stage;
// none for a number outside the stage list.
std::vector<std::string_view> StageWithheldIn(uint8_t stage, std::string_view dialog);

} // namespace thornmere
