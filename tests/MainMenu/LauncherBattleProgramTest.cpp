// lobbypack's battles and tutorial launches through real programs: the built stand-ins of the splash and the
// battle program, a battle program that fails, and a recording stand-in of the tutorial stage program.

#include "BattleHandOver.h"
#include "CustomBattleFrm.h"
#include "DemoFolder.h"
#include "GameTimer.h"
#include "MainMenu.h"
#include "Programs.h"
#include "TimerFrm.h"
#include "TutorialPanel.h"
#include "VarnControls.h"
#include "platform/system/QtTestApp.h"
#include "support/RecordingLauncherSystem.h"
#include "support/ScratchPath.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
    return [folder](std::string_view file) { return StartGameProgram(folder, file).has_value(); };
}

class LauncherBattleProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("lobby_battle_program");
        fs::remove_all(root_);
        ASSERT_TRUE(demo::MakeDemoFolder(root_).empty());
        fs::copy_file(THORNMERE_SPLASH, root_ / "splash.vx", fs::copy_options::overwrite_existing);
        ::setenv("THORNMERE_BATTLE_OUTCOME", "win", 1);
        state_.AppPath = GameFolder(root_);
        system_ = std::make_unique<test::RecordingSystem>(StarterIn(state_.AppPath));
        DisplaySettings settings = ReadDisplaySettings(state_.AppPath);
        settings.FadesOff = Bool16::True();
        ASSERT_TRUE(WriteDisplaySettings(state_.AppPath, settings));
    }
    void TearDown() override {
        clock_.reset();
        menu_.reset();
        handOver_.reset();
        fs::remove_all(root_);
    }

    void Start() {
        menu_ = std::make_unique<MainMenu>(state_, timers_, *system_);
        LauncherProbes probes{[] { return false; }, [] { return 120; }, [] { return 0; }, [] { return true; },
                              [] { return true; }};
        ASSERT_TRUE(menu_->Form_Load(probes, "lobbypack"));
        handOver_ = std::make_unique<BattleHandOver>(state_, timers_, *system_);
        battlePanel_ = new BattlePanel(*menu_, state_, timers_, *handOver_);
        new TutorialPanel(*menu_, state_, *system_, *handOver_);
        // The same steps as in the game, only quicker.
        timers_.RunBattleTimer.SetInterval(300);
        timers_.BattleTimer.SetInterval(600);
        menu_->show();
        ASSERT_TRUE(WaitUntil([this] { return Find("Picture1")->isEnabled(); }, 9000));
        system_->calls.clear();
        // From here lobbypack's timers move only when the test steps them.
        clock_ = std::make_unique<SteppedTimerClock>();
    }
    QWidget* Find(std::string_view name) const { return menu_->Controls().Find(name); }
    void Click(std::string_view name) const {
        QTest::mouseClick(Find(name), Qt::LeftButton, {}, QPoint(4, 4));
    }

    void BattleProgram(bool standIn) const {
        const fs::path program = root_ / "skirmishpack.vx";
        if (standIn) {
            fs::copy_file(THORNMERE_SKIRMISHPACK, program, fs::copy_options::overwrite_existing);
            return;
        }
        // A battle program that gives up at once and never writes the end of the battle.
        std::ofstream(program) << "#!/bin/sh\nexit 3\n";
        fs::permissions(program, fs::perms::owner_all);
    }

    void CustomBattleOnFirstRow() {
        Click("BattleLbl");
        QTimer::singleShot(100, [this] {
            BattleFrm* window = battlePanel_->Window();
            if (window == nullptr) return;
            window->Controls().Get<VarnListBox>("BattleLst")->SetListIndex(0);
            QTest::mouseClick(window->Controls().Find("OkAniBtn"), Qt::LeftButton, {}, QPoint(4, 4));
            window->hide();
        });
        Click("BattleLbl1");
    }

    // The values the status file passes through until the hand-over is idle again. lobbypack's timers are
    // stepped by hand: the start, then, once the battle program has had its time, the polls. The battle
    // program (another process) runs on the wall clock; while it does, lobbypack cannot read the status, so
    // the battle program's 2 is always seen before lobbypack answers it.
    std::vector<int> WatchStatusUntilIdle(bool battleEnds = true) {
        std::vector<int> seen;
        const auto look = [&] {
            const auto status = ReadBattleStatusFile(state_.AppPath);
            if (status.ok() && (seen.empty() || seen.back() != status.record.BattleStatus))
                seen.push_back(status.record.BattleStatus);
        };
        look();
        clock_->Advance(timers_.RunBattleTimer.Interval());
        look();
        if (battleEnds) {
            EXPECT_TRUE(WaitUntil(
                [&] {
                    look();
                    return seen.back() == 2;
                },
                30000))
                << "the battle program never wrote 2";
        }
        EXPECT_TRUE(WaitUntil(
            [&] {
                clock_->Advance(timers_.BattleTimer.Interval());
                look();
                return handOver_->Logic().Phase() == HandOverPhase::Idle;
            },
            30000));
        return seen;
    }

    void ExpectMenuBack() const {
        const auto status = ReadBattleStatusFile(state_.AppPath);
        ASSERT_TRUE(status.ok());
        EXPECT_EQ(status.record.BattleStatus, 0);
        EXPECT_FALSE(fs::exists(root_ / "Fight_in.vx"));
        EXPECT_FALSE(fs::exists(root_ / "Fight_out.vx"));
        EXPECT_EQ(state_.BattleRunning, Bool16::False());
        EXPECT_FALSE(timers_.RunBattleTimer.Enabled());
        EXPECT_FALSE(timers_.BattleTimer.Enabled());
        ASSERT_GE(system_->calls.size(), 2U);
        // The launcher's own mode is the last thing asked of the machine (its message may follow).
        const auto asked =
            std::find_if(system_->calls.rbegin(), system_->calls.rend(),
                         [](const std::string& call) { return !call.starts_with("message "); });
        ASSERT_NE(asked, system_->calls.rend());
        EXPECT_EQ(*asked, "mode 800x600x32");
        EXPECT_TRUE(menu_->isVisible());
        EXPECT_FALSE(system_->ended);
    }

    fs::path root_;
    LauncherState state_;
    TimerFrm timers_;
    std::unique_ptr<test::RecordingSystem> system_;
    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<BattleHandOver> handOver_;
    BattlePanel* battlePanel_ = nullptr; // owned by the menu
    std::unique_ptr<SteppedTimerClock> clock_;
};

