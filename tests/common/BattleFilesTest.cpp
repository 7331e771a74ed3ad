/*
 * Pins down the bytes of the three battle exchange files, status, set-up and result, by comparing
 * the codecs with files laid out by hand. For set-up and result, one helper builds the raw bytes
 * and a second builds the matching record, and tests run between the two in both directions.
 * Damaged inputs are cut or patched from those same good bytes, so a layout change has to be made
 * in both helpers and in the offsets of the case tables. Folder tests then cover file names,
 * missing files and what a write does to an older file.
 */
#include "BattleFiles.h"

#include "CodecTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace thornmere {
namespace {

using test::Bytes;
using test::ToBytes;

// ---- "\fight_status.vx"

struct StatusCase {
    const char* content;
    // Expected outcome of the decode. In the Invalid rows the status is 0 and the heartbeat empty,
    // so a rejected text must leave the record at those values.
    BattleFileState state;
    int status;
    // Empty when the text has no second number or one that is not accepted; that alone does not
    // make the file Invalid.
    std::optional<int16_t> heartbeat;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// StatusCase. Going through PrintToString shows the line ending as visible escapes instead of
// breaking the test output.
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.content));
}

class BattleStatusDecode : public ::testing::TestWithParam<StatusCase> {};

TEST_P(BattleStatusDecode, TakesTheFirstNumberAndAHeartbeatWhenThere) {
    const StatusCase& c = GetParam();
    const auto got = DecodeBattleStatusFile(ToBytes(c.content));
    EXPECT_EQ(got.state, c.state);
    EXPECT_EQ(got.record.BattleStatus, c.status);
    EXPECT_EQ(got.record.BattleHeartbeat, c.heartbeat);
}

// The rows sit on the limits: a heartbeat of 1999 is taken while 2000 is dropped and the status
// kept, and a status of 256 no longer fits its byte. A space after the comma and a missing line
// end are both accepted.
INSTANTIATE_TEST_SUITE_P(Contents, BattleStatusDecode,
                         ::testing::Values(StatusCase{"1\r\n", BattleFileState::Ok, 1, std::nullopt},
                                           StatusCase{"2,17\r\n", BattleFileState::Ok, 2, int16_t{17}},
                                           StatusCase{"1, 1999\r\n", BattleFileState::Ok, 1, int16_t{1999}},
                                           StatusCase{"0", BattleFileState::Ok, 0, std::nullopt},
                                           StatusCase{"2,2000\r\n", BattleFileState::Ok, 2, std::nullopt},
                                           StatusCase{"2,beat\r\n", BattleFileState::Ok, 2, std::nullopt},
                                           StatusCase{"", BattleFileState::Invalid, 0, std::nullopt},
                                           StatusCase{"done\r\n", BattleFileState::Invalid, 0, std::nullopt},
                                           StatusCase{"256\r\n", BattleFileState::Invalid, 0, std::nullopt},
                                           StatusCase{"-2\r\n", BattleFileState::Invalid, 0, std::nullopt}));

TEST(BattleStatusFile, WritesTheWriteForm) {
    EXPECT_EQ(EncodeBattleStatusFile({1, std::nullopt}), ToBytes("1\r\n"));
    EXPECT_EQ(EncodeBattleStatusFile({2, int16_t{17}}), ToBytes("2,17\r\n"));
}

TEST(BattleStatusFile, RoundTripAndMissingFile) {
    test::ScratchFolder dir;
    EXPECT_EQ(ReadBattleStatusFile(dir.Folder()).state, BattleFileState::Missing);
    // The old text is longer than the new one and has a third number. Exactly "0\r\n" must remain
    // afterwards, so the status write replaces the whole file instead of overwriting its start.
    dir.Put("fight_status.vx", ToBytes("2,1234,99\r\n"));
    ASSERT_TRUE(WriteBattleStatusFile(dir.Folder(), {0, std::nullopt}));
    EXPECT_EQ(dir.Get("fight_status.vx"), ToBytes("0\r\n"));
    const auto read = ReadBattleStatusFile(dir.Folder());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.record, (BattleStatusFile{0, std::nullopt}));
}

// ---- "\Fight_in.vx"

