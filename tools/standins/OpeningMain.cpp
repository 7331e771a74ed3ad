// The intro stand-in ("openingpack.vx"): plays nothing and goes on to the stage that the chapter start wrote
// into "\levelinfo.vx", or back to the launcher when the folder has no program for that stage.

#include "CampaignFiles.h"
#include "NextProgram.h"
#include "Programs.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char** argv) {
    using namespace thornmere;
    QCoreApplication application(argc, argv);
    const GameFolder folder = GameFolder::OfRunningProgram();
    const HandOverNumber stage = ReadHandOverFile(folder, HandOverFile::levelinfo);
    const auto program = stage.ok() ? standin::StageProgramFileName(stage.value) : std::nullopt;
    if (!program) {
        std::cerr << "openingpack: " << HandOverFileName(HandOverFile::levelinfo) << " names no stage\n";
        return 1;
    }
    if (!StartGameProgram(folder, *program)) {
        // A stage whose program the folder lacks would leave the player before an empty screen: back to the
        // launcher, where another chapter can be chosen.
        std::cerr << "openingpack: cannot start " << *program << '\n';
        StartGameProgram(folder, "lobbypack.vx");
        return 1;
    }
    return 0;
}
