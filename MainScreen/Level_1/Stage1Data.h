#pragma once
// Stage 1's own values: it plays on stage 4's map with stage 4's graph, markers, events and restore, and
// gives its start, its sites, its goal and the rules its dialogs follow.

#include "scenario/StageData.h"

#include <span>

namespace thornmere {

// Everything of stage 1.
const StageData& Stage1Data();

// Where its sites stand on the map.
std::span<const MapPlacement> Stage1Layout();

// Stage 1's goal: the dolmen held and the ruins cleared, 6000 wood and 4000 stone, the three outlaw bands
// gone.
bool Stage1GoalMet(const GameState& state);
// The debug "Victory" button: every goal value put exactly on its bound.
void SetStage1GoalValues(GameState& state);

} // namespace thornmere
