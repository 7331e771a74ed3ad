/*
 * Small calculations behind the timer ticks; only the end-turn animation keeps state, its strip
 * position.
 */
#include "map/TimerRules.h"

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
    // A hint of 12 characters gives 96 by 30.
    return {8 * hintLength, 30};
}

bool EndTurnAnimation::Advance() {
    frameX_ += FrameSize;
    // From 117 the sum is 156, so the fourth call ends the run.
    if (frameX_ < 4 * FrameSize) return false;
    frameX_ = 0;
    return true;
}

} // namespace thornmere
