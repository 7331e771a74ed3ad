// The outro stand-in ("closingpack.vx"): plays nothing and goes on as the won stage's files name it: to the
// first stage of the campaign's next part ("\levelinfo.vx"), or after the last stage back to the launcher,
// which finds the campaign's end there and starts the credits. A stage the folder has no program for, or a
// "\levelinfo.vx" that names no stage, leads back to the launcher as well.

#include "CampaignFiles.h"
#include "NextProgram.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char** argv) {
    using namespace thornmere;
    QCoreApplication application(argc, argv);
    const GameFolder folder = GameFolder::OfRunningProgram();
    const HandOverNumber stage = ReadHandOverFile(folder, HandOverFile::levelinfo);
    const auto program = stage.ok() ? standin::ProgramAfterOutro(stage.value) : std::nullopt;
    if (!program) {
        std::cerr << "closingpack: " << HandOverFileName(HandOverFile::levelinfo) << " names no stage\n";
        standin::GoOnTo(folder, standin::kLauncherProgram, "closingpack");
        return 1;
    }
    return standin::GoOnTo(folder, *program, "closingpack");
}