// A custom battle, a battle tutorial and a multiplayer battle run in the stand-in battle program: status 1,
// then 2 from the battle program, then 0; both battle files are gone and the menu is back.
TEST_F(LauncherBattleProgramTest, BattleRunsAndTheMenuComesBack) {
    BattleProgram(true);
    Start();
    enum class Launch { Custom, Tutorial, Multiplayer };
    for (const Launch launch : {Launch::Custom, Launch::Tutorial, Launch::Multiplayer}) {
        system_->calls.clear();
        switch (launch) {
        case Launch::Custom:
            CustomBattleOnFirstRow();
            EXPECT_EQ(state_.BattleRunning, Bool16::True());
            break;
        case Launch::Tutorial:
            Click("TutLbl");
            Click("BattleTutLbl2");
            break;
        case Launch::Multiplayer:
            Click("NewGameLbl");
            Click("BattleLbl");
            Click("BattleLbl3");
            EXPECT_EQ(fs::file_size(root_ / "Fight_in.vx"), ShortBattleSetupSize);
            break;
        }
        EXPECT_EQ(WatchStatusUntilIdle(), (std::vector<int>{1, 2, 0}))
            << "launch " << static_cast<int>(launch);
        ExpectMenuBack();
        EXPECT_TRUE(system_->messages.empty());
    }
}

// A battle program that ends without finishing the battle, or that is not there at all, does not leave the
// menu waiting: it comes back and says why.
TEST_F(LauncherBattleProgramTest, FailedBattleProgramGivesTheMenuBack) {
    Start();
    struct Case {
        bool present;
        std::string_view message;
    };
    for (const Case c : {Case{false, kBattleNotStartedMessage}, Case{true, kBattleLostMessage}}) {
        if (c.present) BattleProgram(false);
        system_->messages.clear();
        CustomBattleOnFirstRow();
        EXPECT_EQ(WatchStatusUntilIdle(false).front(), 1);
        ExpectMenuBack();
        EXPECT_EQ(system_->messages, std::vector<std::string>{std::string(c.message)});
    }
}

// The tutorial stage: LGame 0 and Options 1 are written before the splash and trainingpack start, and
// trainingpack finds them.
TEST_F(LauncherBattleProgramTest, TutorialStageStartsTrainingpack) {
    ASSERT_TRUE(WriteHandOverFile(state_.AppPath, HandOverFile::LGame, 1));
    ASSERT_TRUE(WriteHandOverFile(state_.AppPath, HandOverFile::Options, 3));
    const fs::path recorder = root_ / "trainingpack.vx";
    std::ofstream(recorder)
        << "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n"
        << "for f in LGame Options levelinfo; do printf '%s=%s ' $f \"$(tr -d '\\r\\n' < $f.vx)\"; done "
        << ">> started.txt\necho trainingpack >> started.txt\n";
    fs::permissions(recorder, fs::perms::owner_all);
    const auto levelinfo = ReadHandOverFile(state_.AppPath, HandOverFile::levelinfo);
    ASSERT_TRUE(levelinfo.ok());
    Start();
    Click("TutLbl");
    Click("BasicTutLbl");
    EXPECT_TRUE(system_->ended);
    EXPECT_EQ(system_->calls, (std::vector<std::string>{"display back", "start \\splash.vx",
                                                        "start \\trainingpack.vx", "end"}));
    const auto started = [this] {
        std::ifstream in(root_ / "started.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    ASSERT_TRUE(WaitUntil([&] { return started().find("trainingpack") != std::string::npos; }, 10000));
    EXPECT_EQ(started(),
              "LGame=0 Options=1 levelinfo=" + std::to_string(levelinfo.value) + " trainingpack\n");
}

} // namespace
} // namespace thornmere::lobby
