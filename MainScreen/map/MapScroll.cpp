/*
 * Decides whether a margin may start a scroll and moves the map's frame one step per call.
 * MarginStartsScroll tests against one wide limit, while ScrollStep applies the tighter limits of
 * the window, so a scroll can start and still end on its first step. Nothing is remembered between
 * calls: the caller keeps frame, direction and speed and has to act on the returned result.
 */
#include "map/MapScroll.h"

#include "VbTypes.h"

namespace thornmere {

namespace {
// Beyond every screen mode's limits: a margin does nothing only when the map is far past its edge.
constexpr int kLooseLimit = 400;
constexpr int kTopLimit = 150;
constexpr int kBottomGap = 15;
} // namespace

bool MarginStartsScroll(ScrollMargin margin, const MapFrame& map, uint8_t scrollDirection) {
    if (scrollDirection == static_cast<uint8_t>(margin)) return false;
    switch (margin) {
    case ScrollMargin::TopMargin:
        return map.Top < kLooseLimit;
    case ScrollMargin::BottomMargin:
        return kLooseLimit - map.Height < map.Top;
    case ScrollMargin::LeftMargin:
        return map.Left < kLooseLimit;
    case ScrollMargin::RightMargin:
        return kLooseLimit - map.Width < map.Left;
    }
    return false;
}

int ScrollStepPixels(float scrollSpeed) {
    return static_cast<int>(Fix(static_cast<double>(scrollSpeed) * 10));
}

ScrollStepResult ScrollStep(MapFrame& map, uint8_t scrollDirection, float scrollSpeed,
                            bool tutorialPanelOpen) {
    const int step = ScrollStepPixels(scrollSpeed);
    switch (scrollDirection) {
    case 1:
        // With Top at 140 and a step of 15 the test passes and Top becomes 155; the next call
        // reports AtLimit and leaves it there.
        if (map.Top >= kTopLimit) return ScrollStepResult::AtLimit;
        map.Top += step;
        break;
    case 2:
        if (map.ScaleHeight - map.Height - kBottomGap >= map.Top) return ScrollStepResult::AtLimit;
        map.Top -= step;
        break;
    case 3:
        if (map.Left >= (tutorialPanelOpen ? kTutorialPanelWidth : 0)) return ScrollStepResult::AtLimit;
        map.Left += step;
        break;
    case 4:
        if (map.ScaleWidth - map.Width >= map.Left) return ScrollStepResult::AtLimit;
        map.Left -= step;
        break;
    default:
        return ScrollStepResult::Idle;
    }
    return ScrollStepResult::Moved;
}

float FasterScroll(float scrollSpeed) {
    // Halves are exact in binary, so 1.5 becomes exactly 2.0 and the next call returns 2.0
    // unchanged.
    return scrollSpeed < 2.0F ? scrollSpeed + 0.5F : scrollSpeed;
}

float SlowerScroll(float scrollSpeed) {
    return scrollSpeed > 0.5F ? scrollSpeed - 0.5F : scrollSpeed;
}

} // namespace thornmere
