/*
 * One field list for a sample record is run three ways, to count the record's size, to read it and
 * to write it, and each result is held against the same sixteen bytes. Cutting those bytes short
 * at each length then shows how a read ends when its input runs out.
 */
#include "BinaryIO.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

struct Sample {
    uint8_t Small = 0;
    int16_t Signed = 0;
    Bool16 Flag;
    int32_t Long = 0;
    float Single = 0;
    std::array<uint8_t, 2> Pair{};
};

// The order of the calls is the byte layout. The pad is one byte of value 200 with no member in
// Sample, so the sizes add up as 1+2+2+1+4+4+2 = 16.
template <class IO, class R> constexpr void SampleFields(IO& io, R& r) {
    io.field(r.Small);
    io.field(r.Signed);
    io.field(r.Flag);
    io.pad(1, 200);
    io.field(r.Long);
    io.field(r.Single);
    io.field(r.Pair);
}

// A function template can't be passed as an argument without fixing its types; this generic lambda
// can.
constexpr auto kSampleFields = [](auto& io, auto& r) { SampleFields(io, r); };
static_assert(RecordSize<Sample>(kSampleFields) == 16);

const std::vector<uint8_t> kSampleBytes = {
    0x07,                   // Small
    0xFE, 0xFF,             // Signed -2
    0xFF, 0xFF,             // Flag true
    200,                    // fixed byte
    0x78, 0x56, 0x34, 0x12, // Long
    0x00, 0x00, 0xC0, 0x3F, // Single 1.5
    0x01, 0x02,             // Pair
};

TEST(BinaryIO, ReadsAndWritesLittleEndianFieldByField) {
    Sample s;
    LeReader reader(kSampleBytes);
    SampleFields(reader, s);
    ASSERT_FALSE(reader.failed());
    EXPECT_EQ(s.Small, 7);
    EXPECT_EQ(s.Signed, -2);
    EXPECT_TRUE(s.Flag.isTrue());
    EXPECT_EQ(s.Long, 0x12345678);
    EXPECT_EQ(s.Single, 1.5F);
    EXPECT_EQ(s.Pair[1], 2);

    LeWriter writer;
    SampleFields(writer, std::as_const(s));
    EXPECT_EQ(writer.bytes(), kSampleBytes);
}

// With 4 bytes, Small and Signed take 3 and Flag finds one where it needs two: the read fails and
// nothing counts as remaining.
TEST(BinaryIO, ReadingPastTheEndFailsAndStaysFailed) {
    for (std::size_t cut = 0; cut < kSampleBytes.size(); ++cut) {
        const std::vector<uint8_t> shortBytes(kSampleBytes.begin(),
                                              kSampleBytes.begin() + static_cast<long>(cut));
        LeReader reader(shortBytes);
        Sample s;
        SampleFields(reader, s);
        EXPECT_TRUE(reader.failed()) << cut;
        EXPECT_EQ(reader.remaining(), 0U);
    }
}

} // namespace
} // namespace thornmere
