/*
 * Checks the two fixed-size settings records, DisplaySettings and GameOptions, and how they are
 * kept in files. Hand-built bytes first pin each field to its offset, for decoding and encoding.
 * The typed suite then runs the same file rules over both records through two small codec
 * adapters: short files read as if padded with zeros, writes keep what follows the record, names
 * match in another case, and failures are reported. The last test grows the files, together with a
 * hand-over number's, and bounds the memory that reads and a write may add.
 */
#include "CampaignFiles.h"
#include "DisplaySettings.h"
#include "GameFolder.h"
#include "GameOptions.h"

#include "CodecTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <numeric>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

using test::Bytes;

// ---- Bytes laid out by hand from the field tables.

TEST(DisplaySettings, DecodesEveryFieldAtItsOffset) {
    Bytes b;
    b.i16(-1);     // 0 WeatherOff
    b.i16(0);      // 2 FadesOff
    b.i16(1);      // 4 ShadowsOff (set, but not true)
    b.i16(-1);     // 6 FullDetail
    b.i16(0x1234); // 8 SystemCursor
    b.i16(-1);     // 10 SkipIntro
    b.i16(1);      // 12 SoundsOff
    b.i16(-1);     // 14 RecommendedMode
    b.u8(2);       // 16 Resolution
    b.u8(16);      // 17 ColorBits
    b.u8(45);      // 18 RepeatInterval
    // Stored as 02 01 at offsets 19 and 20. A struct copied with natural alignment would look for
    // this word at offset 20 instead.
    b.i16(0x0102); // 19 FadeWord, across the odd offset
    b.u8(1);       // 21 AntiAliasing
    b.u8(7);       // 22 SlowProcessor
    // Eight words, three bytes, a word and two bytes make 16 + 3 + 2 + 2 = 23, so a slip in the
    // table above stops the test before decoding.
    ASSERT_EQ(b.data.size(), 23U);

    const DisplaySettings s = DecodeDisplaySettings(b.data);

    EXPECT_TRUE(s.WeatherOff.isTrue());
    EXPECT_EQ(s.FadesOff.raw, 0);
    EXPECT_TRUE(s.ShadowsOff.isSet());
    EXPECT_FALSE(s.ShadowsOff.isTrue());
    EXPECT_TRUE(s.FullDetail.isTrue());
    EXPECT_EQ(s.SystemCursor.raw, 0x1234);
    EXPECT_TRUE(s.SkipIntro.isTrue());
    EXPECT_EQ(s.SoundsOff.raw, 1);
    EXPECT_TRUE(s.RecommendedMode.isTrue());
    EXPECT_EQ(s.Resolution, 2);
    EXPECT_EQ(s.ColorBits, 16);
    EXPECT_EQ(s.RepeatInterval, 45);
    EXPECT_EQ(s.FadeWord, 0x0102);
    EXPECT_EQ(s.AntiAliasing, 1);
    EXPECT_EQ(s.SlowProcessor, 7);

    // Flags must keep their raw word: ShadowsOff as 1 and SystemCursor as 0x1234 would not come
    // back the same if decoding reduced them to true or false.
    const auto encoded = EncodeDisplaySettings(s);
    EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), b.data);
}

TEST(GameOptions, DecodesEveryFieldAtItsOffset) {
    Bytes b;
    b.i16(-1);     // 0 MapAnimations
    b.i16(0);      // 2 DeleteMessages
    b.i16(-1);     // 4 MessageSoundOff
    b.i16(1);      // 6 ShowSelectors
    b.i16(-1);     // 8 ShowStatusIcons
    b.i16(0);      // 10 ShowTooltips
    b.i16(-1);     // 12 AutoCalc
    b.i16(0);      // 14 MusicOn
    b.i16(-1);     // 16 AutoSaveOn
    b.i16(0x0203); // 18 AnimatedClips
    // Negative volumes check the sign: -8950 is stored as 0A DD and must not come back as 56586.
    b.i16(-8950);  // 20 MusicVolume
    b.i16(-10000); // 22 SoundVolume
    b.u8(3);       // 24 MusicLevel
    b.u8(10);      // 25 SoundLevel
    ASSERT_EQ(b.data.size(), 26U);

    const GameOptions o = DecodeGameOptions(b.data);

    EXPECT_TRUE(o.MapAnimations.isTrue());
    EXPECT_EQ(o.DeleteMessages.raw, 0);
    EXPECT_TRUE(o.MessageSoundOff.isTrue());
    EXPECT_EQ(o.ShowSelectors.raw, 1);
    EXPECT_TRUE(o.ShowStatusIcons.isTrue());
    EXPECT_EQ(o.ShowTooltips.raw, 0);
    EXPECT_TRUE(o.AutoCalc.isTrue());
    EXPECT_EQ(o.MusicOn.raw, 0);
    EXPECT_TRUE(o.AutoSaveOn.isTrue());
    EXPECT_EQ(o.AnimatedClips.raw, 0x0203);
    EXPECT_EQ(o.MusicVolume, -8950);
    EXPECT_EQ(o.SoundVolume, -10000);
    EXPECT_EQ(o.MusicLevel, 3);
    EXPECT_EQ(o.SoundLevel, 10);

    const auto encoded = EncodeGameOptions(o);
    EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), b.data);
}

