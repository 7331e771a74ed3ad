#pragma once
// The game folder: where the program file lies, and every data file under it.
//
// The game names its files Windows-style ("\Save Game\", "\Fight_in.vx") and the data may come from a
// case-insensitive file system, so a name is found whatever the case of the file on disk, and a new file is
// made under the name as the game gives it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere {

class GameFolder {
  public:
    explicit GameFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // The folder of the running program file (AppPath).
    static GameFolder OfRunningProgram();

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

    // The path of a game-folder name such as "\Save Game\QuickSave.s13": each part is matched
    // case-insensitively against what exists; parts that do not exist keep the given spelling.
    [[nodiscard]] std::filesystem::path Path(std::string_view name) const;

  private:
    std::filesystem::path root_;
};

// The whole content of a file, or nothing when it is missing or unreadable. Never creates a file.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);

// At most the first maxBytes bytes of a file (fewer when it is shorter), or nothing when it is missing or
// unreadable. For the small records, which must not cost the size of whatever else a file holds.
std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces the first bytes of a file by a new record without ever leaving a half-written file: the new record
// is written over a copy of the old file in the same folder (bytes beyond the record stay, copied piece by
// piece) and the copy is renamed into place. The file is created when missing. False when anything fails; the
// old file is then as it was.
//
// The copy is "<name>.thornmere.tmp~". A program killed while writing leaves it behind; the next write into
// that folder, by any of the game's programs, removes every such copy that no running write holds. No other
// file is ever touched.
bool ReplaceFileHead(const std::filesystem::path& path, std::span<const uint8_t> record);

// Writes a whole new content the same safe way (for files that are rewritten whole).
bool ReplaceWholeFile(const std::filesystem::path& path, std::span<const uint8_t> content);

// The name of the copy that a write of path goes through.
std::filesystem::path WriteCopyOf(const std::filesystem::path& path);

} // namespace thornmere
