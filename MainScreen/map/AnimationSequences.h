#pragma once
// The frame orders of the animation window's timers, as counters that a tick advances. The window hands the
// frame a counter names to its image; nothing here touches a picture.

#include <array>
#include <cstdint>
#include <span>

namespace thornmere {

class VbRandom;

// Frame orders: frames numbered from 1.
inline constexpr std::array<uint8_t, 8> kEightFrames{1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr std::array<uint8_t, 6> kSwingFrames{1, 2, 3, 4, 3, 2};
inline constexpr std::array<uint8_t, 4> kFourFrames{1, 2, 3, 4};

// One map animation's counter (a Byte, 0 when the window is made): each tick adds 1 and selects the frame of
// that place in the order; at the order's end it goes back to 0, so the next tick shows the first frame.
class FrameCounter {
  public:
    explicit constexpr FrameCounter(std::span<const uint8_t> order) : order_(order) {}
    // The frame of this tick.
    uint8_t Next();
    [[nodiscard]] uint8_t Count() const { return counter_; }
    void Reset() { counter_ = 0; }

  private:
    std::span<const uint8_t> order_;
    uint8_t counter_ = 0;
};

// The fish's one jump: frames 1 to 8 on eight ticks, then 0 (an empty picture) and the timer stops.
class FishJump {
  public:
    // The frame of this tick; 0 means the empty picture and the end of the jump.
    uint8_t Next();

  private:
    uint8_t counter_ = 0;
};

// The rings over the army camps: the counter advances on every tick; a tick that finds no army stops the
// timer.
struct RingTick {
    uint8_t Frame = 0;
    std::array<bool, 3> RingShown{}; // ring 0..2 gets the frame
    bool Stop = false;
};
class RingAnimation {
  public:
    RingTick Next(bool army1, bool army2, bool army3);

  private:
    FrameCounter counter_{kSwingFrames};
};

// A bird's step per tick and its flight: back at the left edge at a random height once it leaves the map.
struct BirdStep {
    int Down = 0;
    int Right = 0;
};
inline constexpr std::array<BirdStep, 5> kBirdSteps{{{2, 3}, {2, 2}, {1, 2}, {3, 3}, {2, 1}}};
void MoveBird(int bird, int& left, int& top, int mapWidth, int mapHeight, VbRandom& random);

// The walk animations: which of the eight walk timers serves a walking direction (1..8) and its first frame
// picture `p<n>`; the eight frames follow in order.
struct WalkAnimation {
    uint8_t Timer = 0;      // Timer1 .. Timer8
    uint8_t FirstFrame = 0; // p<FirstFrame> .. p<FirstFrame + 7>
};
// Nothing (Timer 0) for a direction outside 1..8.
WalkAnimation WalkAnimationFor(uint8_t walkDirection);
// The walk timers' shared counter `WalkFrame`: the frame picture of this tick, then the counter moves on.
uint8_t NextWalkFrame(uint8_t& walkFrame, uint8_t firstFrame);

// The dialog animations' shared cell `DialogAnimCell`: fire cells 1..8, 0; candle cells 1..5, 0.
inline constexpr uint8_t kFireLastCell = 8;
inline constexpr uint8_t kCandleLastCell = 5;
uint8_t NextDialogCell(uint8_t& dialogAnimCell, uint8_t lastCell);

} // namespace thornmere
