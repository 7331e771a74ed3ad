#pragma once
// The tutorials offered by the tutorial panel, free of Qt: the tutorial stage program, handed a new game at
// the lowest difficulty, and the three battle tutorials with the player's army alone.

#include "LauncherBattle.h"
#include "LauncherRules.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace thornmere::lobby {

inline constexpr std::string_view kTutorialProgram = "\\trainingpack.vx";

// The tutorial stage program: LGame = 0, Options = 1 (levelinfo and camp stay), the display handed back, the
// splash, trainingpack, the end of lobbypack. A file that cannot be written, or a trainingpack that cannot be
// started, is reported and lobbypack stays in the menu (false).
bool StartTutorialStage(const GameFolder& appPath, LauncherSystem& system);

struct TutorialBattleRow {
    std::string_view Item; // the panel's item
    std::string_view Battlefield;
    uint8_t BattleKind;
};
inline constexpr std::array<TutorialBattleRow, 3> kTutorialBattles = {{
    {"BattleTutLbl", "tutorial1", kOpenBattle},
    {"BattleTutLbl2", "tutorial2", kAttackCastle},
    {"BattleTutLbl3", "tutorial3", kDefendCastle},
}};

// The tutorial army: one Archer, one ClubMan, one SwordMan and one Helebarder.
ArmyUnits TutorialArmy();

// Battle tutorial n (0 to 2): the player's army alone on its battlefield, in fine weather, without a folder
// in front of the battlefield's name. False when it could not be handed over (the player was told).
bool StartTutorialBattle(LauncherBattleHandOver& handOver, int tutorial);

} // namespace thornmere::lobby
