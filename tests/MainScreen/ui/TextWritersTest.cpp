/*
 * Tests writing table texts into a label and a list box against six small .loc files built in a
 * scratch folder. The fixture encodes the same four-entry layout into each file and loads them as
 * kinds 1 to 6, so a test picks a text by entry index and kind. Entry 1 holds the first two
 * letters of the file's name, which shows which table answered.
 */
#include "core/TextWriters.h"

#include "VarnControls.h"
#include "platform/system/QtTestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

// A .loc file of the given entries.
std::vector<uint8_t> LocFile(const std::vector<std::vector<int16_t>>& entries) {
    std::vector<uint8_t> bytes;
    // Low byte first: 3000 goes out as B8 0B. Counts and lengths pass through int16_t too, so
    // neither may exceed 32767.
    const auto put = [&](int16_t value) {
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    };
    put(static_cast<int16_t>(entries.size()));
    for (const auto& entry : entries) {
        put(static_cast<int16_t>(entry.size()));
        for (const int16_t code : entry) put(code);
    }
    return bytes;
}

class TextWritersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("thornmere-textwriters-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "localizations");
        const std::vector<int16_t> longEntry(3000, 'x');
        for (const char* file : {"campaign.loc", "missions.loc", "captions.loc", "campaign1.loc",
                                 "levels.loc", "tutorial.loc"}) {
            const std::string name(file);
            // Entry 3 lies behind the 3000 codes, so it is found only if loading steps over the
            // whole long entry, including what it doesn't keep.
            const auto bytes = LocFile({{}, {name[0], name[1]}, longEntry, {'A', 13, 10, 'B'}});
            std::ofstream(root_ / "localizations" / file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        for (int kind = 1; kind <= 6; ++kind) tables_.Load(GameFolder(root_), kind);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    TextTables tables_;
};

TEST_F(TextWritersTest, ALabelShowsTheEntryOfItsTableOrNothing) {
    VarnLabel label;
    const std::vector<std::pair<uint8_t, QString>> kinds = {{1, "ca"}, {2, "mi"}, {3, "ca"}, {4, "ca"},
                                                            {5, "le"}, {6, "tu"}, {7, ""},   {0, ""}};
    for (const auto& [kind, text] : kinds) {
        SCOPED_TRACE(kind);
        // A stale text makes an empty result prove that the label was cleared, not merely left
        // alone.
        label.SetCaption("old");
        ShowTableText(tables_, label, 1, kind);
        EXPECT_EQ(label.Caption(), text);
    }
    label.SetCaption("old");
    ShowTableText(tables_, label, 0, 1);
    EXPECT_EQ(label.Caption(), "") << "an entry of length 0";
    ShowTableText(tables_, label, 2, 3);
    EXPECT_EQ(label.Caption().size(), 2049) << "an entry longer than the table keeps stops at its end";
    ShowTableText(tables_, label, 200, 3);
    EXPECT_EQ(label.Caption(), "") << "an entry the table does not hold";
}

TEST_F(TextWritersTest, AListIsFilledOnlyFromTheCaptionsCampaign1AndLevelsTables) {
    VarnListBox list;
    for (const uint8_t kind : {1, 2, 6, 7}) {
        SCOPED_TRACE(kind);
        // Kind 5 puts two rows in first, so the count of 0 shows that the other kind empties the
        // list.
        FillTableTextBox(tables_, list, 3, 5);
        ASSERT_EQ(list.ListCount(), 2);
        FillTableTextBox(tables_, list, 3, kind);
        EXPECT_EQ(list.ListCount(), 0);
    }
    for (const uint8_t kind : {3, 4, 5}) {
        // From the second pass on the list already holds two rows; still counting 2 shows that
        // filling replaces them.
        FillTableTextBox(tables_, list, 3, kind);
        ASSERT_EQ(list.ListCount(), 2);
        EXPECT_EQ(list.List(0), "A");
        EXPECT_EQ(list.List(1), "B");
    }
}

} // namespace
} // namespace thornmere
