#include "GameFolder.h"
#include "support/ScratchPath.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

class GameFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("thornmere-folder");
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
    fs::create_directories(WriteCopyOf(root_ / "Optim.vx") / "x");
    const std::vector<uint8_t> record = {'n'};
    EXPECT_FALSE(ReplaceFileHead(root_ / "Optim.vx", record));
    EXPECT_EQ(Read(root_ / "Optim.vx"), "old");
    // A missing folder is a failure too, not a crash.
    EXPECT_FALSE(ReplaceFileHead(root_ / "no such folder" / "x.vx", record));
}

// A write killed part-way leaves its copy behind. The next write into that folder removes every copy that no
// running write holds, and nothing else: not a copy in another folder, not a copy being written, not a
// player's file that merely looks alike.
TEST_F(GameFolderTest, TheNextWriteRemovesCopiesThatKilledWritesLeft) {
    Write(root_ / "QuickSave.s13.thornmere.tmp~", "half a save");
    Write(root_ / "Advanced.vx.thornmere.tmp~", "half");
    Write(root_ / "Save Game" / "Mine.s13.thornmere.tmp~", "other folder");
    Write(root_ / "notes.tmp~", "the player's");
    Write(root_ / ".thornmere.tmp~", "no name before the mark");
    fs::create_directories(root_ / "folder.thornmere.tmp~");
    Write(root_ / "Busy.vx.thornmere.tmp~", "being written");
    const int busy = ::open((root_ / "Busy.vx.thornmere.tmp~").c_str(), O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    const std::vector<uint8_t> record = {'n', 'e', 'w'};
    EXPECT_TRUE(ReplaceFileHead(root_ / "Optim.vx", record));
    ::close(busy);
    EXPECT_FALSE(fs::exists(root_ / "QuickSave.s13.thornmere.tmp~"));
    EXPECT_FALSE(fs::exists(root_ / "Advanced.vx.thornmere.tmp~"));
    EXPECT_FALSE(fs::exists(root_ / "Optim.vx.thornmere.tmp~"));
    for (const fs::path& kept :
         {root_ / "Save Game" / "Mine.s13.thornmere.tmp~", root_ / "notes.tmp~", root_ / ".thornmere.tmp~",
          root_ / "folder.thornmere.tmp~", root_ / "Busy.vx.thornmere.tmp~"})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_EQ(Read(root_ / "Optim.vx"), "new");
}

// A real kill: a child process replaces the head of a large file over and over and is killed part-way. The
// file is whole (old or new head, full tail), and the parent's next write into the folder leaves no copy.
TEST_F(GameFolderTest, AKilledWriteLeavesAWholeFileAndItsCopyGoesNextTime) {
    const fs::path save = root_ / "QuickSave.s13";
    const std::string tail(std::size_t{8} * 1024 * 1024, 't');
    Write(save, "AAAA" + tail);
    bool copyLeft = false;
    for (int round = 0; round < 5 && !copyLeft; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::vector<uint8_t> record = {'B', 'B', 'B', 'B'};
            for (;;) ReplaceFileHead(save, record);
        }
        ::usleep(static_cast<useconds_t>(30000 + 20000 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        copyLeft = fs::exists(WriteCopyOf(save));
        const auto size = fs::file_size(save);
        EXPECT_EQ(size, tail.size() + 4);
        const auto head = ReadFileHead(save, 4);
        ASSERT_TRUE(head.has_value());
        const std::string first(head->begin(), head->end());
        EXPECT_TRUE(first == "AAAA" || first == "BBBB") << first;
    }
    ASSERT_TRUE(copyLeft) << "no kill came during a write";
    const std::vector<uint8_t> options = {1, 2};
    EXPECT_TRUE(ReplaceFileHead(root_ / "Advanced.vx", options));
    EXPECT_FALSE(fs::exists(WriteCopyOf(save)));
}

// A small record's read costs the record, not the file: the first bytes of a huge file, fewer of a short one.
TEST_F(GameFolderTest, ReadingAHeadReadsNoMoreThanAsked) {
    Write(root_ / "short.vx", "abc");
    EXPECT_EQ(ReadFileHead(root_ / "short.vx", 23), (std::vector<uint8_t>{'a', 'b', 'c'}));
    Write(root_ / "huge.vx", "HEAD");
    fs::resize_file(root_ / "huge.vx", 1ULL << 32); // sparse: 4 GiB that take no disk
    EXPECT_EQ(ReadFileHead(root_ / "huge.vx", 2), (std::vector<uint8_t>{'H', 'E'}));
    EXPECT_FALSE(ReadFileHead(root_ / "missing.vx", 2));
    EXPECT_FALSE(ReadFileHead(root_, 2));
}

} // namespace
} // namespace thornmere
