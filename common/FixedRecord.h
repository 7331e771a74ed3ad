#pragma once
// The small settings records at the head of their files (the display settings, the game options): a fixed
// number of bytes whose fields the record's `Fields` lists in order. What follows the record in its file is
// kept when it is written.

#include "BinaryIO.h"
#include "GameFolder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace thornmere {

// Past the end of the bytes the reader gives zeros, as the records want; bytes past the record are not read.
template <class Record, std::size_t Size> Record DecodeFixedRecord(std::span<const uint8_t> bytes) {
    Record record;
    LeReader in(bytes.first(std::min(bytes.size(), Size)));
    Record::Fields(in, record);
    return record;
}

template <class Record, std::size_t Size> std::array<uint8_t, Size> EncodeFixedRecord(const Record& record) {
    LeWriter out;
    Record::Fields(out, record);
    std::array<uint8_t, Size> bytes{};
    std::copy(out.bytes().begin(), out.bytes().end(), bytes.begin());
    return bytes;
}

// The record of the folder's file, or the record's defaults when the file cannot be read.
template <class Record, std::size_t Size>
Record ReadFixedRecord(const GameFolder& folder, std::string_view fileName) {
    const auto bytes = ReadFileHead(folder.Path(fileName), Size);
    return bytes ? DecodeFixedRecord<Record, Size>(*bytes) : Record{};
}

template <class Record, std::size_t Size>
bool WriteFixedRecord(const GameFolder& folder, std::string_view fileName, const Record& record) {
    return ReplaceFileHead(folder.Path(fileName), EncodeFixedRecord<Record, Size>(record));
}

} // namespace thornmere