// Stage 13, "field2" in winter at full detail; the player's first host against a viking army in a short
// roster.
Bytes HandLaidSetup() {
    // Sizes used by the offsets further down: path 1 + 26 bytes, fixed header 17, first army 47,
    // second army 42, together 133. Each text is preceded by one length byte.
    Bytes b;
    b.text("\\level13\\field2_winter.cbf");
    b.i16(505); // AutoCalcCode
    b.i16(0);   // SetupReserved
    b.raw({1, 1, 2, 1, 2, 1, 0, 65, 100, 1, 0, 0, 2});
    // HighScience, AntiAliasMode, WeatherCode, FadeOn, SpeedCode, CustomCursor, ShadowsOn, BattleMusicVolume,
    // BattleEffectsVolume, MapAnimationsOn, TooltipsOn, BattleKind, ArmyCount
    b.text("First Host").i32(65280).u8(0).i16(57).u8(0);
    // Consecutive values make each slot distinct, so two swapped counts would show up in the
    // comparison. A full roster has 14 counts of two bytes.
    for (int s = 0; s < 14; ++s) b.i16(100 + s);
    // The negative morale checks that the 16-bit field is read as signed. The last byte before the
    // counts is the short roster flag, which is why only 11 counts follow.
    b.text("Viking army").i32(255).u8(1).i16(-3).u8(1);
    for (int s = 0; s < 11; ++s) b.i16(200 + s);
    return b;
}

BattleSetupFile ExpectedSetup() {
    BattleSetupFile s;
    s.BattlefieldPath = "\\level13\\field2_winter.cbf";
    s.AutoCalcCode = 505;
    s.HighScience = 1;
    s.AntiAliasMode = 1;
    s.WeatherCode = 2;
    s.FadeOn = 1;
    s.SpeedCode = 2;
    s.CustomCursor = 1;
    s.ShadowsOn = 0;
    s.BattleMusicVolume = 65;
    s.BattleEffectsVolume = 100;
    s.MapAnimationsOn = 1;
    s.TooltipsOn = 0;
    s.BattleKind = 0;
    s.ArmyCount = 2;
    s.Armies[0].Name = "First Host";
    s.Armies[0].Colour = 65280;
    s.Armies[0].Team = 0;
    s.Armies[0].Morale = 57;
    s.Armies[0].ShortRoster = 0;
    // Fills 100 to 113, the same run the byte builder writes for the first army.
    std::iota(s.Armies[0].UnitCounts.begin(), s.Armies[0].UnitCounts.end(), int16_t{100});
    s.Armies[1].Name = "Viking army";
    s.Armies[1].Colour = 255;
    s.Armies[1].Team = 1;
    s.Armies[1].Morale = -3;
    s.Armies[1].ShortRoster = 1;
    // Stops after 11 entries, giving 200 to 210. The last three stay at their initial value, which
    // is what the decoder must leave there for a short roster.
    std::iota(s.Armies[1].UnitCounts.begin(), s.Armies[1].UnitCounts.begin() + 11, int16_t{200});
    return s;
}

TEST(BattleSetupFile, DecodesAndEncodesTheHandLaidLayout) {
    const Bytes bytes = HandLaidSetup();
    const auto got = DecodeBattleSetupFile(bytes.data);
    ASSERT_EQ(got.state, BattleFileState::Ok);
    EXPECT_EQ(got.record, ExpectedSetup());
    EXPECT_EQ(got.record.Armies[1].UnitCounts[11], 0); // a short roster brings no LongBow, Warlord, Monk
    // The encoder returns an optional, so this comparison also fails if it refuses the record.
    EXPECT_EQ(EncodeBattleSetupFile(ExpectedSetup()), bytes.data);
    EXPECT_FALSE(IsShortBattleSetup(bytes.data));
}

