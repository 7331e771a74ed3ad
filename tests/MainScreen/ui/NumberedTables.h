#pragma once
// A game folder's text tables in which entry N of kind K reads "K/N", so a test can tell which entry a
// control shows.

#include "TextTable.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace thornmere {

inline void WriteNumberedTables(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "localizations");
    for (int kind = 1; kind <= 5; ++kind) {
        std::vector<uint8_t> bytes;
        const auto put16 = [&](int value) {
            bytes.push_back(static_cast<uint8_t>(value & 0xFF));
            bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
        };
        const int count = TextTableCapacity(kind);
        put16(count);
        for (int entry = 0; entry < count; ++entry) {
            const std::string text = std::to_string(kind) + "/" + std::to_string(entry);
            put16(static_cast<int>(text.size()));
            for (const char c : text) put16(c);
        }
        std::string name(TextTableFileName(kind));
        name = name.substr(name.rfind('\\') + 1);
        std::ofstream(root / "localizations" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

} // namespace thornmere
