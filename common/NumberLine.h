#pragma once
// Lines of numbers in the text form the game's small hand-over files use: decimal numbers separated by
// commas, the line ended by CR LF ("1\r\n", "2,17\r\n").

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace thornmere {

// The item'th number (from 0) of the first line of text. Blanks around a number are allowed; an item that is
// not a whole decimal number (an optional minus and at least one digit), or a missing item, gives nothing.
// Numbers too large for any field of the game come back as the nearest of +-(10^12).
std::optional<int64_t> NumberItem(std::span<const uint8_t> text, std::size_t item);

// One line of numbers, comma-separated and ended by CR LF.
std::vector<uint8_t> NumberLine(std::initializer_list<int64_t> numbers);

} // namespace thornmere
