#pragma once
// The tutorial's step script and its eye-catchers as plain rules: for each of the sixty steps after the
// introduction, where the arrow points, which picture the panel shows and whether Next and its frame are
// offered; where the arrow stands beside its target; and the phases of the arrow's bob and the frame's blink.

#include "core/TutorialPanelView.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace thornmere {

// The last step; the steps run from 0 (the introduction) to it.
inline constexpr int16_t kLastTutorialStep = 60;

enum class StepArrow : uint8_t {
    Stays,  // left where the step run last put it
    Hidden, // out of sight
    Points, // at the row's target
};

enum class StepShows : uint8_t {
    Leaves, // as the step before or a gate left it
    Shown,
    Hidden,
};

struct TutorialStepRow {
    int16_t step = 0;
    StepArrow arrow = StepArrow::Stays;
    std::string_view container; // "MapSurface", "MenuTop" or the map window "Camp1Frm"
    std::string_view target;
    uint8_t direction = 0;    // 1 left of the target, 2 right of it, 3 above, 4 below
    std::string_view picture; // the control whose picture the panel shows; empty: the ornament
    StepShows next = StepShows::Leaves;
    StepShows frame = StepShows::Leaves;
    bool finish = false; // the finish label is shown

    friend constexpr bool operator==(const TutorialStepRow&, const TutorialStepRow&) = default;
};

// Steps 1 to 60, one row each in step order.
std::span<const TutorialStepRow> TutorialStepRows();
// The row of a step; nothing for the introduction or a step outside 1 to 60.
const TutorialStepRow* TutorialStepRowOf(int16_t step);

// Where the arrow of `direction` stands beside its target: left of it (1) or right of it (2), top edges
// aligned; above it (3) or below it (4), centred on its width (the halves in floating point, rounded to
// even pixels). A coordinate that depends on a property the target has not keeps the arrow's own; another
// direction leaves the arrow where it is.
ArrowPlace ArrowPlaceBeside(const ArrowTarget& target, uint8_t direction, ArrowPlace arrow);

// One tick of the bob: the offset the arrow moves by (along its width's axis: sideways when it is 40 pixels
// wide or more, else up and down), the phase moved on.
int BobTick(uint8_t& phase);
inline constexpr int kBobAxisWidth = 40;

// One tick of the blink: the frame's colour after it, the phase moved on.
struct FrameColor {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    friend constexpr bool operator==(FrameColor, FrameColor) = default;
};
inline constexpr FrameColor kBlinkGold{207, 183, 111};
inline constexpr FrameColor kBlinkGreen{0, 128, 0};
FrameColor BlinkTick(uint8_t& phase);

} // namespace thornmere
