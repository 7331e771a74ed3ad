#include "TextTable.h"

#include "CodecTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace thornmere {
namespace {

using test::Bytes;

std::vector<int16_t> Codes(std::span<const int16_t> s) {
    return {s.begin(), s.end()};
}

// count, then per entry length and codes, laid out by hand.
TEST(TextTable, ReadsEntriesInFileOrder) {
    Bytes file;
    file.i16(3);
    file.i16(2).i16(0x41).i16(0x42);
    file.i16(0);
    file.i16(3).i16(-1).i16(0x263A).i16(7);

    const TextTable table = TextTable::Parse(file.data, 5);

    EXPECT_EQ(table.Capacity(), 5);
    EXPECT_EQ(Codes(table.Entry(0)), (std::vector<int16_t>{0x41, 0x42}));
    EXPECT_EQ(table.Length(1), 0);
    EXPECT_TRUE(table.Entry(1).empty());
    EXPECT_EQ(Codes(table.Entry(2)), (std::vector<int16_t>{-1, 0x263A, 7}));
    EXPECT_TRUE(table.Entry(3).empty()); // slots the file does not fill
    EXPECT_EQ(table.Length(4), 0);
}

// Entries with a single code each: entry n holds the code 1000 + n.
Bytes NumberedEntries(int count) {
    Bytes file;
    file.i16(count);
    for (int n = 0; n < count; ++n) file.i16(1).i16(1000 + n);
    return file;
}

struct MalformedCase {
    const char* name;
    std::vector<uint8_t> bytes;
    // What entries 0 and 1 then hold, and the stored length of entry 0.
    std::vector<int16_t> entry0;
    int16_t length0;
    std::vector<int16_t> entry1;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

std::vector<int16_t> Run(int from, int count) {
    std::vector<int16_t> codes;
    codes.reserve(count);
    for (int i = 0; i < count; ++i) codes.push_back(static_cast<int16_t>(from + i));
    return codes;
}

std::vector<MalformedCase> MalformedCases() {
    std::vector<MalformedCase> cases;
    cases.push_back({"Empty", {}, {}, 0, {}});
    cases.push_back({"HalfACount", Bytes().u8(2).data, {}, 0, {}});
    cases.push_back({"CountZero", Bytes().i16(0).i16(1).i16(5).data, {}, 0, {}});
    cases.push_back({"NegativeCount", Bytes().i16(-5).i16(1).i16(5).data, {}, 0, {}});
    // A huge count with only two entries present: those stay, the end of the file is not an error.
    cases.push_back({"AbsurdCount", Bytes().i16(32767).i16(1).i16(5).i16(1).i16(6).data, {5}, 1, {6}});
    // A negative length reads no codes: the next entry starts right after it.
    cases.push_back({"NegativeLength", Bytes().i16(2).i16(-3).i16(1).i16(9).data, {}, -3, {9}});
    {
        // Codes beyond position 2048 are read past: the following entry is still found.
        Bytes b;
        b.i16(2).i16(5000);
        for (int p = 0; p < 5000; ++p) b.i16(p);
        b.i16(1).i16(77);
        cases.push_back({"LengthOver2049", b.data, Run(0, TextEntryCapacity), 5000, {77}});
    }
    {
        Bytes b;
        b.i16(1).i16(TextEntryCapacity);
        for (int p = 0; p < TextEntryCapacity; ++p) b.i16(p + 3);
        cases.push_back({"Exactly2049Codes", b.data, Run(3, TextEntryCapacity), TextEntryCapacity, {}});
    }
    // The file ends inside entry 0: the codes read so far stay, the stored length is the one read.
    cases.push_back({"CutInsideEntry", Bytes().i16(2).i16(4).i16(10).i16(11).u8(12).data, {10, 11}, 4, {}});
    // The file ends inside the length of entry 1.
    cases.push_back({"CutInsideLength", Bytes().i16(2).i16(1).i16(10).u8(1).data, {10}, 1, {}});
    return cases;
}

class TextTableMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(TextTableMalformed, HoldsWhatTheFileGives) {
    const MalformedCase& c = GetParam();
    const TextTable table = TextTable::Parse(c.bytes, 134);
    EXPECT_EQ(Codes(table.Entry(0)), c.entry0);
    EXPECT_EQ(table.Length(0), c.length0);
    EXPECT_EQ(Codes(table.Entry(1)), c.entry1);
    for (int n = 2; n < table.Capacity(); ++n) EXPECT_TRUE(table.Entry(n).empty()) << n;
}

INSTANTIATE_TEST_SUITE_P(Files, TextTableMalformed, ::testing::ValuesIn(MalformedCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TextTable, EntryNumbersOutsideTheTableGiveNothing) {
    const TextTable table = TextTable::Parse(NumberedEntries(3).data, 3);
    EXPECT_TRUE(table.Entry(-1).empty());
    EXPECT_TRUE(table.Entry(3).empty());
    EXPECT_TRUE(table.Entry(32767).empty());
    EXPECT_EQ(table.Length(-1), 0);
    EXPECT_EQ(table.Length(3), 0);
}

TEST(TextTable, MissingFileGivesAnEmptyTable) {
    test::ScratchFolder dir;
    const TextTable table = TextTable::Load(dir.File("nothing.loc"), 68);
    EXPECT_EQ(table.Capacity(), 68);
    for (int n = 0; n < 68; ++n) EXPECT_TRUE(table.Entry(n).empty());
}

TEST(TextTables, EachKindHoldsItsCapacityFromItsFile) {
    struct Row {
        int kind;
        const char* file;
        int capacity;
    };
    const Row rows[] = {{1, "campaign.loc", 134},  {2, "missions.loc", 68}, {3, "captions.loc", 100},
                        {4, "campaign1.loc", 163}, {5, "levels.loc", 189},  {6, "tutorial.loc", 66}};
    test::ScratchFolder dir;
    for (const Row& row : rows)
        dir.Put(std::string("localizations/") + row.file, NumberedEntries(row.capacity + 1).data);

    TextTables tables;
    for (const Row& row : rows) tables.Load(dir.Folder(), row.kind);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(TextTableCapacity(row.kind), row.capacity);
        EXPECT_EQ(tables.Table(row.kind).Capacity(), row.capacity);
        EXPECT_EQ(Codes(tables.Text(row.kind, 0)), std::vector<int16_t>{1000});
        EXPECT_EQ(Codes(tables.Text(row.kind, row.capacity - 1)),
                  std::vector<int16_t>{int16_t(999 + row.capacity)});
        EXPECT_TRUE(tables.Text(row.kind, row.capacity).empty());
    }
    for (const int kind : {0, 7, -1}) {
        EXPECT_TRUE(tables.Text(kind, 0).empty());
        EXPECT_EQ(TextTableCapacity(kind), 0);
    }
}

TEST(TextTables, StageTablesReadLevelsWith200EntriesToItsEnd) {
    test::ScratchFolder dir;
    // Entries of growing length, so that a wrong file position would shift every later entry.
    Bytes levels;
    levels.i16(200);
    for (int n = 0; n < 200; ++n) {
        levels.i16(n % 7);
        for (int p = 0; p < n % 7; ++p) levels.i16(n * 10 + p);
    }
    dir.Put("Localizations/LEVELS.LOC", levels.data); // names are found whatever their case
    dir.Put("Localizations/Captions.loc", NumberedEntries(2).data);

    TextTables tables;
    tables.LoadStageTables(dir.Folder());

    EXPECT_EQ(Codes(tables.Text(5, 188)), (std::vector<int16_t>{1880, 1881, 1882, 1883, 1884, 1885}));
    EXPECT_EQ(Codes(tables.Text(5, 13)), (std::vector<int16_t>{130, 131, 132, 133, 134, 135}));
    EXPECT_TRUE(tables.Text(5, 189).empty());
    EXPECT_EQ(Codes(tables.Text(3, 1)), std::vector<int16_t>{1001});
    EXPECT_TRUE(tables.Text(1, 0).empty()); // campaign.loc missing: blank, no error
    EXPECT_TRUE(tables.Text(6, 0).empty()); // the tutorial table is not a stage table
}

} // namespace
} // namespace thornmere
