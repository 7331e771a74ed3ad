/*
 * Loads the localisation tables and serves their entries as spans of character codes. Parsing
 * appends the kept codes of all entries to one vector, and each slot records where its run starts
 * and how many codes it holds. Unknown kinds and entries give empty results instead of errors.
 * Spans point into the table, so loading the same kind again invalidates them.
 */
#include "TextTable.h"

#include "BinaryIO.h"

#include <algorithm>

namespace thornmere {

namespace {

struct KindInfo {
    int capacity;
    std::string_view file;
};

// The row order is the numbering: row 0 is kind 1.
constexpr std::array<KindInfo, 6> kKinds = {{
    {134, "\\localizations\\campaign.loc"},
    {68, "\\localizations\\missions.loc"},
    {100, "\\localizations\\captions.loc"},
    {163, "\\localizations\\campaign1.loc"},
    {189, "\\localizations\\levels.loc"},
    {66, "\\localizations\\tutorial.loc"},
}};

bool IsKind(int kind) {
    return kind >= 1 && kind <= static_cast<int>(kKinds.size());
}

} // namespace

TextTable TextTable::Parse(std::span<const uint8_t> bytes, int capacity) {
    TextTable table;
    table.slots_.resize(static_cast<std::size_t>(std::max(capacity, 0)));
    LeReader in(bytes);
    const int count = in.i16();
    for (int n = 0; n < count && !in.failed(); ++n) {
        const int16_t length = in.i16();
        if (in.failed()) break;
        // Entries beyond the capacity are still read through, because the next length is found
        // only after this entry's codes.
        const bool kept = n < table.Capacity();
        Slot* slot = kept ? &table.slots_[static_cast<std::size_t>(n)] : nullptr;
        if (slot != nullptr) {
            slot->length = length;
            slot->first = static_cast<uint32_t>(table.codes_.size());
        }
        for (int p = 0; p < length; ++p) {
            const int16_t code = in.i16();
            if (in.failed()) break;
            // With a length of 3000, held stops at 2049 and the other 951 codes are read and
            // dropped, while length keeps 3000.
            if (slot != nullptr && p < TextEntryCapacity) {
                table.codes_.push_back(code);
                ++slot->held;
            }
        }
    }
    table.codes_.shrink_to_fit();
    return table;
}

TextTable TextTable::Load(const std::filesystem::path& file, int capacity) {
    const auto bytes = ReadWholeFile(file);
    // Parsing no bytes still sizes the slots, so Capacity() is as requested.
    if (!bytes) return Parse({}, capacity);
    return Parse(*bytes, capacity);
}

int16_t TextTable::Length(int entry) const {
    if (entry < 0 || entry >= Capacity()) return 0;
    return slots_[static_cast<std::size_t>(entry)].length;
}

std::span<const int16_t> TextTable::Entry(int entry) const {
    if (entry < 0 || entry >= Capacity()) return {};
    const Slot& slot = slots_[static_cast<std::size_t>(entry)];
    return std::span<const int16_t>(codes_).subspan(slot.first, slot.held);
}

int TextTableCapacity(int kind) {
    return IsKind(kind) ? kKinds[static_cast<std::size_t>(kind - 1)].capacity : 0;
}

std::string_view TextTableFileName(int kind) {
    return IsKind(kind) ? kKinds[static_cast<std::size_t>(kind - 1)].file : std::string_view{};
}

void TextTables::Load(const GameFolder& folder, int kind) {
    if (!IsKind(kind)) return;
    tables_[static_cast<std::size_t>(kind - 1)] =
        TextTable::Load(folder.Path(TextTableFileName(kind)), TextTableCapacity(kind));
}

void TextTables::LoadStageTables(const GameFolder& folder) {
    for (const int kind : {5, 4, 3, 2, 1}) Load(folder, kind);
}

std::span<const int16_t> TextTables::Text(int kind, int entry) const {
    return Table(kind).Entry(entry);
}

const TextTable& TextTables::Table(int kind) const {
    // Static because a reference to it is returned and must outlive the call.
    static const TextTable empty;
    return IsKind(kind) ? tables_[static_cast<std::size_t>(kind - 1)] : empty;
}

} // namespace thornmere
