/*
 * Names, writes, loads, renames, deletes and lists the save files of a stage. A save is one file
 * in the save folder, its name followed by an extension made from the stage number, so a listing
 * by extension finds one stage's saves. Every operation that takes a name checks it before a path
 * is built from it. The reserved names are barred from renaming and deleting and from
 * CheckPlayerSaveName, while WriteSaveGame and LoadSaveGame accept them.
 */
#include "core/SaveGameModule.h"

#include "core/GameState.h"
#include "core/RestoreGame.h"
#include "core/SaveRecord.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace thornmere {

namespace fs = std::filesystem;

namespace {

// The cast matters because tolower is undefined for negative values other than EOF, which a plain
// char above 127 can be.
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The sizes are compared first because std::equal takes no end for b and would read past a shorter
// one.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && SameIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

// The link itself is examined, so a symbolic link whose target is gone still counts as a taken
// name.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Gives a file a new name unless that name is taken; never replaces a file.
bool RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
    // The flag makes the test for a taken name and the rename one step, so a file that appears
    // after the caller's own test is not replaced.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Other errors, a taken name among them, are final; only an unsupported call goes on to the
    // link.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot rename that way: a new link fails as well when the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    // If the old name cannot be removed, the new one is taken away again so that the file does not
    // stay under both.
    if (::unlink(from.c_str()) != 0) {
        ::unlink(to.c_str());
        return false;
    }
    return true;
}

} // namespace

// Pads to four characters: stage 3 gives ".s3_" and stage 12 gives ".s12".
std::string SaveExtensionFor(uint8_t stageNumber) {
    std::string extension(".s");
    extension.append(std::to_string(stageNumber));
    while (extension.size() < 4) extension += '_';
    return extension;
}

std::string SaveListPatternFor(std::string_view saveExtension) {
    std::string pattern(1, '*');
    pattern.append(saveExtension);
    return pattern;
}

bool IsReservedSaveName(std::string_view name) {
    return SameIgnoringCase(name, kQuickSaveName) || SameIgnoringCase(name, kFirstSaveName);
}

// Refuses path separators, wildcards, control characters and ".." even inside a name, as in
// "a..b". Bytes above 127 pass, so accented letters are allowed.
bool IsSafeSaveName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 32 || code == 127 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    });
}

SaveNameCheck CheckPlayerSaveName(std::string_view name) {
    // Tested first because IsSafeSaveName also rejects an empty name, which would then be reported
    // as Refused.
    if (name.empty()) return SaveNameCheck::Empty;
    if (IsReservedSaveName(name) || !IsSafeSaveName(name)) return SaveNameCheck::Refused;
    return SaveNameCheck::Ok;
}

fs::path SaveGameFolder(const GameFolder& appPath) {
    return appPath.Path("\\Save Game");
}

// Joins the parts unchecked, so callers test the name first. "Harvest" with ".s2_" gives "\Save
// Game\Harvest.s2_".
fs::path SaveFilePath(const GameFolder& appPath, std::string_view name, std::string_view extension) {
    return appPath.Path("\\Save Game\\" + std::string(name) + std::string(extension));
}

bool EnsureSaveGameFolder(const GameFolder& appPath) {
    const fs::path folder = SaveGameFolder(appPath);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The result comes from this test because create_directories also returns false when the
    // folder already exists.
    return fs::is_directory(folder, ec);
}

SaveResult WriteSaveGame(const GameState& state, std::string_view name) {
    if (!IsSafeSaveName(name)) return SaveResult::Refused;
    if (!EnsureSaveGameFolder(state.AppPath)) return SaveResult::Failed;
    return WriteSaveFile(SaveFilePath(state.AppPath, name, state.SaveExtension), state) ? SaveResult::Saved
                                                                                        : SaveResult::Failed;
}

LoadResult LoadSaveGame(GameState& state, std::string_view name, RestoreView& view) {
    if (!IsSafeSaveName(name)) return LoadResult::Failed;
    // Only the record is read, whatever else the file holds; it replaces the state only when it is whole and
    // of this stage.
    switch (ReadSaveFile(SaveFilePath(state.AppPath, name, state.SaveExtension), state)) {
    case SaveReadResult::Ok:
        // Goals met before the load say nothing about the loaded game; the victory test marks them again.
        ClearObjectiveMarks(state);
        // The redraw comes last, so it works on the loaded state with the marks already cleared.
        RedrawRestoredState(state, view);
        return LoadResult::Loaded;
    case SaveReadResult::OtherStage:
        return LoadResult::OtherStage;
    case SaveReadResult::Missing:
    case SaveReadResult::Short:
        break;
    }
    return LoadResult::Failed;
}

// A save of another stage gets the same text as a failed load.
int16_t LoadResultText(LoadResult result) {
    return result == LoadResult::Loaded ? kLoadedText : kLoadFailedText;
}

FileChange RenameSaveGame(const GameFolder& appPath, std::string_view extension, std::string_view oldName,
                          std::string_view newName) {
    for (const std::string_view name : {oldName, newName}) {
        if (IsReservedSaveName(name) || !IsSafeSaveName(name)) return FileChange::Refused;
    }
    const fs::path from = SaveFilePath(appPath, oldName, extension);
    const fs::path to = SaveFilePath(appPath, newName, extension);
    // The new name is looked up regardless of case too: a file of another case counts as taken.
    if (!fs::is_regular_file(from) || Exists(to)) return FileChange::Failed;
    // The new name may have been taken since the test above, so this step can still fail.
    return RenameWithoutReplacing(from, to) ? FileChange::Done : FileChange::Failed;
}

FileChange DeleteSaveGame(const GameFolder& appPath, std::string_view extension, std::string_view name) {
    if (IsReservedSaveName(name) || !IsSafeSaveName(name)) return FileChange::Refused;
    const fs::path file = SaveFilePath(appPath, name, extension);
    std::error_code ec;
    // Without this test, remove would also delete an empty folder of that name.
    if (!fs::is_regular_file(file, ec)) return FileChange::Failed;
    return fs::remove(file, ec) ? FileChange::Done : FileChange::Failed;
}

std::vector<SaveFileEntry> ListSaveGames(const GameFolder& appPath, std::string_view extension) {
    std::vector<SaveFileEntry> entries;
    std::error_code ec;
    // A missing folder sets the error and gives an empty list; an error on the way ends the walk
    // and keeps the entries found so far.
    for (fs::directory_iterator it(SaveGameFolder(appPath), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string fileName = it->path().filename().string();
        // A file named by the extension alone is skipped, as its save name would be empty.
        // "Harvest.S2_" matches ".s2_" and is listed as "Harvest".
        if (fileName.size() <= extension.size() || !EndsWithIgnoringCase(fileName, extension)) continue;
        // A separate error code keeps trouble with one file from ending the loop.
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        SaveFileEntry entry;
        entry.Name = fileName.substr(0, fileName.size() - extension.size());
        entry.Path = it->path();
        entry.Modified = it->last_write_time(fileError);
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const SaveFileEntry& a, const SaveFileEntry& b) {
        return LessIgnoringCase(a.Name, b.Name);
    });
    return entries;
}

} // namespace thornmere
