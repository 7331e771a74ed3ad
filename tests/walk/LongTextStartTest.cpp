// Every program started as a player starts it, over a game folder whose every text entry is of the longest
// length a table keeps: each must show its window. Not timed: the bound lies far above a normal start and
// only a start that never ends breaks it, as when every caption was fitted again after each of its codes. The
// start-up benchmark gives the times.

#include "DemoFolder.h"
#include "TextTable.h"
#include "platform/system/QtTestApp.h"
#include "support/ScratchGameFolder.h"
#include "support/TracedStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

constexpr int kStartBoundMs = 120000; // a normal start of the slowest, sanitized, takes a few seconds

struct ProgramRow {
    const char* name;
    const char* built; // the program file the build made
    const char* mark;  // the start-up trace's mark of its first window painted
};

void PrintTo(const ProgramRow& row, std::ostream* out) {
    *out << row.name;
}

class LongTextStartTest : public ::testing::TestWithParam<ProgramRow> {
  protected:
    void SetUp() override {
        root_ = test::ScratchGameFolderPath("long_text_start");
        // The stage program must pass its stage's gate.
        ASSERT_TRUE(test::MakeScratchGameFolder(root_, {.camp = 13, .levelinfo = 13}));
        const auto problems = demo::WriteDemoTexts(root_, demo::DemoTextLength::Longest);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_P(LongTextStartTest, ShowsItsWindow) {
    const ProgramRow& row = GetParam();
    // The tables do hold entries of the longest length.
    EXPECT_EQ(TextTable::Load(root_ / "localizations" / "menu.loc", 1).Entry(0).size(),
              static_cast<std::size_t>(TextEntryCapacity));
    const fs::path program = root_ / fs::path(row.built).filename();
    fs::copy_file(row.built, program);
    fs::copy_file(THORNMERE_MEDIA_MODULE, root_ / fs::path(THORNMERE_MEDIA_MODULE).filename());

    const test::TracedStart start = test::StartUntilMark(program, row.mark, kStartBoundMs);
    EXPECT_TRUE(start.reached && !start.ended)
        << row.name << (start.ended ? " ended" : " showed no window") << "; its error stream:\n"
        << start.told.right(2000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryProgram, LongTextStartTest,
    ::testing::Values(ProgramRow{"lobbypack", THORNMERE_LOBBYPACK, "title-shown"},
                      ProgramRow{"tunerpanel", THORNMERE_TUNERPANEL, "window-shown"},
                      ProgramRow{"stage13pack", THORNMERE_STAGE13PACK, "map-interactive"},
                      ProgramRow{"trainingpack", THORNMERE_TRAININGPACK, "map-interactive"}),
    [](const auto& program) { return std::string(program.param.name); });

} // namespace
} // namespace thornmere
