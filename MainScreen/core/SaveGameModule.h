#pragma once
// The save games of a stage program: the one writer every save goes through (the save dialog, the quick save,
// the auto-save, the first save, save and exit), the one reader every load goes through (the load dialog, the
// quick load, the replay of the objectives screen), and the names, listing, renaming and deleting of the
// files in the game folder's "\Save Game\" folder.
//
// A save file is "\Save Game\" + name + SaveExtension. The name goes into a file path, so a name that could
// leave the folder or that a file system cannot hold is refused; the names the program writes by itself
// ("QuickSave", "FirstSave") are reserved whatever their letter case, because files are found regardless of
// case.

#include "GameFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere {

struct GameState;
class RestoreView;

// The names the program saves under by itself.
inline constexpr std::string_view kQuickSaveName = "QuickSave";
inline constexpr std::string_view kFirstSaveName = "FirstSave";
inline constexpr std::string_view kAutoSaveName = "AutoSave";
inline constexpr std::string_view kSaveAndExitName = "Save and Exit";

// The results the dialogs and keys report, entries of the campaign table (kind 1).
inline constexpr int16_t kSavedText = 126;
inline constexpr int16_t kSaveFailedText = 127;
inline constexpr int16_t kRenamedText = 128;
inline constexpr int16_t kRenameFailedText = 129;
inline constexpr int16_t kLoadedText = 130;
inline constexpr int16_t kLoadFailedText = 131;
inline constexpr int16_t kReservedNameText = 132;

// ".s" and the stage number, filled to four characters with "_": ".s13", ".s1_", ".s18".
std::string SaveExtensionFor(uint8_t stageNumber);
// "*" and the extension: the pattern of the stage's save files.
std::string SaveListPatternFor(std::string_view saveExtension);

// "QuickSave" or "FirstSave" in any letter case.
bool IsReservedSaveName(std::string_view name);
// A name that can go into the folder's path: not empty, without "..", a path separator, a control character
// or any of the characters : * ? " < > | that some file systems cannot hold.
bool IsSafeSaveName(std::string_view name);

enum class SaveNameCheck { Ok, Empty, Refused };
// What the save dialog makes of a name the player typed: empty, refused (reserved or unsafe, told with entry
// 132), or fit to save under.
SaveNameCheck CheckPlayerSaveName(std::string_view name);

// The "\Save Game\" folder of the game folder (found whatever its case) and a save file in it.
std::filesystem::path SaveGameFolder(const GameFolder& appPath);
std::filesystem::path SaveFilePath(const GameFolder& appPath, std::string_view name,
                                   std::string_view extension);

// Makes the "\Save Game\" folder when it is missing. False when it is still missing.
bool EnsureSaveGameFolder(const GameFolder& appPath);

enum class SaveResult { Saved, Refused, Failed };
// The one writer: the state's save record over the first bytes of the named save file, made with its folder
// when missing. An unsafe name is refused and nothing is written. A failed write leaves the old file whole.
// Reserved names are the callers' business: the program writes them itself.
SaveResult WriteSaveGame(const GameState& state, std::string_view name);

enum class LoadResult { Loaded, OtherStage, Failed };
// The one reader: reads the named save file of the running stage and restores it into the state, redrawing
// the map through the view. The whole file is read and checked first (a record of this stage, at least 792
// bytes) and only then replaces the state: anything but Loaded has changed nothing. Never creates a file.
LoadResult LoadSaveGame(GameState& state, std::string_view name, RestoreView& view);
// The entry of the campaign table that reports a load.
int16_t LoadResultText(LoadResult result);

enum class FileChange { Done, Refused, Failed };
// Renames a save file of the stage. Refused (entry 132) when either name is reserved or unsafe; Failed (entry
// 129) when there is no such file or the new name is taken: a rename never overwrites a file.
FileChange RenameSaveGame(const GameFolder& appPath, std::string_view extension, std::string_view oldName,
                          std::string_view newName);
// Deletes a save file of the stage. Refused (entry 132) for a reserved or unsafe name; Failed when the file
// could not be deleted.
FileChange DeleteSaveGame(const GameFolder& appPath, std::string_view extension, std::string_view name);

struct SaveFileEntry {
    std::string Name;           // the file name without its last four characters (the extension)
    std::filesystem::path Path; // the file
    std::filesystem::file_time_type Modified{};
};
// The stage's save files (names ending in the extension, in any letter case), sorted by name without regard
// to case. An empty list when the folder is missing.
std::vector<SaveFileEntry> ListSaveGames(const GameFolder& appPath, std::string_view extension);

} // namespace thornmere
