/*
 * Picks one number out of a comma-separated line and builds such lines. The reader cuts the text
 * at the first CR or LF, walks the commas to the wanted item and hands that slice to a parser that
 * accepts it whole or not at all.
 */
#include "NumberLine.h"

#include <string>

namespace thornmere {

namespace {

constexpr int64_t kNumberLimit = 1'000'000'000'000;

bool IsBlank(uint8_t c) {
    return c == ' ' || c == '\t';
}

std::optional<int64_t> ParseWholeNumber(std::span<const uint8_t> item) {
    std::size_t begin = 0;
    std::size_t end = item.size();
    while (begin < end && IsBlank(item[begin])) ++begin;
    while (end > begin && IsBlank(item[end - 1])) --end;
    bool negative = false;
    if (begin < end && item[begin] == '-') {
        negative = true;
        ++begin;
    }
    // Catches an empty or blank item and a lone minus.
    if (begin == end) return std::nullopt;
    int64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const uint8_t c = item[i];
        if (c < '0' || c > '9') return std::nullopt;
        // Growth stops at the limit, so value stays below 10^13 and cannot overflow, while later
        // characters are still checked.
        if (value < kNumberLimit) value = value * 10 + (c - '0');
    }
    if (value > kNumberLimit) value = kNumberLimit;
    return negative ? -value : value;
}

} // namespace

std::optional<int64_t> NumberItem(std::span<const uint8_t> text, std::size_t item) {
    std::size_t lineEnd = 0;
    while (lineEnd < text.size() && text[lineEnd] != '\r' && text[lineEnd] != '\n') ++lineEnd;
    const std::span<const uint8_t> line = text.first(lineEnd);

    std::size_t begin = 0;
    for (std::size_t k = 0;; ++k) {
        std::size_t end = begin;
        while (end < line.size() && line[end] != ',') ++end;
        if (k == item) return ParseWholeNumber(line.subspan(begin, end - begin));
        // No comma is left: in "2,17", item 2 ends here.
        if (end == line.size()) return std::nullopt;
        begin = end + 1;
    }
}

std::vector<uint8_t> NumberLine(std::initializer_list<int64_t> numbers) {
    std::string text;
    for (const int64_t n : numbers) {
        if (!text.empty()) text += ',';
        text += std::to_string(n);
    }
    text += "\r\n";
    return {text.begin(), text.end()};
}

} // namespace thornmere
