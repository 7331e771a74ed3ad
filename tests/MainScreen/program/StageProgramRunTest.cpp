// stage13pack as the player meets it, from the launcher's hand-over to the next program: the stage program's
// own start-up, set-up and dialogs run in this process over a generated game folder; only main() and the end
// of the process are left out. The programs it starts are the built stand-ins.

#include "program/StageProgram.h"

#include "CampaignFiles.h"
#include "DemoFolder.h"
#include "LauncherRules.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "platform/system/QtTestApp.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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

// The launcher's program starts, recorded: the test plays the stage program itself.
class RecordingLauncherSystem final : public lobby::LauncherSystem {
  public:
    void HandDisplayBack() override {}
    bool StartProgram(std::string_view file) override {
        started.emplace_back(file);
        return true;
    }
    void EndLauncher() override { ended = true; }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    void RequestDisplayMode(int, int, int) override {}

    std::vector<std::string> started;
    std::vector<std::string> messages;
    bool ended = false;
};

class StageProgramRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("thornmere_stage_run_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        ASSERT_TRUE(demo::MakeDemoFolder(root_).empty());
        fs::copy_file(THORNMERE_SPLASH, root_ / "splash.vx", fs::copy_options::overwrite_existing);
        fs::copy_file(THORNMERE_CLOSINGPACK, root_ / "closingpack.vx", fs::copy_options::overwrite_existing);
        // The outro goes on to the main menu program: a script here that notes its start.
        std::ofstream(root_ / "lobbypack.vx")
            << "#!/bin/sh\nprintf '%s' \"$(basename \"$0\")\" > \"$(dirname "
               "\"$0\")/started\"\n";
        fs::permissions(root_ / "lobbypack.vx", fs::perms::owner_all);
        DisplaySettings settings = ReadDisplaySettings(Folder());
        settings.FadesOff = Bool16::True();
        ASSERT_TRUE(WriteDisplaySettings(Folder(), settings));
        for (const auto& [file, value] :
             {std::pair{HandOverFile::LGame, 0}, std::pair{HandOverFile::camp, 13},
              std::pair{HandOverFile::levelinfo, 13}, std::pair{HandOverFile::Options, 2}})
            ASSERT_TRUE(WriteHandOverFile(Folder(), file, static_cast<uint8_t>(value)));
        // The program's end: the process goes on, so the window it ended from is closed instead.
        dialogs_.SetEndProgram([this] {
            ++programEnds_;
            QTimer::singleShot(0, [] {
                if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
            });
        });
    }
    void TearDown() override {
        program_.reset();
        fs::remove_all(root_);
    }

    [[nodiscard]] GameFolder Folder() const { return GameFolder(root_); }
    [[nodiscard]] int HandOver(HandOverFile file) const { return ReadHandOverFile(Folder(), file).value; }

    // The stage program from its loading screen to the map the player sees.
    Camp1Frm* StartStage() {
        program_ = std::make_unique<StageProgram>(QString::fromStdString((root_ / "stage13pack.vx").string()),
                                                  scenario_, tutorial_, dialogs_);
        if (!program_->Start()) return nullptr;

        if (!WaitUntil([&] { return program_->Map() != nullptr && program_->Map()->isVisible(); }, 20000))
            return nullptr;
        return program_->Map();
    }

    // The stage's start shows its objectives; the player closes them.
    static void CloseObjectivesNext() {
        OnNextModal([](QWidget& objectives) {
            EXPECT_EQ(objectives.objectName(), "TipsFrm");
            ClickControl(objectives, "Image1");
        });
    }

    // Acts on the modal dialog the program opens next, from inside its event loop.
    static void OnNextModal(const std::function<void(QWidget&)>& act) {
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            poll->deleteLater();
            poll->stop();
            act(*modal);
        });
        poll->start(50);
    }
    static void ClickControl(QWidget& window, const char* name) {
        auto* control = window.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
    }

    fs::path root_;
    const StageData& data_ = Stage13Data();
    Stage13Scenario scenario_{data_};
    StageTutorialHooks tutorial_;
    MapDialogWindows dialogs_;
    std::unique_ptr<StageProgram> program_;
    int programEnds_ = 0;
};

TEST_F(StageProgramRunTest, ContinuingASavedStageFromTheLauncherRestoresTheChosenGame) {
    SavedState saved;
    saved.StageNumber = 13;
    saved.Gold = 4321;
    saved.TurnNumber = 17;
    const SaveRecord record = CopyStateToSaveRecord(saved);
    fs::create_directories(root_ / "Save Game");
    std::ofstream(root_ / "Save Game" / "Before the siege.s13", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));

    // The launcher's "continue" writes the load flag and starts the stage's program.
    RecordingLauncherSystem launcher;
    ASSERT_TRUE(lobby::LaunchStage(Folder(), launcher, 13));
    EXPECT_EQ(launcher.started, (std::vector<std::string>{"\\splash.vx", "\\stage13pack.vx"}));
    EXPECT_EQ(HandOver(HandOverFile::LGame), 1);

    // The set-up offers the load dialog; the player picks the save; the loaded message is acknowledged.
    bool chosen = false;
    OnNextModal([&](QWidget& load) {
        EXPECT_EQ(load.objectName(), "LoadGameFrm");
        auto* list = load.findChild<QListWidget*>("FileLst");
        const auto found = list->findItems("Before the siege.s13", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
        chosen = true;
        OnNextModal([](QWidget& message) {
            EXPECT_EQ(message.objectName(), "MsgFrm");
            CloseObjectivesNext();
            ClickControl(message, "OkAniBtn");
        });
        ClickControl(load, "OkAniBtn");
    });
    Camp1Frm* map = StartStage();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(program_->State().Gold, 4321);
    EXPECT_EQ(program_->State().TurnNumber, 17);
    // The next start of the program begins a new stage.
    EXPECT_EQ(HandOver(HandOverFile::LGame), 0);
    EXPECT_EQ(programEnds_, 0);
}

TEST_F(StageProgramRunTest, WinningTheStageRecordsTheProgressAndGoesOnToTheOutro) {
    CloseObjectivesNext();
    Camp1Frm* map = StartStage();
    ASSERT_NE(map, nullptr);
    scenario_.SetStageGoalValues(program_->State());

    bool continued = false;
    OnNextModal([&](QWidget& objectives) {
        EXPECT_EQ(objectives.objectName(), "TipsFrm");
        continued = true;
        ClickControl(objectives, "NextLbl");
    });
    map->CheckStageVictory();
    ASSERT_TRUE(continued);

    EXPECT_EQ(HandOver(HandOverFile::LGame), 0);
    EXPECT_EQ(HandOver(HandOverFile::camp), 14);
    EXPECT_EQ(HandOver(HandOverFile::levelinfo), 14);
    EXPECT_EQ(programEnds_, 1);
    // The splash and the outro ran, and the outro went on to the main menu program.
    std::string started;
    ASSERT_TRUE(WaitUntil(
        [&] {
            std::ifstream(root_ / "started") >> started;
            return !started.empty();
        },
        10000));
    EXPECT_EQ(started, "lobbypack.vx");
}

} // namespace
} // namespace thornmere
