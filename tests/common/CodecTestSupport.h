#pragma once
// Helpers for the codec tests: bytes laid out by hand from a field table, and a scratch game folder.

#include "GameFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere::test {

// Little-endian bytes appended field by field, independent of the codecs under test.
class Bytes {
  public:
    Bytes& u8(int v) {
        data.push_back(static_cast<uint8_t>(v & 0xFF));
        return *this;
    }
    Bytes& i16(int v) { return u8(v).u8(v >> 8); }
    Bytes& i32(int64_t v) {
        return i16(static_cast<int>(v & 0xFFFF)).i16(static_cast<int>((v >> 16) & 0xFFFF));
    }
    Bytes& raw(std::initializer_list<int> values) {
        for (const int v : values) u8(v);
        return *this;
    }
    // A text of the battle files: length byte, then the characters.
    Bytes& text(std::string_view s) {
        u8(static_cast<int>(s.size()));
        for (const char c : s) u8(static_cast<unsigned char>(c));
        return *this;
    }
    Bytes& chars(std::string_view s) {
        for (const char c : s) u8(static_cast<unsigned char>(c));
        return *this;
    }

    std::vector<uint8_t> data;
};

inline std::vector<uint8_t> ToBytes(std::string_view s) {
    return {s.begin(), s.end()};
}

// A fresh empty game folder per test, removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process in the name too: two runs of the same suite on one machine must not share a folder.
        std::string name = std::string("thornmere-") + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(::getpid());
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        root_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] GameFolder Folder() const { return GameFolder(root_); }
    [[nodiscard]] std::filesystem::path File(const std::string& relative) const { return root_ / relative; }

    void Put(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        const auto path = File(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    [[nodiscard]] std::vector<uint8_t> Get(const std::string& relative) const {
        std::ifstream in(File(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    [[nodiscard]] bool Exists(const std::string& relative) const {
        return std::filesystem::exists(File(relative));
    }
    // Every entry of the folder's top level, to check that a write left no scratch file behind.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(root_))
            names.push_back(e.path().filename().string());
        return names;
    }

  private:
    std::filesystem::path root_;
};

} // namespace thornmere::test
