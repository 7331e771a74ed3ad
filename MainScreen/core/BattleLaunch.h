#pragma once
// The arguments of the battle hand-over's `StartBattle`: what every caller that starts a battle (the
// scenario, the event dialog's answers, the rival lords, the map's sites) hands to the battle program.

#include <cstdint>
#include <string>

namespace thornmere {

// In the hand-over's order.
struct BattleLaunch {
    std::string Battlefield;  // the site's name ("field2", "fort1"); the hand-over completes the file's path
    uint8_t BattleKind = 0;   // 0 a field battle, 1 a siege
    uint8_t ArmyCount = 0;    // armies in the set-up file
    uint8_t AllianceMode = 0; // 0: the third and fourth armies stay on teams 2 and 3
    uint8_t PlayerArmy = 0;   // `SelectedArmy`, 1..3, or 4 for the village militia
    uint8_t EnemyKind = 0;
    uint8_t RosterMode = 0; // 1 the short roster of 11 unit counts, 0 the full one of 14
    float EnemyMorale = 0;

    friend bool operator==(const BattleLaunch&, const BattleLaunch&) = default;
};

} // namespace thornmere