struct CutCase {
    const char* name;
    std::vector<uint8_t> bytes;
    BattleFileState state;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

// Takes the bytes by value, so the caller's good copy stays unchanged and can serve for the next
// case. The offset must lie inside the vector, as it is not checked.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, std::size_t at, uint8_t value) {
    bytes[at] = value;
    return bytes;
}
// The count must not exceed the size of the input, since the end iterator is computed without a
// check.
std::vector<uint8_t> FirstBytes(const std::vector<uint8_t>& bytes, std::size_t n) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::vector<CutCase> SetupCases() {
    const std::vector<uint8_t> good = HandLaidSetup().data;
    // Offset of the last header byte: length byte 1, path 26, header 17, minus 1 gives 43. A
    // longer or shorter path in the hand-laid set-up must be followed here, or the patches hit
    // another field.
    const std::size_t armyCountAt = 1 + 26 + 17 - 1;
    std::vector<uint8_t> tail = good;
    // Decoding ends with the last army the count announces, so these extra bytes must change
    // neither the state nor the record.
    tail.insert(tail.end(), {9, 9, 9, 9, 9});
    return {
        {"Empty", {}, BattleFileState::Short},
        {"InsideThePath", FirstBytes(good, 10), BattleFileState::Short},
        {"InsideTheHeader", FirstBytes(good, armyCountAt), BattleFileState::Short},
        {"NoArmies", FirstBytes(good, armyCountAt + 1), BattleFileState::Short},
        {"InsideTheLastCount", FirstBytes(good, good.size() - 1), BattleFileState::Short},
        {"PathLongerThanTheFile", Patched(FirstBytes(good, 40), 0, 255), BattleFileState::Short},
        {"ArmyCount0", Patched(good, armyCountAt, 0), BattleFileState::Invalid},
        {"ArmyCount5", Patched(good, armyCountAt, 5), BattleFileState::Invalid},
        {"ArmyCount255", Patched(good, armyCountAt, 255), BattleFileState::Invalid},
        {"OldTailAfterTheLastArmy", tail, BattleFileState::Ok},
    };
}

class BattleSetupMalformed : public ::testing::TestWithParam<CutCase> {};

TEST_P(BattleSetupMalformed, IsReportedNeverHalfRead) {
    const CutCase& c = GetParam();
    const auto got = DecodeBattleSetupFile(c.bytes);
    EXPECT_EQ(got.state, c.state);
    // On failure the record must equal a default one. Fields read before the fault was found, such
    // as the path or the first army, may not leak out to the caller.
    EXPECT_EQ(got.record, c.state == BattleFileState::Ok ? ExpectedSetup() : BattleSetupFile{});
}

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, BattleSetupMalformed, ::testing::ValuesIn(SetupCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BattleSetupFile, RecordsOutsideTheFormatAreNotWritten) {
    // The accepted army counts are 1 to 4, and these are the values just outside. The cast in the
    // message prints a number where a uint8_t would print as a character.
    for (const uint8_t count : {0, 5}) {
        BattleSetupFile s = ExpectedSetup();
        s.ArmyCount = count;
        EXPECT_FALSE(EncodeBattleSetupFile(s)) << int(count);
    }
    BattleSetupFile longName = ExpectedSetup();
    // One length byte can express at most 255, so 256 characters cannot be written. The path below
    // is tried on both sides of the same limit.
    longName.Armies[1].Name.assign(256, 'x');
    EXPECT_FALSE(EncodeBattleSetupFile(longName));
    longName.ArmyCount = 1; // the army not written does not matter
    EXPECT_TRUE(EncodeBattleSetupFile(longName));
    BattleSetupFile longPath = ExpectedSetup();
    longPath.BattlefieldPath.assign(256, 'p');
    EXPECT_FALSE(EncodeBattleSetupFile(longPath));
    longPath.BattlefieldPath.assign(255, 'p');
    EXPECT_TRUE(EncodeBattleSetupFile(longPath));

    test::ScratchFolder dir;
    EXPECT_FALSE(WriteBattleSetupFile(dir.Folder(), BattleSetupFile{})); // no army
    // A refused record must not leave an empty or partial file behind.
    EXPECT_FALSE(dir.Exists("Fight_in.vx"));
}

TEST(BattleSetupFile, AWriteOverALongerFileKeepsItsTail) {
    test::ScratchFolder dir;
    std::vector<uint8_t> old(400, 0xEE);
    dir.Put("fight_in.vx", old); // an older file under another case
    ASSERT_TRUE(WriteBattleSetupFile(dir.Folder(), ExpectedSetup()));

    const std::vector<uint8_t> now = dir.Get("fight_in.vx");
    const std::vector<uint8_t> record = HandLaidSetup().data;
    // The record takes the first 133 of the 400 bytes, and the remaining 267 must still hold the
    // filler. This differs from the short form and the result file, whose writes replace the file.
    ASSERT_EQ(now.size(), old.size());
    EXPECT_TRUE(std::equal(record.begin(), record.end(), now.begin()));
    EXPECT_TRUE(std::all_of(now.begin() + static_cast<std::ptrdiff_t>(record.size()), now.end(),
                            [](uint8_t b) { return b == 0xEE; }));

    const auto read = ReadBattleSetupFile(dir.Folder());
    ASSERT_TRUE(read.ok());
    // The reader returns one of two set-up forms. Checking which one is held comes first because
    // std::get throws on the wrong alternative.
    ASSERT_TRUE(std::holds_alternative<BattleSetupFile>(read.record));
    EXPECT_EQ(std::get<BattleSetupFile>(read.record), ExpectedSetup());
}

