#pragma once
// The fixture of the journeys through the game's programs: a scratch game folder whose program files note
// each start in a journal, lobbypack and the stage programs run in this process as the one before started
// them, and the checks of each hand-over (which programs started, the four files as each found them and as
// they were at the start call, the stand-ins ended).
//
// How it runs: every program of the game runs in this process, on its own windows and the offscreen
// platform, one after another, as the one before started it: lobbypack's title window, then each stage
// program from its loading screen to its end. The programs outside the game are the built stand-ins, run as
// processes in the game folder: the splash (which ends at once), the intro and the outro (which go on to the
// program the files name) and the credits. Every program file of the folder is a small script that notes its
// start in a journal (ProgramStartJournal): its name, its process, and the bytes of LGame.vx, Options.vx,
// levelinfo.vx and camp.vx as it found them. A game program's script then ends, and the test runs that
// program in its process; a stand-in's script goes on as the stand-in. So each program the game starts is a
// real start of a real process from the folder, what it finds are the files on the disk at that moment, and
// nothing of a desktop (no coordinates, no window manager) is needed.

#include "CampaignFiles.h"
#include "LauncherRules.h"
#include "MainMenu.h"
#include "OptionsFrm.h"
#include "Programs.h"
#include "StageList.h"
#include "TutorialPanel.h"
#include "core/GameState.h"
#include "map/Camp1Frm.h"
#include "map/CheatCodes.h"
#include "platform/system/QtTestApp.h"
#include "stages/StageRegistry.h"
#include "support/LobbypackOnFolder.h"
#include "support/ModalSteps.h"
#include "support/ProgramStartJournal.h"
#include "support/ScratchGameFolder.h"
#include "support/StageProgramRun.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace thornmere::test {

namespace fs = std::filesystem;

inline constexpr uint8_t kNormal = 2;

// The four files as a program should find them: one number each and CR LF.
struct HandOverValues {
    int LGame;
    int Options;
    int levelinfo;
    int camp;

    [[nodiscard]] std::optional<std::string> BytesOf(HandOverFile file) const {
        const int value = file == HandOverFile::LGame       ? LGame
                          : file == HandOverFile::Options   ? Options
                          : file == HandOverFile::levelinfo ? levelinfo
                                                            : camp;
        return std::to_string(value) + "\r\n";
    }
};

// A file's bytes as the failure shows them: "8\r\n" in quotes, or that it was missing.
inline std::string Shown(const std::optional<std::string>& bytes) {
    if (!bytes) return "missing";
    std::string shown = "\"";
    for (const char c : *bytes) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else if (c >= ' ' && c <= '~')
            shown += c;
        else
            shown += "\\x" + std::to_string(static_cast<unsigned char>(c));
    }
    return shown + "\"";
}

inline std::string Listed(const std::vector<std::string>& programs) {
    std::string listed;
    for (const std::string& program : programs) listed += (listed.empty() ? "" : ", ") + program;
    return listed.empty() ? "nothing" : listed;
}

class JourneyFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A new player's folder: no stage won yet; the tutorial, played first, left its difficulty.
        MakeFolder({.camp = 1, .levelinfo = 1, .difficulty = 1});
    }
    // The folder with the campaign's files as given, its program files noting their start.
    void MakeFolder(CampaignStart start) {
        ASSERT_TRUE(MakeScratchGameFolder(root_, start));
        for (const char* program : {"lobbypack.vx", "splash.vx", "credits.vx"}) journal_.Record(program);
        // The folder holds the programs of the stages built, as the build's game folder does.
        for (const RegisteredStage& stage : RegisteredStages())
            journal_.Record(std::string(stage.Listing.ProgramFile));
        journal_.RecordThenRun("openingpack.vx", THORNMERE_OPENINGPACK);
        journal_.RecordThenRun("closingpack.vx", THORNMERE_CLOSINGPACK);
    }
    void TearDown() override {
        // The stand-ins still running (none, when the journey passed) are left to end by themselves.
        fs::remove_all(root_);
    }

    [[nodiscard]] GameFolder Folder() const { return GameFolder(root_); }

    // How lobbypack and the stage programs start programs here: the files as they are at the call are kept,
    // then the program is started in the folder.
    [[nodiscard]] std::function<bool(std::string_view)> Starter() {
        return [this](std::string_view file) {
            calls_.push_back(journal_.Now(file));
            return StartGameProgram(Folder(), file).has_value();
        };
    }

    // The programs started since the last hand-over, once `expected` of them have noted their start: exactly
    // the programs named, each finding the files as `values` say; a stand-in among them has ended since. The
    // failure names the hand-over (`where`), the program and the file.
    ::testing::AssertionResult HandedOver(const std::string& where, std::vector<std::string> expected,
                                          const HandOverValues& values) {
        const auto fresh = [&] {
            std::vector<ProgramStart> starts = journal_.Starts();
            starts.erase(starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(seen_));
            return starts;
        };
        WaitUntil([&] { return fresh().size() >= expected.size(); }, 15000);
        QTest::qWait(150); // a start that should not happen has its moment to show
        const std::vector<ProgramStart> starts = fresh();
        seen_ += starts.size();

        std::vector<std::string> started;
        started.reserve(starts.size());
        for (const ProgramStart& start : starts) started.push_back(start.program);
        std::sort(started.begin(), started.end());
        std::sort(expected.begin(), expected.end());
        std::ostringstream wrong;
        if (started != expected)
            wrong << "\n  started " << Listed(started) << ", expected " << Listed(expected);
        // The starter's files when it started each program: complete before the start, not only soon after.
        for (size_t call = callsSeen_; call < calls_.size(); ++call)
            NoteWrongFiles(wrong, calls_[call].program + " was started while", "held", calls_[call].files,
                           values);
        callsSeen_ = calls_.size();
        for (const ProgramStart& start : starts) {
            NoteWrongFiles(wrong, start.program + " found", "", start.files, values);
            const bool standIn = start.program == "openingpack.vx" || start.program == "closingpack.vx";
            if (standIn && !WaitUntil([&] { return StartedProgram(start.pid, 0).HasEnded(); }, 10000))
                wrong << "\n  " << start.program << " did not end";
        }
        if (!wrong.str().empty()) return ::testing::AssertionFailure() << where << ":" << wrong.str();
        return ::testing::AssertionSuccess();
    }

    // lobbypack on the folder, its title usable; the programs it starts are started in the folder.
    std::unique_ptr<LobbypackOnFolder> StartLobbypack() {
        auto lobby = std::make_unique<LobbypackOnFolder>(Folder(), Starter());
        lobby->TakeInstanceLock(root_ / "lobbypack.vx");
        if (!lobby->Start(120)) return nullptr;
        // The tutorials panel's items, as the program's main wires them (the menu owns them).
        new lobby::TutorialPanel(lobby->menu, lobby->state, lobby->system, lobby->handOver);
        lobby->menu.show();
        if (!WaitUntil([&] { return lobby->menu.Controls().Find("Picture1")->isEnabled(); }, 9000))
            return nullptr;
        return lobby;
    }

    // New game, Campaign, the chapter's item, Normal in the difficulty dialog, OK.
    ::testing::AssertionResult StartChapter(LobbypackOnFolder& lobby, int chapter) {
        const auto click = [&](const std::string& name) {
            QWidget* item = lobby.menu.Controls().Find(name);
            if (item == nullptr || !item->isVisible()) return false;
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(4, 4));
            return true;
        };
        if (!click("NewGameLbl") || !click("CampLbl"))
            return ::testing::AssertionFailure() << "lobbypack: no new campaign panel";
        bool confirmed = false;
        QTimer::singleShot(100, [&] {
            lobby::OptionsFrm* dialog = lobby.menu.ChapterDialog();
            if (dialog == nullptr) return;
            QTest::mouseClick(dialog->Controls().Find("Label1"), Qt::LeftButton, {}, QPoint(4, 4));
            confirmed = dialog->ChosenDifficulty() == kNormal;
            QTest::mouseClick(dialog->Controls().Find("OkAniBtn"), Qt::LeftButton, {}, QPoint(4, 4));
        });
        if (!click("CampLbl" + std::to_string(chapter)))
            return ::testing::AssertionFailure() << "lobbypack: chapter " << chapter << " is not offered";
        if (!confirmed) return ::testing::AssertionFailure() << "lobbypack: Normal was not chosen";
        return LobbypackHandedOverTo(lobby, "lobbypack's chapter start", "openingpack.vx");
    }

    // lobbypack's last calls: the display given back, the splash and `program` started, lobbypack ended.
    static ::testing::AssertionResult LobbypackHandedOverTo(const LobbypackOnFolder& lobby,
                                                            const std::string& what,
                                                            const std::string& program) {
        const std::vector<std::string> handOver = {"display back", "start \\splash.vx", "start \\" + program,
                                                   "end"};
        const std::vector<std::string>& calls = lobby.system.calls;
        if (calls.size() < handOver.size() ||
            !std::equal(handOver.begin(), handOver.end(),
                        calls.end() - static_cast<std::ptrdiff_t>(handOver.size())))
            return ::testing::AssertionFailure()
                   << what << ": " << Listed(calls) << ", expected it to end with " << Listed(handOver);
        return ::testing::AssertionSuccess();
    }

    // A line for each of the four files whose bytes in `files` (by name) are not what `values` say:
    // "<lead> levelinfo.vx <verb> "3\r\n", expected "4\r\n"".
    static void NoteWrongFiles(std::ostringstream& wrong, const std::string& lead, const std::string& verb,
                               const std::map<std::string, std::optional<std::string>>& files,
                               const HandOverValues& values) {
        for (const HandOverFile file : kHandOverFiles) {
            const std::string name = FileNameOf(file);
            const auto held = files.contains(name) ? files.at(name) : std::nullopt;
            if (held != values.BytesOf(file))
                wrong << "\n  " << lead << (lead.empty() ? "" : " ") << name << (verb.empty() ? "" : " ")
                      << verb << " " << Shown(held) << ", expected " << Shown(values.BytesOf(file));
        }
    }

    // One end of turn from the map; whatever the turn opens is closed, as a player who reads nothing would.
    static ::testing::AssertionResult EndOneTurn(StageProgramRun& run, Camp1Frm& map) {
        GameState& state = run.program->State();
        const int16_t turn = state.TurnNumber;
        std::vector<std::string> opened;
        QTimer modals;
        QObject::connect(&modals, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal == nullptr || !modal->isVisible()) return;
            opened.push_back(modal->objectName().toStdString());
            modal->done(0);
        });
        modals.start(50);
        ClickControl(map, "EndTurnBtn");
        const bool over = WaitUntil(
            [&] {
                // The end-turn button's animation gives the map back last.
                return run.ends > 0 || (state.TurnNumber != turn && !state.EndTurnRunning &&
                                        map.MapEnabled() && QApplication::activeModalWidget() == nullptr);
            },
            30000);
        modals.stop();
        if (!over || run.ends > 0)
            return ::testing::AssertionFailure()
                   << "the end of turn did not come back to the map; it opened " << Listed(opened);
        return ::testing::AssertionSuccess();
    }

    // The debug mode's Victory: Insert opens the cheat box, the access word shows the debug buttons, and
    // Command8 opens the objectives' won view, whose continue ends the stage.
    static ::testing::AssertionResult WinByTheDebugVictory(StageProgramRun& run, Camp1Frm& map) {
        OnNextModal([](QWidget& box) {
            if (box.objectName() != "CheatFrm") return;
            QTest::keyClicks(
                box.findChild<QWidget*>("FileNameTxt"),
                QString::fromUtf8(kDebugAccessWord.data(), static_cast<qsizetype>(kDebugAccessWord.size())));
        });
        QTest::keyClick(&map, Qt::Key_Insert);
        auto* victory = map.findChild<QWidget*>("Command8");
        if (!WaitUntil([&] { return victory != nullptr && victory->isVisible(); }, 5000))
            return ::testing::AssertionFailure() << "the access word did not show the debug mode's Victory";
        bool wonView = false;
        OnNextModal([&wonView](QWidget& objectives) {
            auto* next = objectives.findChild<QWidget*>("NextLbl");
            auto* close = objectives.findChild<QWidget*>("Image1");
            wonView = objectives.objectName() == "TipsFrm" && next != nullptr && !next->isHidden() &&
                      close != nullptr && close->isHidden();
            if (next != nullptr) ClickControl(objectives, "NextLbl");
        });
        ClickControl(map, "Command8");
        if (!WaitUntil([&] { return run.ends > 0; }, 10000))
            return ::testing::AssertionFailure() << "the objectives' continue did not end the stage program";
        if (!wonView) return ::testing::AssertionFailure() << "Victory did not open the objectives' won view";
        if (run.ends != 1)
            return ::testing::AssertionFailure() << "the stage program ended " << run.ends << " times";
        return ::testing::AssertionSuccess();
    }

    // A second start of that program of the folder while the one in this process runs (and holds the
    // program's one-instance lock): the built program, put in the folder under its name for the moment, is
    // started as the game starts programs and must end by itself at once, with exit code 0, having started
    // nothing and left the four files as they were. The noting script is put back after.
    ::testing::AssertionResult SecondInstanceRefused(const std::string& where, const std::string& program) {
        const fs::path file = root_ / program;
        const fs::path built = fs::path(THORNMERE_GAME_PROGRAMS) / program;
        std::error_code linked;
        fs::remove(file);
        fs::create_hard_link(built, file, linked);
        if (linked) fs::copy_file(built, file);
        const ProgramStart before = journal_.Now(program);
        const size_t startsBefore = journal_.Starts().size();
        QProcess second;
        second.setWorkingDirectory(QString::fromStdString(root_.string()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen"); // a display of its own, whatever the machine has
        second.setProcessEnvironment(environment);
        second.start(QString::fromStdString(file.string()), {});
        const bool ended = second.waitForFinished(20000);
        if (!ended) second.kill();
        second.waitForFinished(5000);
        fs::remove(file);
        journal_.Record(program);

        std::ostringstream wrong;
        if (!ended)
            wrong << "\n  the second " << program << " did not end";
        else if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0)
            wrong << "\n  the second " << program << " ended with " << second.exitCode()
                  << (second.exitStatus() == QProcess::NormalExit ? "" : " (crashed)") << ": "
                  << second.readAllStandardError().left(400).toStdString();
        const ProgramStart after = journal_.Now(program);
        for (const HandOverFile handOverFile : kHandOverFiles) {
            const std::string name = FileNameOf(handOverFile);
            if (after.files.at(name) != before.files.at(name))
                wrong << "\n  the second " << program << " changed " << name << " from "
                      << Shown(before.files.at(name)) << " to " << Shown(after.files.at(name));
        }
        if (journal_.Starts().size() != startsBefore)
            wrong << "\n  the second " << program << " started a program";
        if (!wrong.str().empty()) return ::testing::AssertionFailure() << where << ":" << wrong.str();
        return ::testing::AssertionSuccess();
    }

    // The stage's program as the intro or outro started it: objectives closed, one turn, Victory, continue.
    ::testing::AssertionResult PlayStage(uint8_t stage) {
        StageProgramRun run(stage);
        run.dialogs.SetStartProgram(Starter());
        CloseObjectivesNext();
        const std::string program(FindStageListing(stage)->ProgramFile);
        Camp1Frm* map = run.Start(root_ / program);
        if (map == nullptr) return ::testing::AssertionFailure() << "the map did not show";
        if (run.program->State().StageNumber != stage)
            return ::testing::AssertionFailure()
                   << "the program set up stage " << run.program->State().StageNumber;
        if (auto refused = SecondInstanceRefused("a second start while it runs", program); !refused)
            return refused;
        if (auto turn = EndOneTurn(run, *map); !turn) return turn;
        return WinByTheDebugVictory(run, *map);
    }

    // The program the folder starts for the stage that levelinfo.vx names: its own, or lobbypack where the
    // folder has none.
    [[nodiscard]] static std::string ProgramFound(uint8_t stage) {
        const RegisteredStage* registered = FindRegisteredStage(RegisteredStages(), stage);
        return registered != nullptr ? std::string(registered->Listing.ProgramFile) : "lobbypack.vx";
    }

    fs::path root_ = ScratchGameFolderPath("thornmere_journey");
    ProgramStartJournal journal_{root_};
    size_t seen_ = 0;                 // the journal's starts checked so far
    std::vector<ProgramStart> calls_; // the starts this process made, with the files at the call
    size_t callsSeen_ = 0;
};

} // namespace thornmere::test
