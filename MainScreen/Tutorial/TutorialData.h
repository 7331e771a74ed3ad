#pragma once
// The tutorial's own values: a small realm fixed at every difficulty with the blacksmith, the barracks and an
// army of 480 at the castle gate, outlaw band 1 on the road to the dolmen, no rival lord; its map (the road
// of ten waypoints, its sites, events and step gates), its scout and battles, the objectives screen's one
// goal (reaching the step that teaches it), what its dialogs and top bar withhold, and the tables on which
// the shared scenario runs it.

#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"

#include <span>

namespace thornmere {

// Everything of the tutorial.
const StageData& TutorialData();

// The tutorial's goal as the debug "Victory" sets it: the step that teaches the objectives screen.
inline constexpr int16_t kObjectivesStep = 30;

// Its tables one by one.
StageStartValues TutorialStartValues();
std::span<const WaypointRow> TutorialWaypoints();
std::span<const MapPlacement> TutorialLayout();
std::span<const Encounter> TutorialEncounters();
std::span<const WaypointRange> TutorialMarkers();
std::span<const WithheldControl> TutorialWithheld();
// The waypoints' events with the lessons' step gates among them, and the army camps' gates.
std::span<const WaypointEvent> TutorialWaypointEvents();
std::span<const CampGate> TutorialCampGates();

// The tutorial's own battle: outlaw band 1 (enemy kind 1) on "tutorial1", which lies outside the stage
// folders.
inline constexpr uint8_t kTutorialBattleEnemy = 1;
inline constexpr std::string_view kTutorialBattlefield = "tutorial1";

} // namespace thornmere
