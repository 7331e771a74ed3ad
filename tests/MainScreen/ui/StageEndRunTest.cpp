// The stage end with the real program starts, in a scratch game folder holding the built splash and outro
// stand-ins: winning stage 13 writes the progress and the outro goes on to the main menu program (a script
// here that notes its start).

#include "dialogs/StageEnd.h"

#include "Programs.h"
#include "core/GameState.h"
#include "support/RecordingDialogHosts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

TEST(StageEndRun, WinningStage13RecordsTheProgressAndStartsTheOutro) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GameState state;
    state.AppPath = GameFolder(QFile::encodeName(dir.path()).toStdString());
    const fs::path root = state.AppPath.Root();
    fs::copy_file(THORNMERE_SPLASH, root / "splash.vx");
    fs::copy_file(THORNMERE_CLOSINGPACK, root / "closingpack.vx");
    std::ofstream(root / "lobbypack.vx") << "#!/bin/sh\nprintf '%s' \"$(basename \"$0\")\" > started\n";
    fs::permissions(root / "lobbypack.vx", fs::perms::owner_all);
    for (const auto& [file, value] :
         {std::pair{HandOverFile::LGame, 1}, std::pair{HandOverFile::camp, 13},
          std::pair{HandOverFile::levelinfo, 13}, std::pair{HandOverFile::Options, 2}})
        ASSERT_TRUE(WriteHandOverFile(state.AppPath, file, static_cast<uint8_t>(value)));
    state.StageNumber = 13;

    test::RecordingLauncher host;
    host.Start = [&](std::string_view file) { return StartGameProgram(state.AppPath, file).has_value(); };
    ContinueStage(state, host);

    EXPECT_EQ(host.Trace, (std::vector<std::string>{"display back", "start \\splash.vx",
                                                    "start \\closingpack.vx", "end"}));
    const auto read = [&](HandOverFile file) { return ReadHandOverFile(state.AppPath, file).value; };
    EXPECT_EQ(read(HandOverFile::LGame), 0);
    EXPECT_EQ(read(HandOverFile::camp), 14);
    EXPECT_EQ(read(HandOverFile::levelinfo), 14);
    EXPECT_EQ(read(HandOverFile::Options), 2);

    // The outro ran and went on to the main menu program.
    std::string started;
    QElapsedTimer clock;
    clock.start();
    while (started.empty() && clock.elapsed() < 10000) {
        std::ifstream(root / "started") >> started;
        QThread::msleep(20);
    }
    EXPECT_EQ(started, "lobbypack.vx");
}

} // namespace
} // namespace thornmere
