#pragma once
// Scrolling the county map: when a margin starts a scroll, and one step of the map's scroll timer with the
// limits at which it stops. The map window moves `MapSurface` by what these say.

#include <cstdint>

namespace thornmere {

// The scroll directions, numbered as `ScrollDirection` stores them; each margin scrolls its own way.
enum class ScrollMargin : uint8_t { TopMargin = 1, BottomMargin = 2, LeftMargin = 3, RightMargin = 4 };

// `MapSurface`'s place and size and the window's inner size, in pixels.
struct MapFrame {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int ScaleWidth = 0;
    int ScaleHeight = 0;
};

// A margin's loose test: false when the map is far past that edge or the scroll already goes that way.
bool MarginStartsScroll(ScrollMargin margin, const MapFrame& map, uint8_t scrollDirection);

// Pixels per tick: Fix(ScrollSpeed x 10), so 5, 10, 15 or 20.
int ScrollStepPixels(float scrollSpeed);

enum class ScrollStepResult {
    Idle,    // no direction: nothing happens
    Moved,   // the map moved one step; every margin is enabled again
    AtLimit, // the map is at its limit: the timer stops and the direction's margin is disabled
};

// The tutorial's pinned panel covers the window's left 320 pixels, so the map's left edge stops there.
inline constexpr int kTutorialPanelWidth = 320;

// One tick of the scroll timer. The limit is tested before the step and the step is not clamped, so the map
// may pass its limit by less than one step.
ScrollStepResult ScrollStep(MapFrame& map, uint8_t scrollDirection, float scrollSpeed,
                            bool tutorialPanelOpen);

// The keypad's speed keys: faster and slower by 0.5 within 0.5 to 2.0, and back to 1.0.
float FasterScroll(float scrollSpeed);
float SlowerScroll(float scrollSpeed);

} // namespace thornmere
