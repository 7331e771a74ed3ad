/*
 * Holds the tutorial's marker and camp gates in two constant tables and hands them out as
 * read-only spans, which stay valid for the whole run.
 */
#include "stages/TutorialGates.h"

#include <array>

namespace thornmere {

namespace {

// The size is written out, so a new row needs a higher count; a count above the rows would leave a
// blank gate at the end.
constexpr std::array<WaypointEvent, 7> kTutorialGates = {{
    StepGate(1, true, 57, GateAction::Advance),
    StepGate(3, true, 38, GateAction::Advance),
    StepGate(4, true, 39, GateAction::AdvanceAndShow),
    StepGate(6, true, 46, GateAction::Advance),
    StepGate(7, true, 48, GateAction::PointArrow, 1, Map(MapControl::OutLawArmyImg, 1)),
    StepGate(8, false, 48, GateAction::Advance),
    StepGate(10, true, 50, GateAction::AdvanceAndShow),
}};

constexpr std::array<CampGate, 2> kTutorialCampGates = {{
    {1, {37, GateAction::Advance, 0, {}}},
    {2, {57, GateAction::PointArrow, 1, Map(MapControl::WalkTo, 1)}},
}};

} // namespace

std::span<const WaypointEvent> TutorialWaypointGates() {
    return kTutorialGates;
}

std::span<const CampGate> TutorialCampGates() {
    return kTutorialCampGates;
}

} // namespace thornmere
