/*
 * Reads a processor's name and speed in MHz from two texts: "key : value" lines, and a bare number
 * of kilohertz. ReadProcessorInfo parses the lines first, then lets a positive maximum frequency
 * replace their speed. A file that does not open, or a number that does not parse, leaves the
 * earlier value standing.
 */
#include "ProcessorInfo.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace thornmere {

namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// A whole, non-negative number of MHz that fits an int, from a decimal text; nothing for anything else.
std::optional<int> ToMhz(std::string_view text, double divisor) {
    // from_chars, not strtod: the program runs in the user's locale, whose decimal point may be a comma.
    const std::string_view value = Trim(text);
    double number = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must use up the whole text: "3400 MHz" stops at the space and is refused.
    // from_chars also accepts "inf" and "nan", hence the isfinite test.
    if (value.empty() || ec != std::errc() || ptr != value.data() + value.size() || !std::isfinite(number) ||
        number < 0)
        return std::nullopt;
    // With divisor 1000, "3599500" becomes 3599.5 and rounds to 3600.
    const double mhz = std::round(number / divisor);
    // Tested before the cast, because converting a double outside int's range is undefined.
    if (mhz > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(mhz);
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ProcessorInfo ParseCpuInfo(std::string_view cpuinfo) {
    ProcessorInfo info;
    while (!cpuinfo.empty()) {
        const std::size_t end = std::min(cpuinfo.find('\n'), cpuinfo.size());
        const std::string_view line = cpuinfo.substr(0, end);
        // Skips the newline too; the clamp covers a last line without one, where end is already
        // the size.
        cpuinfo.remove_prefix(std::min(end + 1, cpuinfo.size()));
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (key == "model name") {
            // When a key repeats, the last usable value wins.
            info.name = value;
        } else if (key == "cpu MHz") {
            if (const auto mhz = ToMhz(value, 1.0)) info.mhz = *mhz;
        }
    }
    return info;
}

std::optional<int> ParseMaxFrequency(std::string_view kilohertz) {
    return ToMhz(kilohertz, 1000.0);
}

ProcessorInfo ReadProcessorInfo(const std::filesystem::path& cpuinfo,
                                const std::filesystem::path& maxFrequency) {
    ProcessorInfo info;
    if (const auto text = ReadText(cpuinfo)) info = ParseCpuInfo(*text);
    if (const auto text = ReadText(maxFrequency)) {
        if (const auto mhz = ParseMaxFrequency(*text); mhz && *mhz > 0) info.mhz = *mhz;
    }
    return info;
}

} // namespace thornmere