// The launcher's multiplayer set-up, laid out by hand: path length 0, AutoCalcCode, SetupReserved,
// HighScience, AntiAliasMode, FadeOn, CustomCursor, ShadowsOn, BattleMusicVolume, BattleEffectsVolume,
// MapAnimationsOn, TooltipsOn.
TEST(ShortBattleSetupFile, DecodesAndEncodesTheHandLaidLayout) {
    // The bytes add up to 1 + 2 + 2 + 9 = 14. Unlike the full form, this one has no weather,
    // speed, battle kind or army count.
    const std::vector<uint8_t> bytes = Bytes().u8(0).i16(0).i16(0).raw({1, 0, 1, 0, 1, 100, 100, 1, 0}).data;
    ASSERT_EQ(bytes.size(), 14U);

    ShortBattleSetupFile expected;
    expected.HighScience = 1;
    expected.AntiAliasMode = 0;
    expected.FadeOn = 1;
    expected.CustomCursor = 0;
    expected.ShadowsOn = 1;
    expected.BattleMusicVolume = 100;
    expected.BattleEffectsVolume = 100;
    expected.MapAnimationsOn = 1;
    expected.TooltipsOn = 0;

    EXPECT_TRUE(IsShortBattleSetup(bytes));
    const auto got = DecodeShortBattleSetupFile(bytes);
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(got.record, expected);
    const auto encoded = EncodeShortBattleSetupFile(expected);
    EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), bytes);

    EXPECT_EQ(DecodeShortBattleSetupFile(FirstBytes(bytes, 13)).state, BattleFileState::Short);
    // The short form is recognised by a path length of zero. With 3 there, the short decoder
    // reports Invalid and the form check says no.
    EXPECT_EQ(DecodeShortBattleSetupFile(Patched(bytes, 0, 3)).state, BattleFileState::Invalid);
    EXPECT_FALSE(IsShortBattleSetup(Patched(bytes, 0, 3)));
}

TEST(ShortBattleSetupFile, ReplacesALongerFullFileWhole) {
    test::ScratchFolder dir;
    ASSERT_TRUE(WriteBattleSetupFile(dir.Folder(), ExpectedSetup()));
    ShortBattleSetupFile multiplayer;
    multiplayer.HighScience = 1;
    multiplayer.BattleMusicVolume = 100;
    ASSERT_TRUE(WriteShortBattleSetupFile(dir.Folder(), multiplayer));

    // The full set-up written first has 133 bytes, so finding 14 here proves that nothing of it
    // remains.
    EXPECT_EQ(dir.Get("Fight_in.vx").size(), ShortBattleSetupSize);
    const auto read = ReadBattleSetupFile(dir.Folder());
    ASSERT_TRUE(read.ok());
    ASSERT_TRUE(std::holds_alternative<ShortBattleSetupFile>(read.record));
    EXPECT_EQ(std::get<ShortBattleSetupFile>(read.record), multiplayer);
    // The folder must hold this one file only, so the replacement may not leave a temporary file
    // beside it.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Fight_in.vx"});
}

// ---- "\Fight_out.vx"

// A battle of two armies: the player's side in a full roster, the enemy in a short one; PlayerWon 2.
Bytes HandLaidResult() {
    Bytes b;
    // The header is 7 bytes: army count as a 16-bit value, PlayerWon as one byte, then the two
    // losses. The loss of -1 checks that the field is signed.
    b.i16(2).u8(2).i16(345).i16(-1);
    b.u8(0);
    for (int s = 0; s < 14; ++s) b.i16(s * 3);
    b.u8(1);
    // Values from 1000 down to 990 need both bytes of a count, so a wrong byte order or a lost
    // high byte would be noticed.
    for (int s = 0; s < 11; ++s) b.i16(1000 - s);
    return b;
}

BattleResultFile ExpectedResult() {
    BattleResultFile r;
    r.ArmyCount = 2;
    r.PlayerWon = 2;
    r.PlayerLosses = 345;
    r.EnemyLosses = -1;
    for (int s = 0; s < 14; ++s)
        r.Armies[0].UnitCounts[static_cast<std::size_t>(s)] = static_cast<int16_t>(s * 3);
    r.Armies[1].ShortRoster = 1;
    for (int s = 0; s < 11; ++s)
        r.Armies[1].UnitCounts[static_cast<std::size_t>(s)] = static_cast<int16_t>(1000 - s);
    return r;
}