// Full means 0 for a volume, whose other values here are negative, but 10 for a level. Starting
// all four fields elsewhere shows that the call sets each one.
TEST(GameOptions, WithoutSoundTheVolumesAreStoredFull) {
    GameOptions o;
    o.MusicVolume = -9650;
    o.SoundVolume = -3500;
    o.MusicLevel = 1;
    o.SoundLevel = 0;
    o.MusicOn = Bool16::False();
    SetFullVolumeWithoutSound(o);
    EXPECT_EQ(o.MusicVolume, 0);
    EXPECT_EQ(o.SoundVolume, 0);
    EXPECT_EQ(o.MusicLevel, 10);
    EXPECT_EQ(o.SoundLevel, 10);
    EXPECT_EQ(o.MusicOn.raw, 0); // the switch itself is left as chosen
}

// ---- What both records share: one file, one record at its start, zeros for what the file lacks.

struct DisplaySettingsCodec {
    using Record = DisplaySettings;
    static constexpr std::size_t Size = DisplaySettingsSize;
    static constexpr const char* File = "Optim.vx";
    static Record Decode(std::span<const uint8_t> b) { return DecodeDisplaySettings(b); }
    static Record Read(const GameFolder& f) { return ReadDisplaySettings(f); }
    static bool Write(const GameFolder& f, const Record& r) { return WriteDisplaySettings(f, r); }
    // The fields set here differ from the zeros of a default record, so a read that found nothing
    // can't pass for a round trip. FadeWord is negative to cover the sign.
    static Record Sample() {
        Record r;
        r.FullDetail = Bool16::True();
        r.RecommendedMode = Bool16::True();
        r.Resolution = 1;
        r.ColorBits = 16;
        r.RepeatInterval = 45;
        r.FadeWord = -2;
        r.AntiAliasing = 1;
        r.SlowProcessor = 1;
        return r;
    }
};

struct GameOptionsCodec {
    using Record = GameOptions;
    static constexpr std::size_t Size = GameOptionsSize;
    static constexpr const char* File = "Advanced.vx";
    static Record Decode(std::span<const uint8_t> b) { return DecodeGameOptions(b); }
    static Record Read(const GameFolder& f) { return ReadGameOptions(f); }
    static bool Write(const GameFolder& f, const Record& r) { return WriteGameOptions(f, r); }
    static Record Sample() {
        Record r;
        r.MapAnimations = Bool16::True();
        r.ShowTooltips = Bool16::True();
        r.MusicOn = Bool16::True();
        r.MusicVolume = -3500;
        r.SoundVolume = -350;
        r.MusicLevel = 0;
        r.SoundLevel = 9;
        return r;
    }
};

// Each TYPED_TEST below is built once per type in Codecs, with the adapter as TypeParam, so a
// record added to that list gets the whole set.
template <class Codec> class SettingsRecord : public ::testing::Test {};
using Codecs = ::testing::Types<DisplaySettingsCodec, GameOptionsCodec>;
TYPED_TEST_SUITE(SettingsRecord, Codecs);

// Bytes 1, 2, 3, ... so that every field read from them is distinct and not 0.
std::vector<uint8_t> Counting(std::size_t n) {
    // The longest use is 26 + 7 = 33 bytes, well short of the 256th, where the count would wrap to
    // 0.
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), uint8_t{1});
    return v;
}

TYPED_TEST(SettingsRecord, ShortOrLongFilesReadAsFarAsTheyGo) {
    using C = TypeParam;
    const std::vector<uint8_t> full = Counting(C::Size);
    const auto expected = C::Decode(full);
    // Covers cuts inside a field as well as between fields. With 20 bytes of DisplaySettings,
    // FadeWord has just its low byte, 0x14, and reads as 20, its high byte taken as 0.
    for (std::size_t length = 0; length <= C::Size + 7; ++length) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> file = Counting(length);
        const auto got = C::Decode(file);
        // The same as the full record whose bytes from `length` on are 0.
        std::vector<uint8_t> padded = Counting(std::min(length, C::Size));
        padded.resize(C::Size, 0);
        EXPECT_EQ(got, C::Decode(padded));
        if (length >= C::Size) {
            EXPECT_EQ(got, expected);
        }
    }
    // A default-constructed record must equal one decoded from no bytes; the missing-file test
    // below compares against it.
    EXPECT_EQ(C::Decode({}), typename C::Record{});
}

TYPED_TEST(SettingsRecord, MissingOrEmptyFileReadsAsZeros) {
    using C = TypeParam;
    test::ScratchFolder dir;
    EXPECT_EQ(C::Read(dir.Folder()), typename C::Record{});
    dir.Put(C::File, {});
    EXPECT_EQ(C::Read(dir.Folder()), typename C::Record{});
}

