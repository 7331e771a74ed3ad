#include "map/TimerRules.h"

#include "BattleFiles.h"
#include "GameFolder.h"

#include <array>
#include <cstdio>

namespace thornmere {

std::string ClockText(int hours, int minutes, int seconds) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", hours, minutes, seconds);
    std::string withSeconds(text.data());
    return withSeconds.substr(0, withSeconds.size() - 3);
}

TooltipSize TooltipSizeFor(int hintLength, uint8_t largeTooltip) {
    if (largeTooltip == 1) return {220, 70};
    return {8 * hintLength, 30};
}

bool EndTurnAnimation::Advance() {
    frameX_ += FrameSize;
    if (frameX_ < 4 * FrameSize) return false;
    frameX_ = 0;
    return true;
}

BattlePoll PollBattleStatus(const std::filesystem::path& statusFile, uint8_t& battleStatus) {
    const auto content = ReadWholeFile(statusFile);
    if (!content) return BattlePoll::Waiting;
    const auto read = DecodeBattleStatusFile(*content);
    if (!read.ok()) return BattlePoll::Waiting;
    battleStatus = read.record.BattleStatus;
    if (battleStatus != 2) return BattlePoll::Waiting;

    battleStatus = 0;
    constexpr std::array<uint8_t, 3> taken{'0', '\r', '\n'};
    ReplaceWholeFile(statusFile, taken);
    return BattlePoll::Ended;
}

} // namespace thornmere
