/*
 * Carries one small number through a text file in each direction: a write formats the value and
 * replaces the file, while a read takes the head of the file and parses it, with the state telling
 * a failed read apart from a stored 0.
 */
#include "CampaignFiles.h"

#include "NumberLine.h"

namespace thornmere {

namespace {
constexpr std::size_t kHandOverReadLimit = 256;
} // namespace

std::string_view HandOverFileName(HandOverFile file) {
    switch (file) {
    case HandOverFile::LGame:
        return "\\LGame.vx";
    case HandOverFile::Options:
        return "\\Options.vx";
    case HandOverFile::levelinfo:
        return "\\levelinfo.vx";
    case HandOverFile::camp:
        return "\\camp.vx";
    }
    return {};
}

HandOverNumber ParseHandOverNumber(std::span<const uint8_t> content) {
    const auto number = NumberItem(content, 0);
    // The range is checked before the narrowing cast, so "256" gives NoNumber instead of wrapping
    // to 0. Content with no digits, empty content included, also ends here.
    if (!number || *number < 0 || *number > 255) return {HandOverState::NoNumber, 0};
    return {HandOverState::Ok, static_cast<uint8_t>(*number)};
}

std::vector<uint8_t> FormatHandOverNumber(uint8_t value) {
    return NumberLine({value});
}

HandOverNumber ReadHandOverFile(const GameFolder& folder, HandOverFile file) {
    // The number and its line end, with room for blanks around it; whatever follows is never read.
    const auto content = ReadFileHead(folder.Path(HandOverFileName(file)), kHandOverReadLimit);
    if (!content) return {HandOverState::Missing, 0};
    return ParseHandOverNumber(*content);
}

bool WriteHandOverFile(const GameFolder& folder, HandOverFile file, uint8_t value) {
    return ReplaceWholeFile(folder.Path(HandOverFileName(file)), FormatHandOverNumber(value));
}

} // namespace thornmere