TEST(BattleResultFile, DecodesAndEncodesTheHandLaidLayout) {
    const auto got = DecodeBattleResultFile(HandLaidResult().data);
    ASSERT_EQ(got.state, BattleFileState::Ok);
    EXPECT_EQ(got.record, ExpectedResult());
    EXPECT_EQ(EncodeBattleResultFile(ExpectedResult()), HandLaidResult().data);
}

// Cut points follow from the layout: 7 header bytes, then 1 + 28 for the full roster and 1 + 22
// for the short one, 59 in total. The army count is little-endian at offset 0, so FF FF reads as
// -1 and FF 7F as 32767.
std::vector<CutCase> ResultCases() {
    const std::vector<uint8_t> good = HandLaidResult().data;
    std::vector<uint8_t> tail = good;
    tail.insert(tail.end(), 50, 0x55);
    return {
        {"Empty", {}, BattleFileState::Short},
        {"InsideTheHeader", FirstBytes(good, 6), BattleFileState::Short},
        {"HeaderOnly", FirstBytes(good, 7), BattleFileState::Short},
        {"FirstArmyOnly", FirstBytes(good, 7 + 29), BattleFileState::Short},
        {"InsideTheLastCount", FirstBytes(good, good.size() - 1), BattleFileState::Short},
        {"ArmyCount0", Patched(good, 0, 0), BattleFileState::Invalid},
        {"ArmyCount5", Patched(good, 0, 5), BattleFileState::Invalid},
        {"ArmyCountNegative", Patched(Patched(good, 0, 0xFF), 1, 0xFF), BattleFileState::Invalid},
        {"ArmyCount32767", Patched(Patched(good, 0, 0xFF), 1, 0x7F), BattleFileState::Invalid},
        {"TailAfterTheLastArmy", tail, BattleFileState::Ok},
    };
}

class BattleResultMalformed : public ::testing::TestWithParam<CutCase> {};

TEST_P(BattleResultMalformed, IsReportedNeverHalfRead) {
    const CutCase& c = GetParam();
    const auto got = DecodeBattleResultFile(c.bytes);
    EXPECT_EQ(got.state, c.state);
    EXPECT_EQ(got.record, c.state == BattleFileState::Ok ? ExpectedResult() : BattleResultFile{});
}

INSTANTIATE_TEST_SUITE_P(Files, BattleResultMalformed, ::testing::ValuesIn(ResultCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BattleResultFile, RoundTripThroughTheFileAndMissingFile) {
    test::ScratchFolder dir;
    EXPECT_EQ(ReadBattleResultFile(dir.Folder()).state, BattleFileState::Missing);
    dir.Put("Fight_out.vx", std::vector<uint8_t>(300, 0x11)); // an older outcome is not kept
    ASSERT_TRUE(WriteBattleResultFile(dir.Folder(), ExpectedResult()));
    EXPECT_EQ(dir.Get("Fight_out.vx"), HandLaidResult().data);
    const auto read = ReadBattleResultFile(dir.Folder());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.record, ExpectedResult());

    BattleResultFile none = ExpectedResult();
    none.ArmyCount = 0;
    // The refusal has to come before the file is touched, as the check after it expects the
    // earlier outcome to be intact.
    EXPECT_FALSE(WriteBattleResultFile(dir.Folder(), none));
    EXPECT_EQ(dir.Get("Fight_out.vx"), HandLaidResult().data);
}

// ---- Unit slots

TEST(UnitSlot, EverySlotNamesADifferentStoragePosition) {
    // Works on a copy so the shared table keeps its order. After sorting, the values must run 1 to
    // 14 without a gap, which rules out both duplicates and positions out of range.
    std::array<uint8_t, UnitSlotCount> sorted = UnitSlotStoragePosition;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < UnitSlotCount; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i + 1);
    EXPECT_EQ(UnitSlotStoragePosition[static_cast<std::size_t>(UnitSlot::Monk)], 1);
    EXPECT_EQ(UnitSlotStoragePosition[static_cast<std::size_t>(UnitSlot::Enginer)], 14);
    // The argument is the short roster flag as stored in an army record: 1 gives 11 counts, 0
    // gives 14.
    EXPECT_EQ(RosterSlotCount(1), 11);
    EXPECT_EQ(RosterSlotCount(0), 14);
}

} // namespace
} // namespace thornmere
