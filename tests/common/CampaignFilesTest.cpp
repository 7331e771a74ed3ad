/*
 * Checks the small files that carry one number from 0 to 255 as text. The parameterised test feeds
 * byte strings straight to the parser, while the others write, read and overwrite files in a fresh
 * ScratchFolder and look at the raw bytes on disk. A result carries a state beside its value: Ok,
 * NoNumber for content that gives no number in range, and Missing where there is no file to read.
 */
#include "CampaignFiles.h"

#include "CodecTestSupport.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::ToBytes;

struct ParseCase {
    const char* content;
    HandOverState state;
    int value;
};

// GoogleTest finds this overload by argument type when it prints a parameter. PrintToString
// escapes the line ends, so a case with CR LF still shows on one line.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.content));
}

class HandOverParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HandOverParse, ReadsTheFirstNumberFrom0To255) {
    const ParseCase& c = GetParam();
    const HandOverNumber n = ParseHandOverNumber(ToBytes(c.content));
    EXPECT_EQ(n.state, c.state);
    if (c.state == HandOverState::Ok) {
        EXPECT_EQ(n.value, c.value);
    }
}

// 255 and 256 stand on both sides of the upper limit, and the long run of nines is far past 32
// bits. A second line is ignored, as in 17 then 99, but letters right behind the digits spoil the
// number.
INSTANTIATE_TEST_SUITE_P(
    Contents, HandOverParse,
    ::testing::Values(
        ParseCase{"13\r\n", HandOverState::Ok, 13}, ParseCase{"13", HandOverState::Ok, 13},
        ParseCase{" 7 \r\n", HandOverState::Ok, 7}, ParseCase{"0\r\n", HandOverState::Ok, 0},
        ParseCase{"255\r\n", HandOverState::Ok, 255}, ParseCase{"17\r\n99\r\n", HandOverState::Ok, 17},
        ParseCase{"4\n", HandOverState::Ok, 4}, ParseCase{"", HandOverState::NoNumber, 0},
        ParseCase{"\r\n", HandOverState::NoNumber, 0}, ParseCase{"abc", HandOverState::NoNumber, 0},
        ParseCase{"13abc", HandOverState::NoNumber, 0}, ParseCase{"300", HandOverState::NoNumber, 0},
        ParseCase{"256\r\n", HandOverState::NoNumber, 0},
        ParseCase{"99999999999999999999", HandOverState::NoNumber, 0},
        ParseCase{"-1", HandOverState::NoNumber, 0}));

TEST(HandOverFiles, WritesDigitsAndCrLf) {
    EXPECT_EQ(FormatHandOverNumber(1), (std::vector<uint8_t>{0x31, 0x0D, 0x0A}));
    EXPECT_EQ(FormatHandOverNumber(17), (std::vector<uint8_t>{0x31, 0x37, 0x0D, 0x0A}));
    EXPECT_EQ(FormatHandOverNumber(0), (std::vector<uint8_t>{0x30, 0x0D, 0x0A}));
    EXPECT_EQ(FormatHandOverNumber(255), ToBytes("255\r\n"));
}

TEST(HandOverFiles, EachFileHasItsOwnName) {
    test::ScratchFolder dir;
    const struct {
        HandOverFile file;
        const char* name;
        uint8_t value;
    } rows[] = {{HandOverFile::LGame, "LGame.vx", 1},
                {HandOverFile::Options, "Options.vx", 3},
                {HandOverFile::levelinfo, "levelinfo.vx", 17},
                {HandOverFile::camp, "camp.vx", 9}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadHandOverFile(dir.Folder(), row.file).state, HandOverState::Missing);
        ASSERT_TRUE(WriteHandOverFile(dir.Folder(), row.file, row.value));
        EXPECT_EQ(dir.Get(row.name), FormatHandOverNumber(row.value));
    }
    // Reads back after all four writes, so a write that touched another kind's file would show
    // here.
    for (const auto& row : rows) {
        const HandOverNumber n = ReadHandOverFile(dir.Folder(), row.file);
        ASSERT_TRUE(n.ok()) << row.name;
        EXPECT_EQ(n.value, row.value) << row.name;
    }
    EXPECT_EQ(dir.Names().size(), 4U); // no scratch copies left behind
}

TEST(HandOverFiles, AWriteReplacesTheWholeContent) {
    test::ScratchFolder dir;
    // The old content is longer than the new: overwriting without truncation would leave 7, CR LF,
    // 45678, CR LF, 9, CR LF.
    dir.Put("levelinfo.vx", ToBytes("12345678\r\n9\r\n"));
    ASSERT_TRUE(WriteHandOverFile(dir.Folder(), HandOverFile::levelinfo, 7));
    EXPECT_EQ(dir.Get("levelinfo.vx"), ToBytes("7\r\n"));
}

TEST(HandOverFiles, ReadsAFileOfAnotherCaseAndReportsBadContent) {
    test::ScratchFolder dir;
    dir.Put("CAMP.VX", ToBytes("10\r\n"));
    dir.Put("options.vx", ToBytes("hard\r\n"));
    const HandOverNumber camp = ReadHandOverFile(dir.Folder(), HandOverFile::camp);
    ASSERT_TRUE(camp.ok());
    EXPECT_EQ(camp.value, 10);
    EXPECT_EQ(ReadHandOverFile(dir.Folder(), HandOverFile::Options).state, HandOverState::NoNumber);
}

TEST(HandOverFiles, AFailedWriteIsReported) {
    test::ScratchFolder dir;
    // The inner folder keeps a plain remove from clearing the way for the write. Reading a folder
    // counts as Missing, not as NoNumber.
    std::filesystem::create_directories(
        dir.File("LGame.vx/inner")); // a non-empty folder where the file should be
    EXPECT_FALSE(WriteHandOverFile(dir.Folder(), HandOverFile::LGame, 0));
    EXPECT_EQ(ReadHandOverFile(dir.Folder(), HandOverFile::LGame).state, HandOverState::Missing);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"LGame.vx"});
}

} // namespace
} // namespace thornmere
