#pragma once
// A registered stage's program run in the test's process over a game folder: the program's own start-up,
// set-up and windows; only main() and the end of the process are left out. Its end (after starting the next
// program, or on leaving) is counted and closes the modal window it ended from, so the test goes on.

#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "platform/system/QtTestApp.h"
#include "program/StageProgram.h"
#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"

#include <QApplication>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace thornmere::test {

class StageProgramRun {
  public:
    explicit StageProgramRun(uint8_t stage)
        : scenario(FindRegisteredStage(RegisteredStages(), stage)->MakeScenario()) {
        dialogs.SetEndProgram([this] {
            ++ends;
            QTimer::singleShot(0, [] {
                if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
            });
        });
    }

    // The program of that file (its folder the game folder) from its loading screen to the map the player
    // sees; null when the start-up ended it or the map did not show within the time.
    Camp1Frm* Start(const std::filesystem::path& programFile, int milliseconds = 20000) {
        program = std::make_unique<StageProgram>(QString::fromStdString(programFile.string()), *scenario,
                                                 tutorial, dialogs);
        if (!program->Start()) return nullptr;
        if (!WaitUntil([&] { return program->Map() != nullptr && program->Map()->isVisible(); },
                       milliseconds))
            return nullptr;
        return program->Map();
    }

    std::unique_ptr<Scenario> scenario;
    StageTutorialHooks tutorial;
    MapDialogWindows dialogs;
    std::unique_ptr<StageProgram> program;
    int ends = 0; // how often the program ended
};

} // namespace thornmere::test
