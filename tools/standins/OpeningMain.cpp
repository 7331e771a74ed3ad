// The intro stand-in ("openingpack.vx"): plays nothing and goes on to the stage that the chapter start or the
// won stage wrote into "\levelinfo.vx", or back to the launcher when the folder has no program for that
// stage.

#include "CampaignFiles.h"
#include "NextProgram.h"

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
    return standin::GoOnTo(folder, *program, "openingpack");
}
