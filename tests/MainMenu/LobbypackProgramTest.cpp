// lobbypack as a program, and its hand-overs through the real stand-ins of the programs it starts.

#include "DemoFolder.h"
#include "MainMenu.h"
#include "OptionsFrm.h"
#include "Programs.h"
#include "TimerFrm.h"
#include "platform/system/QtTestApp.h"
#include "support/RecordingLauncherSystem.h"
#include "support/ScratchPath.h"

#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace thornmere::lobby {
namespace {

using thornmere::test::WaitUntil;
namespace fs = std::filesystem;

// The machine's programs start in the game folder; the end of lobbypack is only recorded, so the test goes
// on.
test::RecordingSystem::Starter StarterIn(const GameFolder& folder) {
    // The lambda holds its own copy of the folder, so it stays valid after StarterIn has returned.
    return [folder](std::string_view file) { return StartGameProgram(folder, file).has_value(); };
}

// Each test gets a new demo folder in root_ with the built programs in it. The stage is a small
// shell script, and the line it leaves in started.txt proves that the whole chain ran.
class LobbypackProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("lobby_program");
        fs::remove_all(root_);
        ASSERT_TRUE(demo::MakeDemoFolder(root_).empty());
        // Only the last part of each program's path is kept, so the programs lie directly in the
        // folder StarterIn starts from.
        for (const char* program :
             {THORNMERE_SPLASH, THORNMERE_OPENINGPACK, THORNMERE_LOBBYPACK, THORNMERE_MEDIA_MODULE})
            fs::copy_file(program, root_ / fs::path(program).filename(),
                          fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(root_); }

    // A stage program that records its name and the load flag and difficulty it finds.
    void RecordingStage(int stage) const {
        const fs::path file = root_ / ("stage" + std::to_string(stage) + "pack.vx");
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it can be started. It changes to its own folder first, as it names its files
        // relatively. It appends, so a second start would add a second line and break the exact
        // comparison.
        std::ofstream(file) << "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n"
                            << "printf 'stage" << stage
                            << " LGame=%s Options=%s\\n' \"$(head -c1 LGame.vx)\" "
                            << "\"$(head -c1 Options.vx)\" >> started.txt\n";
        // Without the execute right the script could not be started as a program.
        fs::permissions(file, fs::perms::owner_all);
    }
    // A missing file gives an empty string, so a test can poll this until the stage has written.
    std::string Started() const {
        std::ifstream in(root_ / "started.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root_;
};

TEST_F(LobbypackProgramTest, ChapterStartReachesTheStageThroughSplashAndIntro) {
    RecordingStage(8);
    ASSERT_TRUE(WriteHandOverFile(GameFolder(root_), HandOverFile::camp, 9));
    DisplaySettings settings = ReadDisplaySettings(GameFolder(root_));
    settings.FadesOff = Bool16::True();
    ASSERT_TRUE(WriteDisplaySettings(GameFolder(root_), settings));

    LauncherState state;
    state.AppPath = GameFolder(root_);
    TimerFrm timers;
    test::RecordingSystem system(StarterIn(state.AppPath));
    MainMenu menu(state, timers, system);
    // The probes are filled by position, and several have the same type, so a swap would still
    // compile.
    LauncherProbes probes{[] { return false; }, [] { return 120; }, [] { return 0; }, [] { return true; },
                          [] { return true; }};
    ASSERT_TRUE(menu.Form_Load(probes, "lobbypack"));
    menu.show();
    // Picture1 is enabled only once the opening is over; clicks sent to a disabled widget would be
    // lost.
    ASSERT_TRUE(WaitUntil([&] { return menu.Controls().Find("Picture1")->isEnabled(); }, 9000));
    for (const char* item : {"NewGameLbl", "CampLbl"})
        QTest::mouseClick(menu.Controls().Find(item), Qt::LeftButton, {}, QPoint(4, 4));
    // The click on CampLbl4 returns only when the difficulty dialog is closed, so the clicks
    // inside it must be queued beforehand.
    QTimer::singleShot(100, [&] {
        QTest::mouseClick(menu.ChapterDialog()->Controls().Find("Label2"), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(menu.ChapterDialog()->Controls().Find("OkAniBtn"), Qt::LeftButton, {},
                          QPoint(4, 4));
    });
    QTest::mouseClick(menu.Controls().Find("CampLbl4"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(system.ended);
    EXPECT_TRUE(system.messages.empty());
    ASSERT_TRUE(WaitUntil([&] { return !Started().empty(); }, 10000));
    // Chapter 4 starts at stage 8, a new game leaves the load flag at 0, and Label2 moved the
    // difficulty from 2 to 3.
    EXPECT_EQ(Started(), "stage8 LGame=0 Options=3\n");
}

// No menu or dialog takes part, and the test writes neither number itself.
TEST_F(LobbypackProgramTest, SavedStageLaunchStartsTheStageWithTheLoadFlag) {
    RecordingStage(13);
    LauncherState state;
    state.AppPath = GameFolder(root_);
    test::RecordingSystem system(StarterIn(state.AppPath));
    ASSERT_TRUE(LaunchStage(state.AppPath, system, 13));
    ASSERT_TRUE(WaitUntil([&] { return !Started().empty(); }, 10000));
    EXPECT_EQ(Started(), "stage13 LGame=1 Options=2\n");
}

TEST_F(LobbypackProgramTest, SecondInstanceEndsAtOnce) {
    const QString program = QString::fromStdString((root_ / "lobbypack.vx").string());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets both processes run without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    // The first one has taken the lock once it reads its files; give it the time.
    EXPECT_FALSE(first.waitForFinished(3000));
    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program, {});
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    // The newcomer must be the one that gives way, while the first keeps running.
    EXPECT_EQ(first.state(), QProcess::Running);
    // The first would go on running, so it is killed and waited for before TearDown deletes its
    // folder.
    first.kill();
    first.waitForFinished(5000);
}

} // namespace
} // namespace thornmere::lobby
