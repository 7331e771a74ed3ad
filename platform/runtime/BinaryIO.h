#pragma once
// Little-endian readers and writers for the game's packed fixed-length records.
//
// A record codec lists its fields once, in a function template over the I/O object:
//
//     template <class IO, class R> constexpr void Fields(IO& io, R& r) { io.field(r.Gold); io.pad(2); ... }
//
// (constexpr, so that SizeCounter can run it at compile time.)
//
// The same list then reads (LeReader), writes (LeWriter) and measures (SizeCounter, at compile time, so each
// record's size can be checked with a static_assert). Nothing is ever memcpy'd from a struct.

#include "VbTypes.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace thornmere {

// Counts the bytes a field list takes.
class SizeCounter {
  public:
    constexpr void field(const uint8_t&) { size += 1; }
    constexpr void field(const int16_t&) { size += 2; }
    constexpr void field(const Bool16&) { size += 2; }
    constexpr void field(const int32_t&) { size += 4; }
    constexpr void field(const float&) { size += 4; }
    template <class T, std::size_t N> constexpr void field(const std::array<T, N>& a) {
        for (const auto& e : a) field(e);
    }
    constexpr void pad(std::size_t n, uint8_t = 0) { size += n; }

    std::size_t size = 0;
};

// Reads fields from a byte span. Reading past the end sets a sticky fail flag and yields zeros, so a codec
// reads its whole list and the caller checks failed() once.
class LeReader {
  public:
    explicit LeReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    void field(uint8_t& v) { v = u8(); }
    void field(int16_t& v) { v = static_cast<int16_t>(u16()); }
    void field(Bool16& v) { v.raw = static_cast<int16_t>(u16()); }
    void field(int32_t& v) { v = static_cast<int32_t>(u32()); }
    void field(float& v) { v = std::bit_cast<float>(u32()); }
    template <class T, std::size_t N> void field(std::array<T, N>& a) {
        for (auto& e : a) field(e);
    }
    // Skips bytes that nothing reads.
    void pad(std::size_t n, uint8_t = 0) {
        for (std::size_t i = 0; i < n; ++i) (void)u8();
    }

    uint8_t u8() {
        if (pos_ >= bytes_.size()) {
            failed_ = true;
            return 0;
        }
        return bytes_[pos_++];
    }
    uint16_t u16() {
        const uint16_t lo = u8();
        const uint16_t hi = u8();
        return static_cast<uint16_t>(lo | (hi << 8U));
    }
    uint32_t u32() {
        const uint32_t lo = u16();
        const uint32_t hi = u16();
        return lo | (hi << 16U);
    }
    int16_t i16() { return static_cast<int16_t>(u16()); }

    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] std::size_t position() const { return pos_; }
    [[nodiscard]] std::size_t remaining() const { return failed_ ? 0 : bytes_.size() - pos_; }

  private:
    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Appends fields to a byte vector.
class LeWriter {
  public:
    void field(const uint8_t& v) { u8(v); }
    void field(const int16_t& v) { u16(static_cast<uint16_t>(v)); }
    void field(const Bool16& v) { u16(static_cast<uint16_t>(v.raw)); }
    void field(const int32_t& v) { u32(static_cast<uint32_t>(v)); }
    void field(const float& v) { u32(std::bit_cast<uint32_t>(v)); }
    template <class T, std::size_t N> void field(const std::array<T, N>& a) {
        for (const auto& e : a) field(e);
    }
    // Writes bytes that nothing reads with their fixed value.
    void pad(std::size_t n, uint8_t value = 0) {
        for (std::size_t i = 0; i < n; ++i) u8(value);
    }

    void u8(uint8_t v) { bytes_.push_back(v); }
    void u16(uint16_t v) {
        u8(static_cast<uint8_t>(v & 0xFFU));
        u8(static_cast<uint8_t>(v >> 8U));
    }
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v & 0xFFFFU));
        u16(static_cast<uint16_t>(v >> 16U));
    }

    [[nodiscard]] const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

// The size of a record whose fields are listed by Fields(io, record).
template <class Record, class FieldList> constexpr std::size_t RecordSize(FieldList fields) {
    SizeCounter counter;
    Record record{};
    fields(counter, record);
    return counter.size;
}

} // namespace thornmere
