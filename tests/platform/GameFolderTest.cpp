#include "GameFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

class GameFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("thornmere-folder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const fs::path& p, const std::string& content) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    static std::string Read(const fs::path& p) {
        auto bytes = ReadWholeFile(p);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
    }

    fs::path root_;
};

TEST_F(GameFolderTest, FindsNamesWhateverTheirCaseAndKeepsTheGivenSpellingForNewOnes) {
    Write(root_ / "save game" / "QUICKSAVE.S13", "x");
    const GameFolder folder(root_);
    EXPECT_EQ(folder.Path("\\Save Game\\QuickSave.s13"), root_ / "save game" / "QUICKSAVE.S13");
    EXPECT_EQ(folder.Path("\\Save Game\\New.s13"), root_ / "save game" / "New.s13");
    EXPECT_EQ(folder.Path("\\Fight_in.vx"), root_ / "Fight_in.vx");
    EXPECT_EQ(folder.Path("/localizations/levels.loc"), root_ / "localizations" / "levels.loc");
}

TEST_F(GameFolderTest, ReadingAMissingFileGivesNothingAndCreatesNothing) {
    EXPECT_FALSE(ReadWholeFile(root_ / "missing.vx"));
    EXPECT_FALSE(fs::exists(root_ / "missing.vx"));
    EXPECT_FALSE(ReadWholeFile(root_)); // a folder is not a file
}

TEST_F(GameFolderTest, ReplacingTheHeadKeepsTheTailAndCreatesMissingFiles) {
    const std::vector<uint8_t> record = {'N', 'E', 'W'};
    Write(root_ / "long.vx", "oldTAIL");
    Write(root_ / "short.vx", "o");
    EXPECT_TRUE(ReplaceFileHead(root_ / "long.vx", record));
    EXPECT_TRUE(ReplaceFileHead(root_ / "short.vx", record));
    EXPECT_TRUE(ReplaceFileHead(root_ / "new.vx", record));
    EXPECT_EQ(Read(root_ / "long.vx"), "NEWTAIL");
    EXPECT_EQ(Read(root_ / "short.vx"), "NEW");
    EXPECT_EQ(Read(root_ / "new.vx"), "NEW");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 3)
        << "no temporary file left";
}

TEST_F(GameFolderTest, AFailedReplaceLeavesTheOldFileAsItWas) {
    Write(root_ / "Optim.vx", "old");
    // A folder in the way of the temporary copy makes the write fail.
    fs::create_directories(root_ / "Optim.vx.tmp~" / "x");
    const std::vector<uint8_t> record = {'n'};
    EXPECT_FALSE(ReplaceFileHead(root_ / "Optim.vx", record));
    EXPECT_EQ(Read(root_ / "Optim.vx"), "old");
    // A missing folder is a failure too, not a crash.
    EXPECT_FALSE(ReplaceFileHead(root_ / "no such folder" / "x.vx", record));
}

} // namespace
} // namespace thornmere
