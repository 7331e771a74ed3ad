#pragma once
// The castle screen's release of the garrison: the army camp standing in the castle walks out to the stage's
// castle gate, in sight. A camp that has no move left this turn cannot leave; the release is refused with the
// map's hint for a camp that cannot move, and the garrison stays as it was.

#include "economy/EconomyView.h"

#include <cstdint>

namespace thornmere {

struct GameState;

inline constexpr int16_t kCampCannotMoveText = 25; // table 4

enum class ReleaseResult : uint8_t {
    NoGarrison, // nothing to release: the dialog just closes
    Refused,    // the camp cannot move (or the stage has no gate): the hint, the dialog stays open
    Released,   // the camp walks to the gate; the dialog closes
};

// Releases the garrison towards `gateWaypoint` (the stage map's castle gate).
ReleaseResult ReleaseGarrison(GameState& state, EconomyMapView& map, uint8_t gateWaypoint);

} // namespace thornmere
