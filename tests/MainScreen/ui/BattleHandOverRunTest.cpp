// The battle hand-over of stage13pack as the player meets it: the stage program runs in this process over a
// generated game folder and hands a battle to a battle program in that folder, the built stand-in or one that
// ends without an outcome. The map's battle timer is shortened; everything else is the program's own.

#include "program/StageProgram.h"

#include "BattleFiles.h"
#include "CampaignFiles.h"
#include "DemoFolder.h"
#include "GameTimer.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "platform/system/QtTestApp.h"
#include "support/ScratchPath.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;
using test::WaitUntil;

class BattleHandOverRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("thornmere_battle_run");
        fs::remove_all(root_);
        const auto problems = demo::MakeDemoFolder(root_);
        ASSERT_TRUE(problems.empty()) << problems.front();
        DisplaySettings settings = ReadDisplaySettings(Folder());
        settings.FadesOff = Bool16::True();
        ASSERT_TRUE(WriteDisplaySettings(Folder(), settings));
        for (const auto& [file, value] :
             {std::pair{HandOverFile::LGame, 0}, std::pair{HandOverFile::camp, 13},
              std::pair{HandOverFile::levelinfo, 13}, std::pair{HandOverFile::Options, 2}})
            ASSERT_TRUE(WriteHandOverFile(Folder(), file, static_cast<uint8_t>(value)));
        ::setenv("THORNMERE_BATTLE_OUTCOME", "win", 1);
    }
    void TearDown() override {
        program_.reset();
        fs::remove_all(root_);
    }

    [[nodiscard]] GameFolder Folder() const { return GameFolder(root_); }
    [[nodiscard]] int Status() const { return ReadBattleStatusFile(Folder()).record.BattleStatus; }

    Camp1Frm* StartStage() {
        program_ = std::make_unique<StageProgram>(QString::fromStdString((root_ / "stage13pack.vx").string()),
                                                  scenario_, tutorial_, dialogs_);
        // The stage opens with its objectives; the player goes on.
        OnNextModal([](QWidget& objectives) { objectives.close(); });
        if (!program_->Start()) return nullptr;
        if (!WaitUntil(
                [&] {
                    return program_->Map() != nullptr && program_->Map()->isVisible() &&
                           QApplication::activeModalWidget() == nullptr;
                },
                20000))
            return nullptr;
        // A poll every quarter second instead of every 4 seconds (long enough to see the status 2 between
        // two).
        dialogs_.Timers()->BattleTimer.SetInterval(250);
        return program_->Map();
    }

    // Army camp 1 attacks outlaw band 1, as the event dialog's confirmed attack hands it over.
    void AttackOutlaws(Camp1Frm& map) {
        GameState& state = program_->State();
        state.ArmyExists1 = Bool16::True();
        state.ArmyUnits1 = ArmyUnits{};
        state.ArmyUnits1.Archer = 200;
        state.ArmyUnits1.SwordMan = 100;
        state.ArmySize1 = 300;
        state.MovesLeft1 = 2;
        state.OutlawArmyOn[0] = Bool16::True();
        state.NeutralUnits.Force[1] = {};
        state.NeutralUnits.Force[1].ClubMan = 40;
        state.NeutralUnits.Force[0] = state.NeutralUnits.Force[1];
        state.EnemyKind = 1;
        state.SelectedArmy = 1;
        map.Views().StartBattle(BattleLaunch{"field2", 0, 2, 0, 1, 1, 1, 30.0F});
    }

    // Acts on the next modal dialog from inside its event loop.
    static void OnNextModal(const std::function<void(QWidget&)>& act) {
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            act(*modal);
        });
        poll->start(20);
    }

    bool ExchangeFilesGone() const {
        return !fs::exists(Folder().Path("\\fight_in.vx")) && !fs::exists(Folder().Path("\\fight_out.vx"));
    }

    fs::path root_;
    const StageData& data_ = Stage13Data();
    Stage13Scenario scenario_{data_};
    StageTutorialHooks tutorial_;
    MapDialogWindows dialogs_;
    std::unique_ptr<StageProgram> program_;
};

