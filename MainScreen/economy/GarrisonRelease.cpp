#include "economy/GarrisonRelease.h"

#include "core/GameState.h"

namespace thornmere {

ReleaseResult ReleaseGarrison(GameState& state, EconomyMapView& map, uint8_t gateWaypoint) {
    const uint8_t camp = state.GarrisonArmy;
    if (camp < 1 || camp > 3) return ReleaseResult::NoGarrison;
    const uint8_t moves = camp == 1 ? state.MovesLeft1 : camp == 2 ? state.MovesLeft2 : state.MovesLeft3;
    if (moves == 0 || gateWaypoint == 0) return ReleaseResult::Refused;
    // The camp becomes the walking army, as the right press on it selects a camp that can move.
    state.SelectedArmy = camp;
    state.GarrisonArmy = 0;
    map.SetObjectVisible(Map(MapControl::GarisonImg), false); // the castle's garrison mark
    // Whatever drew the castle before, the army walks out in sight, where the player can command it.
    map.SetObjectVisible(Map(MapControl::ArmyCampImg, camp), true);
    map.WalkArmyCamp(camp, gateWaypoint);
    return ReleaseResult::Released;
}

} // namespace thornmere
