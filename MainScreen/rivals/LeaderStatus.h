#pragma once
// The leader profile's values: the player's or a rival lord's morale, four attributes and their average as
// the status; a rival's only while the player has a spy at his court, else "?". Also how the rivals' numbers
// are written in the developer windows.

#include "core/MessageLog.h"
#include "scenario/StageData.h"

#include <array>
#include <cstdint>
#include <string>

namespace thornmere {

struct GameState;

// The average of the four attributes, truncated toward zero, with "%" and no leading blank: 229 gives "57%".
[[nodiscard]] std::string LeaderStatus(int16_t leadership, int16_t nobility, int16_t diplomacy,
                                       int16_t religion);

// The value labels in the order MoralLbl, LeadershipLbl, NobilityLbl, DiploLbl, ReligionLbl, StatusLbl.
inline constexpr std::array<const char*, 6> kLeaderValueLabels{"MoralLbl", "LeadershipLbl", "NobilityLbl",
                                                               "DiploLbl", "ReligionLbl",   "StatusLbl"};

// What the profile of `LeaderSelector` shows as it loads.
struct LeaderProfile {
    bool Known = false;                // 1 the player, 2 or 3 a rival lord; anything else stays empty
    std::array<std::string, 6> Values; // empty strings for an unknown leader
    int PortraitTop = 0;               // the portrait's row in the host's `Picture5`
    TableText Name;                    // written on load: the player's only
    TableText Description;
};
[[nodiscard]] LeaderProfile LeaderProfileFor(const GameState& state, uint8_t selector);

// The rival lord's name written on activation: the levels text (table 5) of his row in the stage's realm
// overview, whether or not the overview lists him; kind 0 (the player, a lord the stage does not name)
// leaves the name as it is.
[[nodiscard]] TableText RivalLeaderName(const OverviewRules& stage, uint8_t selector);

// A single-precision value as the developer windows write it: up to seven significant digits, no trailing
// zeros (47.5, 50, -0.25).
[[nodiscard]] std::string SingleText(float value);

} // namespace thornmere