TEST_F(BattleHandOverRunTest, TheStandInFightsAndTheOutcomeIsApplied) {
    // The stand-in answers within milliseconds of its start, sooner than this test can read the status the
    // stage wrote before starting it. So the battle program waits for the test's word before it fights (or
    // gives up when the folder goes).
    fs::copy_file(THORNMERE_SKIRMISHPACK, root_ / "skirmish-real.vx", fs::copy_options::overwrite_existing);
    std::ofstream(root_ / "skirmishpack.vx") << "#!/bin/sh\nhere=$(dirname \"$0\")\nwhile [ -d \"$here\" ] "
                                                "&& [ ! -e \"$here/go\" ]; do sleep 0.01; done\n"
                                                "exec \"$here/skirmish-real.vx\" \"$@\"\n";
    fs::permissions(root_ / "skirmishpack.vx", fs::perms::owner_all);
    Camp1Frm* map = StartStage();
    ASSERT_NE(map, nullptr);

    std::string shown;
    OnNextModal([&](QWidget& results) {
        shown = results.objectName().toStdString();
        EXPECT_FALSE(results.findChild<QWidget*>("PlunderLbl4") == nullptr);
        QTest::mouseClick(results.findChild<QWidget*>("OkAniBtn"), Qt::LeftButton, {}, QPoint(4, 4));
    });
    // The stage's timers move only when the test steps them; the battle program (another process) runs on
    // the wall clock. Until the battle program is started (after the fade, when there is one) the clock moves
    // in small steps; then it stands still until the battle program has written 2, so the stage cannot
    // answer before the test has seen it; then the polls come.
    SteppedTimerClock clock;
    GameTimer& poll = dialogs_.Timers()->BattleTimer;
    AttackOutlaws(*map);
    std::vector<int> seen{Status()};
    std::ofstream(root_ / "go") << "";
    const auto look = [&] {
        const int status = Status();
        if (status != seen.back()) seen.push_back(status);
    };
    EXPECT_FALSE(map->MapEnabled()); // while the battle is fought
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (!poll.Enabled()) clock.Advance(16);
            look();
            return seen.back() == 2;
        },
        20000))
        << "the battle program never wrote 2";
    ASSERT_TRUE(WaitUntil(
        [&] {
            clock.Advance(poll.Interval());
            look();
            return shown == "ResultsFrm" && QApplication::activeModalWidget() == nullptr;
        },
        20000));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    const GameState& state = program_->State();
    EXPECT_EQ(state.OutlawArmyOn[0], Bool16::False());
    EXPECT_LT(state.ArmySize1, 300);
    EXPECT_GT(state.ArmySize1, 0);
    EXPECT_EQ(state.MovesLeft1, 1);
    EXPECT_EQ(state.NeutralUnits.Force[0], RivalArmyUnits{});
    EXPECT_TRUE(ExchangeFilesGone());
    EXPECT_TRUE(map->MapEnabled());
}

TEST_F(BattleHandOverRunTest, ABattleProgramThatEndsWithoutAnOutcomeGivesTheMapBack) {
    std::ofstream(root_ / "skirmishpack.vx") << "#!/bin/sh\nexit 0\n";
    fs::permissions(root_ / "skirmishpack.vx", fs::perms::owner_all);
    Camp1Frm* map = StartStage();
    ASSERT_NE(map, nullptr);

    std::string shown;
    OnNextModal([&](QWidget& message) {
        shown = message.objectName().toStdString();
        message.close();
    });
    AttackOutlaws(*map);
    ASSERT_TRUE(
        WaitUntil([&] { return !shown.empty() && QApplication::activeModalWidget() == nullptr; }, 20000));

    EXPECT_EQ(shown, "MsgFrm");
    const GameState& state = program_->State();
    EXPECT_EQ(state.ArmySize1, 300); // nothing of a battle was applied
    EXPECT_EQ(state.ArmyUnits1.Archer, 200);
    EXPECT_EQ(state.MovesLeft1, 2);
    EXPECT_EQ(state.OutlawArmyOn[0], Bool16::True());
    EXPECT_EQ(Status(), 0);
    EXPECT_TRUE(ExchangeFilesGone());
    EXPECT_TRUE(map->MapEnabled());
    EXPECT_FALSE(dialogs_.Timers()->BattleTimer.Enabled());

    // The map is usable: the next battle goes out at once, with the stand-in this time.
    fs::remove(root_ / "skirmishpack.vx");
    fs::copy_file(THORNMERE_SKIRMISHPACK, root_ / "skirmishpack.vx");
    std::string next;
    OnNextModal([&](QWidget& results) {
        next = results.objectName().toStdString();
        QTest::mouseClick(results.findChild<QWidget*>("OkAniBtn"), Qt::LeftButton, {}, QPoint(4, 4));
    });
    AttackOutlaws(*map);
    ASSERT_TRUE(WaitUntil(
        [&] { return next == "ResultsFrm" && QApplication::activeModalWidget() == nullptr; }, 20000));
    EXPECT_EQ(program_->State().OutlawArmyOn[0], Bool16::False());
}

} // namespace
} // namespace thornmere
