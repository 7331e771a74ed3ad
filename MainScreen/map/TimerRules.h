#pragma once
// What the timer window's own ticks decide: the clock's text, the floating tooltip's size, the end-turn
// button's four frames.

#include <cstdint>
#include <string>

namespace thornmere {

// The clock shows hours and minutes: the time with seconds in a fixed 24-hour form, less its last three
// characters ("14:05:09" shows "14:05").
std::string ClockText(int hours, int minutes, int seconds);
// The clock's first tick comes after 1 s, every later one after 30 s.
inline constexpr int kClockFirstInterval = 1000;
inline constexpr int kClockInterval = 30000;

struct TooltipSize {
    int Width = 0;
    int Height = 0;
    friend constexpr bool operator==(TooltipSize, TooltipSize) = default;
};
// 8 pixels a character and 30 high; 220 x 70 while the pointer rests on an army camp.
TooltipSize TooltipSizeFor(int hintLength, uint8_t largeTooltip);

// The end-turn button's animation: four 39-pixel frames of the strip, one a tick.
class EndTurnAnimation {
  public:
    static constexpr int FrameSize = 39;
    // The strip's x of this tick's frame.
    [[nodiscard]] int FrameX() const { return frameX_; }
    // Moves to the next frame; true after the fourth, when the animation is over and starts from 0 again.
    bool Advance();

  private:
    int frameX_ = 0;
};

} // namespace thornmere
