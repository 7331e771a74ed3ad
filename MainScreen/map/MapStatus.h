#pragma once
// The map's status bar and layout: what the top bar's labels show after every activation (and the stored
// values it keeps within their limits), and where the bars move for each screen mode.

#include "core/MapObject.h"
#include "core/MessageLog.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace thornmere {

struct GameState;

// The colour of the bars' texts as the map loads, before any end of turn has coloured a shortage.
inline constexpr uint32_t kBarTextColour = 0xC0E0F0;

// What one activation writes into the top bar. A label given no value keeps its caption.
struct StatusBarRefresh {
    std::array<std::string, kStatusBarLabelCount> Captions{};
    std::optional<TableText> BuildName; // the building under construction; nullopt keeps the label
    std::optional<std::string> TurnsLeft;
    bool ClearBuild = false;      // no construction: BuildLbl and SeassonLbl empty
    bool ClearBlacksmith = false; // no weapon order: BlacksmithLbl and ProduceWeaponLbl empty
};

// The activation's steps 4 to 8: the captions from the state; a stock caption not above 0 shown as 0; then
// the stored stocks clamped (not above 0 becomes 0, happiness and health at most 100). The captions are taken
// before the clamp, so happiness 105 shows 105 once and 100 from the next activation.
StatusBarRefresh RefreshStatusBar(GameState& state);

// What each screen mode adds to the design positions of the bars, in pixels.
struct LayoutOffsets {
    int MenuTopLeft = 0;
    int MenuBottomLeft = 0;
    int MenuBottomTop = 0;
    int TopMarginLeft = 0;
    int BottomMarginLeft = 0;
    int HelperLeft = 0;
    int GoToPicTop = 0;
    int GoToPicLeft = 0;
    friend constexpr bool operator==(const LayoutOffsets&, const LayoutOffsets&) = default;
};
// Resolution 0 800x600, 1 1024x768, 2 1280x960 (the design), 3 1280x1024; another value moves nothing.
LayoutOffsets LayoutOffsetsFor(int resolution);
// The screen size of a Resolution; the design's 1280x960 for another value.
struct ScreenSize {
    int Width = 1280;
    int Height = 960;
};
ScreenSize ScreenSizeFor(int resolution);

} // namespace thornmere
