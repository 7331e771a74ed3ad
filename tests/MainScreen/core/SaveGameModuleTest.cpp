/*
 * Tests the save files on disk: which names are accepted, and how files are written, loaded,
 * renamed, deleted and listed. Each fixture test works in a temporary folder of its own, with
 * saves in "Save Game" below the game folder, and places files there directly to set up a case.
 * Names are matched without regard to letter case throughout. Results keep two kinds of trouble
 * apart for writing, renaming and deleting: Refused means that the name is not allowed, Failed
 * that the files did not permit the change.
 */
#include "core/SaveGameModule.h"

#include "core/GameState.h"
#include "core/SaveRecord.h"
#include "support/RecordingRestoreView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

TEST(SaveNamesTest, TheExtensionCarriesTheStageFilledToFourCharacters) {
    EXPECT_EQ(SaveExtensionFor(13), ".s13");
    // The extension has four characters, so a stage of one digit is filled up with an underscore,
    // while 13 and 18 need no filling.
    EXPECT_EQ(SaveExtensionFor(1), ".s1_");
    EXPECT_EQ(SaveExtensionFor(18), ".s18");
    EXPECT_EQ(SaveListPatternFor(".s13"), "*.s13");
}

TEST(SaveNamesTest, ReservedAndUnsafeNamesAreRefusedInAnyLetterCase) {
    struct Case {
        const char* name;
        SaveNameCheck check;
    };
    // Reserved names are compared as a whole, so "QuickSave2" passes although it begins with one.
    // Two dots are refused anywhere in a name, as "a..b" shows, and the empty name has its own
    // result so that it can be told from a forbidden one.
    const std::vector<Case> cases = {
        {"", SaveNameCheck::Empty},
        {"My game", SaveNameCheck::Ok},
        {"Twenty characters ok", SaveNameCheck::Ok},
        {"AutoSave", SaveNameCheck::Ok},
        {"Save and Exit", SaveNameCheck::Ok},
        {"QuickSave2", SaveNameCheck::Ok},
        {"QuickSave", SaveNameCheck::Refused},
        {"quicksave", SaveNameCheck::Refused},
        {"QUICKSAVE", SaveNameCheck::Refused},
        {"FirstSave", SaveNameCheck::Refused},
        {"firstSAVE", SaveNameCheck::Refused},
        {"..", SaveNameCheck::Refused},
        {"../lobbypack", SaveNameCheck::Refused},
        {"a..b", SaveNameCheck::Refused},
        {"dir/name", SaveNameCheck::Refused},
        {"dir\\name", SaveNameCheck::Refused},
        {"c:name", SaveNameCheck::Refused},
        {"why?", SaveNameCheck::Refused},
        {"star*", SaveNameCheck::Refused},
        {"\"quoted\"", SaveNameCheck::Refused},
        {"a<b>c", SaveNameCheck::Refused},
        {"pipe|", SaveNameCheck::Refused},
        {"tab\there", SaveNameCheck::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckPlayerSaveName(c.name), c.check);
    }
}

class SaveGameModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id are both part of the path, so tests running at the
        // same time do not share a folder.
        root_ = fs::temp_directory_path() /
                (std::string("thornmere-savegame-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // The game folder is made, but "Save Game" inside it is not, because the first writer test
        // needs it to be missing.
        fs::create_directories(root_ / "game");
        state_.AppPath = GameFolder(root_ / "game");
        state_.StageNumber = 13;
        state_.SaveExtension = ".s13";
        state_.Difficulty = 2;
        state_.Gold = 4321;
        state_.Rival1.RivalAlive = Bool16::True();
    }
    void TearDown() override { fs::remove_all(root_); }

    [[nodiscard]] fs::path Folder() const { return root_ / "game" / "Save Game"; }
    [[nodiscard]] fs::path File(const std::string& name) const { return Folder() / (name + ".s13"); }

    // Writes a file without going through the module under test, and makes the parent folder
    // first, since an output stream does not create folders.
    static void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The record as a vector, so that it can be compared with what ReadWholeFile returns and
    // shortened for the broken file.
    static std::vector<uint8_t> RecordOf(const SavedState& state) {
        const SaveRecord record = CopyStateToSaveRecord(state);
        return {record.begin(), record.end()};
    }
    // Every path under the test's folder, to show that nothing else was made.
    [[nodiscard]] std::vector<std::string> Tree() const {
        // Paths are relative to the test's folder. They are sorted because a directory iterator
        // promises no order, and two listings have to be comparable.
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            paths.push_back(fs::relative(entry.path(), root_).string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    fs::path root_;
    GameState state_;
};

TEST_F(SaveGameModuleTest, TheWriterMakesTheMissingFolderAndWritesTheRecord) {
    ASSERT_FALSE(fs::exists(Folder()));
    EXPECT_EQ(WriteSaveGame(state_, "AutoSave"), SaveResult::Saved);
    EXPECT_EQ(ReadWholeFile(File("AutoSave")), RecordOf(state_));

    // A file of another case is the same save: it is written over, no second file appears.
    WriteBytes(Folder() / "quicksave.s13", std::vector<uint8_t>(792, 0x11));
    // The writer accepts this reserved name although CheckPlayerSaveName refuses it: the
    // reservation binds names typed by the player, not the game's own saves.
    EXPECT_EQ(WriteSaveGame(state_, "QuickSave"), SaveResult::Saved);
    EXPECT_EQ(ReadWholeFile(Folder() / "quicksave.s13"), RecordOf(state_));
    // The existing spelling of the file name is kept. The check relies on a file system that tells
    // upper and lower case apart.
    EXPECT_FALSE(fs::exists(File("QuickSave")));
}

TEST_F(SaveGameModuleTest, AnUnsafeNameWritesNothingAnywhere) {
    // The folder is made before the listing is taken, so that a difference afterwards can come
    // from nothing but a refused save.
    fs::create_directories(Folder());
    const auto before = Tree();
    // From "Save Game", "../escaped" would land in the game folder, which Tree covers too, so a
    // file written outside the save folder would be seen. The empty name is refused here like the
    // others.
    for (const char* name : {"../escaped", "..", "a/b", "c:d", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WriteSaveGame(state_, name), SaveResult::Refused);
    }
    EXPECT_EQ(Tree(), before);
}

TEST_F(SaveGameModuleTest, AFailedWriteSaysSoAndLeavesTheOldFileWhole) {
    const std::vector<uint8_t> old(800, 0x42);
    WriteBytes(File("Mine"), old);
    // The new record is written beside the old file first; a folder in that place makes the write fail.
    fs::create_directories(WriteCopyOf(File("Mine")));
    EXPECT_EQ(WriteSaveGame(state_, "Mine"), SaveResult::Failed);
    EXPECT_EQ(ReadWholeFile(File("Mine")), old);

    // A "Save Game" that is a file cannot hold saves.
    fs::remove_all(Folder());
    // With a plain file at the folder's path, no folder can be made there. The writer must report
    // this and leave the file's three bytes alone.
    WriteBytes(Folder(), {1, 2, 3});
    EXPECT_EQ(WriteSaveGame(state_, "Mine"), SaveResult::Failed);
    EXPECT_EQ(ReadWholeFile(Folder()), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(SaveGameModuleTest, TheReaderRestoresOnlyAWholeRecordOfThisStageAndNeverMakesAFile) {
    // The saved gold of 99 differs from the fixture's 4321, so a successful load can be told from
    // one that changed nothing.
    SavedState saved = state_;
    saved.Gold = 99;
    SavedState otherStage = saved;
    otherStage.StageNumber = 12;
    std::vector<uint8_t> shortRecord = RecordOf(saved);
    shortRecord.pop_back();
    WriteBytes(File("Good"), RecordOf(saved));
    // Here the extension is in upper case as well. The load of "Upper" below finds this file, so
    // both the name and the extension are matched in any case.
    WriteBytes(Folder() / "upper.S13", RecordOf(saved));
    WriteBytes(File("Other"), RecordOf(otherStage));
    WriteBytes(File("Short"), shortRecord);

    struct Case {
        const char* name;
        LoadResult result;
    };
    for (const Case c : {Case{"Good", LoadResult::Loaded}, Case{"GOOD", LoadResult::Loaded},
                         Case{"Upper", LoadResult::Loaded}, Case{"Other", LoadResult::OtherStage},
                         Case{"Short", LoadResult::Failed}, Case{"Missing", LoadResult::Failed},
                         Case{"../Good", LoadResult::Failed}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own copy, so that one load cannot affect the next, and the
        // untouched fixture state serves as the reference for refused files.
        GameState state = state_;
        test::RecordingRestoreView view;
        const auto before = Tree();
        EXPECT_EQ(LoadSaveGame(state, c.name, view), c.result);
        EXPECT_EQ(Tree(), before) << "reading makes no file";
        if (c.result == LoadResult::Loaded) {
            EXPECT_EQ(state.Gold, 99);
            EXPECT_FALSE(view.calls.empty());
            EXPECT_EQ(LoadResultText(c.result), 130);
        } else {
            EXPECT_TRUE(static_cast<const SavedState&>(state) == static_cast<const SavedState&>(state_));
            EXPECT_TRUE(view.calls.empty()) << "a refused file redraws nothing";
            // The player gets the same text, 131, for a save of another stage as for a missing or
            // broken one, although the results differ.
            EXPECT_EQ(LoadResultText(c.result), 131);
        }
    }
}

// The objectives screen's marks are not saved: goals met in the game before a load must not show as met in
// the loaded one (the victory test marks them again), while a refused file leaves the running game's marks.
TEST_F(SaveGameModuleTest, ALoadClearsTheObjectiveMarksOfTheGameBefore) {
    WriteBytes(File("Good"), RecordOf(state_));
    WriteBytes(File("Other"), [&] {
        SavedState other = state_;
        other.StageNumber = 12;
        return RecordOf(other);
    }());
    // The second file is whole but belongs to stage 12. It shows that the marks are cleared after
    // the record has been accepted, not at the start of the load.
    for (const auto& [name, cleared] : {std::pair{"Good", true}, std::pair{"Other", false}}) {
        SCOPED_TRACE(name);
        GameState state = state_;
        state.ObjectiveMet = {1, 1, 0, 1, 0};
        state.AllObjectivesMet = Bool16::True();
        test::RecordingRestoreView view;
        LoadSaveGame(state, name, view);
        EXPECT_EQ(state.ObjectiveMet,
                  (cleared ? std::array<uint8_t, 5>{} : std::array<uint8_t, 5>{1, 1, 0, 1, 0}));
        EXPECT_EQ(state.AllObjectivesMet.isTrue(), !cleared);
    }
}

TEST_F(SaveGameModuleTest, ARenameRefusesReservedNamesOnBothSidesAndNeverOverwrites) {
    // The three contents differ, so the comparisons below show not only that a file exists but
    // also which save it holds.
    const std::vector<uint8_t> mine(792, 1);
    const std::vector<uint8_t> yours(792, 2);
    const std::vector<uint8_t> quick(792, 3);
    struct Case {
        const char* from;
        const char* to;
        FileChange change;
    };
    // A target that exists gives Failed even when it is spelled in another case, as "YOURS" does
    // for Yours. Reserved names are refused as source and as target, and an unsafe target is
    // refused in the same way.
    const std::vector<Case> cases = {
        {"Mine", "Renamed", FileChange::Done},           {"Mine", "Yours", FileChange::Failed},
        {"Mine", "YOURS", FileChange::Failed},           {"Missing", "New", FileChange::Failed},
        {"QuickSave", "Old quick", FileChange::Refused}, {"quickSAVE", "Old quick", FileChange::Refused},
        {"Mine", "FirstSave", FileChange::Refused},      {"Mine", "firstsave", FileChange::Refused},
        {"Mine", "../Mine", FileChange::Refused},        {"Mine", "a:b", FileChange::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // The folder is rebuilt for each case, because a rename that succeeds would take "Mine"
        // away from the cases after it.
        fs::remove_all(Folder());
        WriteBytes(File("Mine"), mine);
        WriteBytes(File("Yours"), yours);
        WriteBytes(File("QuickSave"), quick);
        EXPECT_EQ(RenameSaveGame(state_.AppPath, ".s13", c.from, c.to), c.change);
        if (c.change == FileChange::Done) {
            EXPECT_FALSE(fs::exists(File("Mine")));
            EXPECT_EQ(ReadWholeFile(File("Renamed")), mine);
        } else {
            EXPECT_EQ(ReadWholeFile(File("Mine")), mine);
            EXPECT_EQ(ReadWholeFile(File("Yours")), yours);
            EXPECT_EQ(ReadWholeFile(File("QuickSave")), quick);
            // Besides the old contents, the number of files is checked, so that a copy left behind
            // under the new name would be noticed.
            EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 3);
        }
    }
}

TEST_F(SaveGameModuleTest, DeletingRefusesTheReservedNamesInAnyCase) {
    WriteBytes(File("Mine"), {1});
    WriteBytes(File("FirstSave"), {2});
    EXPECT_EQ(DeleteSaveGame(state_.AppPath, ".s13", "FIRSTSAVE"), FileChange::Refused);
    EXPECT_EQ(DeleteSaveGame(state_.AppPath, ".s13", "../Mine"), FileChange::Refused);
    EXPECT_TRUE(fs::exists(File("FirstSave")));
    // The lower-case name deletes Mine.s13. The same request made again below finds no file and
    // gives Failed, not Done.
    EXPECT_EQ(DeleteSaveGame(state_.AppPath, ".s13", "mine"), FileChange::Done);
    EXPECT_FALSE(fs::exists(File("Mine")));
    EXPECT_EQ(DeleteSaveGame(state_.AppPath, ".s13", "Mine"), FileChange::Failed);
}

TEST_F(SaveGameModuleTest, TheListHoldsThisStagesSavesSortedWithoutRegardToCase) {
    EXPECT_TRUE(ListSaveGames(state_.AppPath, ".s13").empty()) << "no folder, no saves";
    // Three of these belong in the list, beta.S13 among them in spite of its capital letter. The
    // others have another stage's extension, a further extension after it, or no name in front of
    // it.
    for (const char* file : {"zeta.s13", "Alpha.s13", "beta.S13", "other.s12", "x.s13.bak", ".s13"})
        WriteBytes(Folder() / file, {0});
    // A folder is not a save, even when its name ends in the right extension.
    fs::create_directories(Folder() / "folder.s13");

    std::vector<std::string> names;
    for (const SaveFileEntry& entry : ListSaveGames(state_.AppPath, ".s13")) {
        names.push_back(entry.Name);
        // An entry's name comes without the extension, while its path leads to the file in the
        // save folder.
        EXPECT_EQ(entry.Path.parent_path(), Folder());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "zeta"}));
}

} // namespace
} // namespace thornmere
