/*
 * Starts the stage tutorial as a program of its own and the battle tutorials through the battle
 * hand-over. Both report failure as false, and EndLauncher is called only after the tutorial
 * program has started.
 */
#include "TutorialLaunch.h"

#include <string>

namespace thornmere::lobby {

bool StartTutorialStage(const GameFolder& appPath, LauncherSystem& system) {
    for (const auto& [file, value] :
         {std::pair{HandOverFile::LGame, 0}, std::pair{HandOverFile::Options, 1}}) {
        // A failed write returns before the display is handed back. If Options fails, LGame has
        // already been written.
        if (WriteHandOverFile(appPath, file, static_cast<uint8_t>(value))) continue;
        system.ShowMessage(HandOverWriteMessage(file));
        return false;
    }
    system.HandDisplayBack();
    // The splash is only a picture; the tutorial goes on without it.
    (void)system.StartProgram(kSplashProgram);
    if (!system.StartProgram(kTutorialProgram)) {
        system.ShowMessage("The program \"" + std::string(kTutorialProgram) + "\" could not be started.");
        return false;
    }
    system.EndLauncher();
    return true;
}

ArmyUnits TutorialArmy() {
    ArmyUnits army;
    army.Archer = 1;
    army.ClubMan = 1;
    army.SwordMan = 1;
    army.Helebarder = 1;
    return army;
}

bool StartTutorialBattle(LauncherBattleHandOver& handOver, int tutorial) {
    // Tested before the cast, which would turn a negative number into a huge index.
    if (tutorial < 0 || tutorial >= static_cast<int>(kTutorialBattles.size())) return false;
    const TutorialBattleRow& row = kTutorialBattles[static_cast<std::size_t>(tutorial)];
    handOver.TutorialBattle = Bool16::True();
    handOver.PlayerArmyUnits = TutorialArmy();
    // No enemy army is written, so its morale plays no part.
    const bool handed = handOver.WriteBattleSetup(row.Battlefield, row.BattleKind, 1, 0.0F, kFineWeather);
    // Cleared after success and failure alike, so that the next ordinary battle isn't written as a
    // tutorial.
    handOver.TutorialBattle = Bool16::False();
    return handed;
}

} // namespace thornmere::lobby
