/*
 * Works out the next frame, cell or position for each kind of animation. The caller owns the
 * timers and pictures, and the functions advance either their object's counter or one passed by
 * reference.
 */
#include "map/AnimationSequences.h"

#include "VbRandom.h"
#include "VbTypes.h"

namespace thornmere {

uint8_t FrameCounter::Next() {
    ++counter_;
    const uint8_t frame = order_[counter_ - 1U];
    // The wrap happens on the tick that returns the last frame, so the index above stays within
    // the order.
    if (counter_ >= order_.size()) counter_ = 0;
    return frame;
}

uint8_t FishJump::Next() {
    ++counter_;
    if (counter_ <= kEightFrames.size()) return counter_;
    counter_ = 0;
    return 0;
}

RingTick RingAnimation::Next(bool army1, bool army2, bool army3) {
    RingTick tick;
    tick.Stop = !army1 && !army2 && !army3;
    tick.Frame = counter_.Next();
    tick.RingShown = {army1, army2, army3};
    return tick;
}

void MoveBird(int bird, int& left, int& top, int mapWidth, int mapHeight, VbRandom& random) {
    if (left >= mapWidth || top >= mapHeight) {
        left = 0;
        // With a map height of 1000 the new top lies between 1 and 600. This tick only relaunches
        // the bird; its steps resume on the next.
        top = static_cast<int>(Fix(static_cast<double>(random.Rnd()) * (mapHeight - 400) + 1));
        return;
    }
    const BirdStep step = kBirdSteps.at(static_cast<size_t>(bird));
    top += step.Down;
    left += step.Right;
}

WalkAnimation WalkAnimationFor(uint8_t walkDirection) {
    // By walking direction 1 down-left .. 8 right: the timer and its first frame.
    constexpr std::array<WalkAnimation, 8> table{
        {{4, 1}, {1, 9}, {5, 17}, {6, 25}, {7, 33}, {8, 41}, {2, 56}, {3, 64}}};
    if (walkDirection < 1 || walkDirection > 8) return {};
    return table[walkDirection - 1U];
}

uint8_t NextWalkFrame(uint8_t& walkFrame, uint8_t firstFrame) {
    const auto frame = static_cast<uint8_t>(firstFrame + walkFrame);
    ++walkFrame;
    if (walkFrame >= 8) walkFrame = 0;
    return frame;
}

uint8_t NextDialogCell(uint8_t& dialogAnimCell, uint8_t lastCell) {
    // The comparison comes before the increment, so the last cell is shown for a full tick: fire
    // goes 7, 8, 0.
    const bool wasLast = dialogAnimCell == lastCell;
    ++dialogAnimCell;
    if (wasLast) dialogAnimCell = 0;
    return dialogAnimCell;
}

} // namespace thornmere
