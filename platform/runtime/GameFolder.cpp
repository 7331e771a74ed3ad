#include "GameFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace thornmere {

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of dir whose name matches part: the exact name first, then one of another case.
fs::path FindPart(const fs::path& dir, const std::string& part) {
    std::error_code ec;
    const fs::path exact = dir / part;
    if (fs::exists(exact, ec)) return exact;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), part)) return it->path();
    }
    return exact;
}

bool WriteAndSync(const fs::path& path, std::span<const uint8_t> content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

GameFolder GameFolder::OfRunningProgram() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return GameFolder(ec ? fs::current_path() : exe.parent_path());
}

fs::path GameFolder::Path(std::string_view name) const {
    fs::path result = root_;
    std::string part;
    auto flush = [&] {
        if (!part.empty() && part != ".") result = FindPart(result, part);
        part.clear();
    };
    for (char c : name) {
        if (c == '\\' || c == '/') {
            flush();
        } else {
            part += c;
        }
    }
    flush();
    return result;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool ReplaceWholeFile(const fs::path& path, std::span<const uint8_t> content) {
    fs::path temp = path;
    temp += ".tmp~";
    if (!WriteAndSync(temp, content)) {
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool ReplaceFileHead(const fs::path& path, std::span<const uint8_t> record) {
    std::vector<uint8_t> content(record.begin(), record.end());
    std::error_code ec;
    if (fs::exists(path, ec)) {
        auto old = ReadWholeFile(path);
        if (!old) return false;
        if (old->size() > content.size())
            content.insert(content.end(), old->begin() + static_cast<std::ptrdiff_t>(record.size()),
                           old->end());
    }
    return ReplaceWholeFile(path, content);
}

} // namespace thornmere