TYPED_TEST(SettingsRecord, RoundTripThroughTheFile) {
    using C = TypeParam;
    test::ScratchFolder dir;
    ASSERT_TRUE(C::Write(dir.Folder(), C::Sample()));
    EXPECT_EQ(dir.Get(C::File).size(), C::Size);
    EXPECT_EQ(C::Read(dir.Folder()), C::Sample());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{C::File}); // no scratch copy left behind
}

TYPED_TEST(SettingsRecord, WriteKeepsTheBytesAfterTheRecord) {
    using C = TypeParam;
    test::ScratchFolder dir;
    // Seven bytes follow the record; for DisplaySettings they hold the values 24 to 30.
    const std::vector<uint8_t> old = Counting(C::Size + 7);
    dir.Put(C::File, old);

    ASSERT_TRUE(C::Write(dir.Folder(), C::Sample()));

    const std::vector<uint8_t> now = dir.Get(C::File);
    ASSERT_EQ(now.size(), old.size());
    EXPECT_TRUE(std::equal(now.begin() + C::Size, now.end(), old.begin() + C::Size));
    EXPECT_EQ(C::Read(dir.Folder()), C::Sample());
}

TYPED_TEST(SettingsRecord, FindsTheFileWhateverItsCase) {
    using C = TypeParam;
    test::ScratchFolder dir;
    // On a case-sensitive file system OPTIM.VX and Optim.vx can stand side by side, so a write
    // under the plain name would add a second entry to Names.
    std::string upper = C::File;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    dir.Put(upper, Counting(C::Size));
    EXPECT_EQ(C::Read(dir.Folder()), C::Decode(Counting(C::Size)));
    ASSERT_TRUE(C::Write(dir.Folder(), C::Sample()));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{upper}); // rewritten in place, not beside it
}

TYPED_TEST(SettingsRecord, AFailedWriteIsReported) {
    using C = TypeParam;
    test::ScratchFolder dir;
    std::filesystem::create_directories(dir.File(C::File)); // a folder where the file should be
    EXPECT_FALSE(C::Write(dir.Folder(), C::Sample()));
    // The folder is empty, so a write that first removed its target could delete it; it has to be
    // there still.
    EXPECT_TRUE(std::filesystem::is_directory(dir.File(C::File)));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{C::File});
}

// ---- The small records on disk: a read costs the record, whatever the file holds beyond it.

// The process's peak memory in KiB (it only ever grows).
long PeakKib() {
    // Linux reports ru_maxrss in KiB. The zeroed struct makes a failed call give 0.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(SmallRecordFiles, AHugeFileIsReadOnlyAsFarAsItsRecordAndKeepsItsTailOnWrite) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("thornmere-small-records-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const GameFolder folder(root);
    constexpr std::uintmax_t kHuge = 512ULL * 1024 * 1024; // sparse: takes no disk

    DisplaySettings settings;
    settings.Resolution = 3;
    settings.ColorBits = 16;
    ASSERT_TRUE(WriteDisplaySettings(folder, settings));
    GameOptions options;
    options.MusicLevel = 7;
    ASSERT_TRUE(WriteGameOptions(folder, options));
    ASSERT_TRUE(WriteHandOverFile(folder, HandOverFile::levelinfo, 13));
    // Growing a file this way adds zero bytes, so levelinfo.vx holds 13, CR LF and then a long run
    // of zeros, and still has to give 13.
    for (const char* name : {"Optim.vx", "Advanced.vx", "levelinfo.vx"})
        std::filesystem::resize_file(root / name, kHuge);

    // Taken after the setup, since the difference counts just the growth beyond an earlier peak.
    // Loading one 512 MiB file whole needs eight times the 64 MiB allowed.
    const long before = PeakKib();
    EXPECT_EQ(ReadDisplaySettings(folder).Resolution, 3);
    EXPECT_EQ(ReadGameOptions(folder).MusicLevel, 7);
    const HandOverNumber level = ReadHandOverFile(folder, HandOverFile::levelinfo);
    EXPECT_TRUE(level.ok());
    EXPECT_EQ(level.value, 13);
    EXPECT_LT(PeakKib() - before, 64 * 1024) << "KiB more at the peak";

    // A replacing write keeps the tail, without holding it in memory.
    settings.Resolution = 1;
    // Cut to 32 MiB, twice the 16 MiB the write may add, so holding the whole tail at once would
    // need more than the limit.
    std::filesystem::resize_file(root / "Optim.vx", std::uintmax_t{32} * 1024 * 1024);
    const long beforeWrite = PeakKib();
    ASSERT_TRUE(WriteDisplaySettings(folder, settings));
    EXPECT_LT(PeakKib() - beforeWrite, 16 * 1024) << "KiB more at the peak";
    EXPECT_EQ(std::filesystem::file_size(root / "Optim.vx"), 32U * 1024 * 1024);
    EXPECT_EQ(ReadDisplaySettings(folder).Resolution, 1);
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace thornmere
