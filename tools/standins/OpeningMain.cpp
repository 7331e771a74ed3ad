// The intro stand-in ("openingpack.vx"): plays nothing and goes on to the stage that the chapter start wrote
// into "\levelinfo.vx".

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
        std::cerr << "openingpack: cannot start " << *program << '\n';
        return 1;
    }
    return 0;
}
