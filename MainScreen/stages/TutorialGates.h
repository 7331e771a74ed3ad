#pragma once
// The tutorial's step gates on its map's markers and army camps, kept here until the tutorial's bundle takes
// them into its own event table (its MarkerEvents).

#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

std::span<const WaypointEvent> TutorialWaypointGates();
std::span<const CampGate> TutorialCampGates();

} // namespace thornmere
