#pragma once
// The tutorial's own values: the castle with its gate and the first waypoint of the road east, the
// objectives screen's one goal (reaching the step that teaches it), what its dialogs and top bar withhold,
// and the tables on which the shared scenario runs it.

#include "scenario/StageData.h"

#include <span>

namespace thornmere {

// Everything of the tutorial.
const StageData& TutorialData();

// The tutorial's goal as the debug "Victory" sets it: the step that teaches the objectives screen.
inline constexpr int16_t kObjectivesStep = 30;

// Its tables one by one.
std::span<const WaypointRow> TutorialWaypoints();
std::span<const MapPlacement> TutorialLayout();
std::span<const WithheldControl> TutorialWithheld();

} // namespace thornmere
