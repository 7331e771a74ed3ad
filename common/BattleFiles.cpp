/*
 * Turns the battle exchange files into records and back, and reads or writes them in the game
 * folder. Each Read function loads the whole file, reports Missing when that fails, and otherwise
 * hands the bytes to a decoder that judges the content. The writers encode first and touch the
 * file only once there are bytes to store. Each binary record has one Fields list that serves both
 * reading and writing, so the two directions keep the same field order, and the BattleText
 * overloads supply the text part for each. Nothing is kept between calls.
 */
#include "BattleFiles.h"

#include "NumberLine.h"

#include <algorithm>

namespace thornmere {

namespace {

// The length of a text is stored in one byte, which cannot express more than 255.
constexpr std::size_t kTextLimit = 255;

bool FitsArmyCount(int count) {
    return count >= 1 && count <= BattleArmyLimit;
}

template <class Record> BattleFileRead<Record> Refused(BattleFileState state) {
    return {state, Record{}};
}

// Reads a record whose field list follows its own counts; Short when the bytes end first.
template <class Record> BattleFileRead<Record> DecodeCounted(std::span<const uint8_t> bytes) {
    Record record;
    LeReader in(bytes);
    Record::Fields(in, record);
    // The order of the two checks decides the answer: bytes that end early are Short whatever
    // count was read. A complete header with ArmyCount 7 makes Fields read no armies, so it passes
    // this check and becomes Invalid below.
    if (in.failed()) return Refused<Record>(BattleFileState::Short);
    if (!FitsArmyCount(record.ArmyCount)) return Refused<Record>(BattleFileState::Invalid);
    return {BattleFileState::Ok, std::move(record)};
}

template <class Bytes> bool WriteWhole(const GameFolder& folder, std::string_view name, const Bytes& bytes) {
    return ReplaceWholeFile(folder.Path(name), bytes);
}

} // namespace

void BattleText(LeReader& io, std::string& text) {
    const uint8_t length = io.u8();
    text.clear();
    // The loop stops at the first failed read, so a length of 200 with 10 bytes left does not add
    // filler characters. The partial text is dropped when DecodeCounted refuses the record.
    for (uint8_t i = 0; i < length && !io.failed(); ++i) {
        const uint8_t c = io.u8();
        if (!io.failed()) text += static_cast<char>(c);
    }
}

void BattleText(LeWriter& io, const std::string& text) {
    const std::size_t length = std::min(text.size(), kTextLimit);
    io.u8(static_cast<uint8_t>(length));
    for (std::size_t i = 0; i < length; ++i) io.u8(static_cast<uint8_t>(text[i]));
}

BattleFileRead<BattleStatusFile> DecodeBattleStatusFile(std::span<const uint8_t> content) {
    const auto status = NumberItem(content, 0);
    // "300" is refused here, while a bad second item only loses the heartbeat: "2,5000" is still
    // Ok with status 2.
    if (!status || *status < 0 || *status > 255) return Refused<BattleStatusFile>(BattleFileState::Invalid);
    BattleStatusFile record;
    record.BattleStatus = static_cast<uint8_t>(*status);
    const auto heartbeat = NumberItem(content, 1);
    if (heartbeat && *heartbeat >= 0 && *heartbeat <= 1999)
        record.BattleHeartbeat = static_cast<int16_t>(*heartbeat);
    return {BattleFileState::Ok, record};
}

std::vector<uint8_t> EncodeBattleStatusFile(const BattleStatusFile& status) {
    // This tests whether a heartbeat is present, not its value, so a heartbeat of 0 is written
    // too.
    if (status.BattleHeartbeat) return NumberLine({status.BattleStatus, *status.BattleHeartbeat});
    return NumberLine({status.BattleStatus});
}

BattleFileRead<BattleSetupFile> DecodeBattleSetupFile(std::span<const uint8_t> bytes) {
    return DecodeCounted<BattleSetupFile>(bytes);
}

std::optional<std::vector<uint8_t>> EncodeBattleSetupFile(const BattleSetupFile& setup) {
    // The count must be checked before the loop, which uses it to index the four Armies. Only
    // counted armies are written, so a long name in an unused one does not matter.
    if (!FitsArmyCount(setup.ArmyCount) || setup.BattlefieldPath.size() > kTextLimit) return std::nullopt;
    for (int i = 0; i < setup.ArmyCount; ++i) {
        if (setup.Armies[static_cast<std::size_t>(i)].Name.size() > kTextLimit) return std::nullopt;
    }
    LeWriter out;
    BattleSetupFile::Fields(out, setup);
    return out.take();
}

bool IsShortBattleSetup(std::span<const uint8_t> bytes) {
    // The size is compared first, so bytes[0] exists when it is read. A full set-up needs at least
    // 18 bytes before its armies, so 14 bytes cannot be one.
    return bytes.size() == ShortBattleSetupSize && bytes[0] == 0;
}

BattleFileRead<ShortBattleSetupFile> DecodeShortBattleSetupFile(std::span<const uint8_t> bytes) {
    // Longer input is accepted and the rest ignored; the exact length is the concern of
    // IsShortBattleSetup. With 14 bytes present the reads below have all they need.
    if (bytes.size() < ShortBattleSetupSize) return Refused<ShortBattleSetupFile>(BattleFileState::Short);
    if (bytes[0] != 0) return Refused<ShortBattleSetupFile>(BattleFileState::Invalid);
    ShortBattleSetupFile record;
    LeReader in(bytes);
    ShortBattleSetupFile::Fields(in, record);
    return {BattleFileState::Ok, record};
}

std::array<uint8_t, ShortBattleSetupSize> EncodeShortBattleSetupFile(const ShortBattleSetupFile& setup) {
    LeWriter out;
    ShortBattleSetupFile::Fields(out, setup);
    std::array<uint8_t, ShortBattleSetupSize> bytes{};
    // The static_assert on ShortBattleSetupSize ties the field list to 14 bytes; a list that grew
    // without it would write past this array.
    std::copy(out.bytes().begin(), out.bytes().end(), bytes.begin());
    return bytes;
}

BattleFileRead<BattleResultFile> DecodeBattleResultFile(std::span<const uint8_t> bytes) {
    return DecodeCounted<BattleResultFile>(bytes);
}

std::optional<std::vector<uint8_t>> EncodeBattleResultFile(const BattleResultFile& result) {
    if (!FitsArmyCount(result.ArmyCount)) return std::nullopt;
    LeWriter out;
    BattleResultFile::Fields(out, result);
    return out.take();
}

BattleFileRead<BattleStatusFile> ReadBattleStatusFile(const GameFolder& folder) {
    const auto content = ReadWholeFile(folder.Path(BattleStatusFileName));
    if (!content) return Refused<BattleStatusFile>(BattleFileState::Missing);
    return DecodeBattleStatusFile(*content);
}

bool WriteBattleStatusFile(const GameFolder& folder, const BattleStatusFile& status) {
    return WriteWhole(folder, BattleStatusFileName, EncodeBattleStatusFile(status));
}

BattleFileRead<std::variant<BattleSetupFile, ShortBattleSetupFile>>
ReadBattleSetupFile(const GameFolder& folder) {
    using Setup = std::variant<BattleSetupFile, ShortBattleSetupFile>;
    const auto bytes = ReadWholeFile(folder.Path(BattleSetupFileName));
    if (!bytes) return Refused<Setup>(BattleFileState::Missing);
    // The short form must be recognised first, since the full decoder would run out of bytes in
    // its header and report Short.
    if (IsShortBattleSetup(*bytes)) return {BattleFileState::Ok, DecodeShortBattleSetupFile(*bytes).record};
    auto full = DecodeBattleSetupFile(*bytes);
    // On failure the variant still holds a fresh BattleSetupFile, so callers must look at the
    // state before the record.
    return {full.state, std::move(full.record)};
}

bool WriteBattleSetupFile(const GameFolder& folder, const BattleSetupFile& setup) {
    const auto bytes = EncodeBattleSetupFile(setup);
    // When encoding refuses the record, the && stops before the file is touched and the result is
    // false.
    return bytes && ReplaceFileHead(folder.Path(BattleSetupFileName), *bytes);
}

bool WriteShortBattleSetupFile(const GameFolder& folder, const ShortBattleSetupFile& setup) {
    return WriteWhole(folder, BattleSetupFileName, EncodeShortBattleSetupFile(setup));
}

BattleFileRead<BattleResultFile> ReadBattleResultFile(const GameFolder& folder) {
    const auto bytes = ReadWholeFile(folder.Path(BattleResultFileName));
    if (!bytes) return Refused<BattleResultFile>(BattleFileState::Missing);
    return DecodeBattleResultFile(*bytes);
}

bool WriteBattleResultFile(const GameFolder& folder, const BattleResultFile& result) {
    const auto bytes = EncodeBattleResultFile(result);
    // Unlike the full set-up, the outcome replaces the whole file, so no survivors of an earlier,
    // longer outcome remain behind it.
    return bytes && WriteWhole(folder, BattleResultFileName, *bytes);
}

} // namespace thornmere
