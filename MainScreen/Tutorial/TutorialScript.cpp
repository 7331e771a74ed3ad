// The sixty steps of the tutorial: the top bar, the castle and its building screen, village 1, the fields,
// the wood-cutter, the people and tax screens, the first army and its waypoints, the blacksmith, an end of
// turn, a first battle and the army screen.

#include "Tutorial/TutorialScript.h"

#include <array>
#include <cmath>

namespace thornmere {

namespace {

using A = StepArrow;
using S = StepShows;

constexpr std::string_view kMap = "MapSurface";
constexpr std::string_view kBar = "MenuTop";
constexpr std::string_view kWindow = "Camp1Frm";

// A row that points at a target, with or without its picture.
constexpr TutorialStepRow At(int16_t step, std::string_view container, std::string_view target,
                             uint8_t direction, std::string_view picture = {}, S next = S::Leaves,
                             S frame = S::Leaves) {
    return {step, A::Points, container, target, direction, picture, next, frame, false};
}
// A row that shows the picture of the target it points at.
constexpr TutorialStepRow Shows(int16_t step, std::string_view target, uint8_t direction, S next = S::Leaves,
                                S frame = S::Leaves) {
    return At(step, kMap, target, direction, target, next, frame);
}
constexpr TutorialStepRow Hides(int16_t step, S next = S::Leaves, S frame = S::Leaves) {
    return {step, A::Hidden, {}, {}, 0, {}, next, frame, false};
}
constexpr TutorialStepRow Stays(int16_t step, S next = S::Leaves, S frame = S::Leaves) {
    return {step, A::Stays, {}, {}, 0, {}, next, frame, false};
}

// A step that waits for an action of the player hides Next and its frame; the action's gate moves it on.
constexpr S kWaits = S::Hidden;

constexpr std::array<TutorialStepRow, kLastTutorialStep> kSteps = {{
    At(1, kMap, "WarBuilding", 1),
    Hides(2, S::Leaves, S::Shown),
    At(3, kWindow, "MenuTop", 4, {}, S::Leaves, S::Shown),
    At(4, kBar, "MessagessBtn", 2, {}, S::Leaves, S::Shown),
    At(5, kBar, "Image3", 2, {}, S::Leaves, S::Shown),
    At(6, kBar, "SmallMenu", 1, "SmallMenu", S::Leaves, S::Shown),
    Shows(7, "DolmenImg1", 2, kWaits, kWaits),
    At(8, kMap, "Image8", 3),
    At(9, kBar, "Image4", 1),
    At(10, kBar, "PreviewBtn", 1),
    Stays(11),
    Hides(12, kWaits, kWaits),
    Shows(13, "WarBuilding", 1),
    At(14, kBar, "BuildBtn", 2, {}, kWaits, kWaits),
    Stays(15),
    Stays(16, S::Shown, S::Shown),
    Shows(17, "WarBuilding", 2),
    Shows(18, "VillageImg1", 1, kWaits, kWaits),
    At(19, kMap, "Image9", 3),
    Shows(20, "WindmillImg1", 1),
    Shows(21, "GarryImg", 1),
    Hides(22),
    Shows(23, "FieldImg1", 1, kWaits, kWaits),
    Shows(24, "FieldImg1", 1, kWaits, kWaits),
    Shows(25, "FieldImg1", 1, kWaits, kWaits),
    Hides(26),
    // Field 3 is the one the step waits for: its crops button points here too, so the arrow starts there.
    Shows(27, "FieldImg3", 2),
    Hides(28),
    Shows(29, "WoodCutterImg1", 1, kWaits, kWaits),
    Hides(30),
    Stays(31),
    At(32, kBar, "PeopleBtn", 1, {}, kWaits, kWaits),
    Hides(33),
    At(34, kBar, "TaxBtn", 1),
    Hides(35),
    Stays(36),
    Shows(37, "ArmyCamp1Img", 1, kWaits, kWaits),
    Shows(38, "WalkTo3", 1),
    At(39, kMap, "WalkTo4", 1),
    Hides(40),
    At(41, kBar, "BlacksmithBtn", 1, {}, kWaits, kWaits),
    Hides(42),
    At(43, kBar, "EndTurnBtn", 1),
    Shows(44, "FieldImg4", 1),
    Shows(45, "FieldImg1", 1),
    Shows(46, "ArmyCamp1Img", 1),
    At(47, kBar, "EndTurnBtn", 1),
    Shows(48, "ArmyCamp1Img", 1),
    Hides(49),
    At(50, kBar, "EndTurnBtn", 1),
    Hides(51),
    Shows(52, "WarBuilding", 1, kWaits, kWaits),
    Stays(53),
    At(54, kBar, "ArmyBtn", 1),
    Hides(55),
    Shows(56, "ArmyCamp2Img", 1),
    Shows(57, "WalkTo1", 1),
    Shows(58, "WarBuilding", 1),
    Hides(59),
    // The end: the finish label, which nothing hides again.
    {60, A::Hidden, {}, {}, 0, {}, S::Hidden, S::Hidden, true},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kSteps.size(); ++i)
            if (kSteps[i].step != static_cast<int16_t>(i + 1)) return false;
        return true;
    }(),
    "one row a step, in step order");

} // namespace

std::span<const TutorialStepRow> TutorialStepRows() {
    return kSteps;
}

const TutorialStepRow* TutorialStepRowOf(int16_t step) {
    if (step < 1 || step > kLastTutorialStep) return nullptr;
    return &kSteps[static_cast<std::size_t>(step - 1)];
}

ArrowPlace ArrowPlaceBeside(const ArrowTarget& target, uint8_t direction, ArrowPlace arrow) {
    const auto& [left, top, width, height] = target;
    switch (direction) {
    case 1:
        if (top) arrow.Top = *top;
        if (left) arrow.Left = *left - arrow.Width;
        break;
    case 2:
        if (top) arrow.Top = *top;
        if (left && width) arrow.Left = *left + *width;
        break;
    case 3:
        if (top) arrow.Top = *top - arrow.Height;
        // The halves are taken apart and the sum rounded once, as the place is computed in floating point.
        if (left && width)
            arrow.Left = static_cast<int>(std::nearbyint(*left + *width / 2.0 - arrow.Width / 2.0));
        break;
    case 4:
        if (top && height) arrow.Top = *top + *height;
        if (left && width)
            arrow.Left = static_cast<int>(std::nearbyint(*left + *width / 2.0 - arrow.Width / 2.0));
        break;
    default:
        break;
    }
    return arrow;
}

int BobTick(uint8_t& phase) {
    int offset = 0;
    if (phase < 4) {
        --offset;
        ++phase;
    }
    if (phase == 4) phase = 10;
    if (phase > 4) {
        ++offset;
        ++phase;
    }
    if (phase == 14) phase = 0;
    return offset;
}

FrameColor BlinkTick(uint8_t& phase) {
    FrameColor color{};
    if (phase < 4) {
        color = kBlinkGold;
        ++phase;
    }
    if (phase == 4) phase = 10;
    if (phase > 4) {
        color = kBlinkGreen;
        ++phase;
    }
    if (phase == 14) phase = 0;
    return color;
}

} // namespace thornmere
