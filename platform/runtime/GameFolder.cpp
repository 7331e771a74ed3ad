#include "GameFolder.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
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
    fs::path exact = dir / part;
    if (fs::exists(exact, ec)) return exact;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), part)) return it->path();
    }
    return exact;
}

constexpr std::string_view kCopySuffix = ".thornmere.tmp~";

bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Appends what source holds from offset on, a piece at a time, so that a large file costs no memory.
bool CopyTail(int fd, const fs::path& source, std::size_t offset) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    bool ok = ::lseek(in, static_cast<off_t>(offset), SEEK_SET) >= 0;
    std::vector<uint8_t> piece(std::size_t{64} * 1024);
    while (ok) {
        const ssize_t n = ::read(in, piece.data(), piece.size());
        if (n < 0) ok = false;
        if (n <= 0) break;
        ok = WriteAll(fd, piece.data(), static_cast<std::size_t>(n));
    }
    ::close(in);
    return ok;
}

// Removes the copies that killed writes left in a folder. A running write holds a lock on its copy, so a copy
// that can be locked belongs to no one.
void RemoveStaleCopies(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= kCopySuffix.size() || !name.ends_with(kCopySuffix)) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
        ::close(fd);
    }
}

// Writes head, then the tail of the old file from head's length on, into a locked copy beside path, and
// renames the copy into place.
bool ReplaceThroughCopy(const fs::path& path, std::span<const uint8_t> head, bool keepTail) {
    RemoveStaleCopies(path.parent_path().empty() ? fs::path(".") : path.parent_path());
    std::error_code ec;
    const bool hasOld = keepTail && fs::exists(path, ec);
    if (hasOld && !fs::is_regular_file(path, ec)) return false;
    const fs::path copy = WriteCopyOf(path);
    int fd = -1;
    // Another program's clean-up may remove the copy between its creation and its lock: then make it again.
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return false;
        struct stat held {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &held) != 0 || held.st_nlink == 0) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) return false;
    bool ok = WriteAll(fd, head.data(), head.size());
    if (ok && hasOld) {
        const auto oldSize = fs::file_size(path, ec);
        ok = !ec && (oldSize <= head.size() || CopyTail(fd, path, head.size()));
    }
    ok = ok && ::fsync(fd) == 0;
    if (ok) {
        fs::rename(copy, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(copy, ec);
    // Closed last: the lock keeps other programs' clean-up away from the copy until it is in place.
    ::close(fd);
    return ok;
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

std::optional<std::vector<uint8_t>> ReadFileHead(const fs::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> bytes(maxBytes);
    std::size_t done = 0;
    while (done < maxBytes) {
        const ssize_t n = ::read(fd, bytes.data() + done, maxBytes - done);
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

fs::path WriteCopyOf(const fs::path& path) {
    fs::path copy = path;
    copy += std::string(kCopySuffix);
    return copy;
}

bool ReplaceWholeFile(const fs::path& path, std::span<const uint8_t> content) {
    return ReplaceThroughCopy(path, content, false);
}

bool ReplaceFileHead(const fs::path& path, std::span<const uint8_t> record) {
    return ReplaceThroughCopy(path, record, true);
}

} // namespace thornmere
