#pragma once
// Which of Qt's image plugins this process has loaded: each is a library, mapped once it is asked whether it
// reads a file.

#include <fstream>
#include <set>
#include <string>

namespace thornmere::test {

inline std::set<std::string> ImagePluginsLoaded() {
    std::set<std::string> plugins;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t at = line.find("/imageformats/");
        if (at != std::string::npos) plugins.insert(line.substr(at));
    }
    return plugins;
}

} // namespace thornmere::test
