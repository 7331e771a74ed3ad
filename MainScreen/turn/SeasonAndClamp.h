#pragma once
// The last computing steps of an end of turn: what the new season brings, then the values brought back into
// their ranges, the shortages reported, and workers released while the people cannot supply them.

#include "turn/TurnHost.h"

#include <array>

namespace thornmere {

// The top-bar values that the end of turn colours red at a shortage.
inline constexpr std::array<MapLabel, 5> kShortageLabels{MapLabel::CropsLbl, MapLabel::CattleLbl,
                                                         MapLabel::PeopleLbl, MapLabel::HappinessLbl,
                                                         MapLabel::HealthLbl};

struct GameState;

void ApplySeasonEffects(GameState& state, TurnHost& host); // end of turn step 13
void ClampAndReport(GameState& state, TurnHost& host);     // 15

// People at work on the sites and plots, summed in 16 bits as the rules count them.
int16_t CountWorkers(const GameState& state);

} // namespace thornmere
