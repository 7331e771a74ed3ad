#pragma once
// The processor's name and maximum clock speed, from the kernel's CPU information.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace thornmere {

struct ProcessorInfo {
    std::string name; // "model name"; empty when not reported
    int mhz = 0;      // maximum clock speed; 0 when it could not be read
};

// The name and speed in a text of /proc/cpuinfo: "model name" and "cpu MHz" (rounded) of the last processor
// that gives them.
ProcessorInfo ParseCpuInfo(std::string_view cpuinfo);

// The speed in MHz (rounded) of a cpufreq "cpuinfo_max_freq" text, which holds kHz; nothing when it holds no
// number.
std::optional<int> ParseMaxFrequency(std::string_view kilohertz);

// The processor of this machine. The speed is the maximum of cpufreq where the kernel offers it ("cpu MHz" is
// the current speed, which an idle processor lowers), else "cpu MHz".
ProcessorInfo ReadProcessorInfo(
    const std::filesystem::path& cpuinfo = "/proc/cpuinfo",
    const std::filesystem::path& maxFrequency = "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");

} // namespace thornmere
