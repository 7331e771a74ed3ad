#pragma once
// lobbypack's title window over a game folder, with the launcher's state, its timer window and a system that
// only records, and the dialogs it opens over the title (the exit question, the chapter options, the custom
// battle): what the window walk, the placement test and the README's screenshots open.

#include "BattleHandOver.h"
#include "CustomBattleFrm.h"
#include "GameWindow.h"
#include "MainMenu.h"
#include "MainMenuExit.h"
#include "OptionsFrm.h"
#include "SingleInstance.h"
#include "TimerFrm.h"
#include "support/RecordingLauncherSystem.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace thornmere::test {

class LobbypackOnFolder {
  public:
    // With `start`, the programs lobbypack starts are started so (lobby::test::StarterIn starts them in the
    // folder); otherwise a start only succeeds.
    explicit LobbypackOnFolder(const GameFolder& folder, lobby::test::RecordingSystem::Starter start = {})
        : state(StateIn(folder)), system(std::move(start)) {}

    // The title window's start-up as the program runs it on a screen of that many pixels per inch, without
    // sound or a display mode to change, and without a second instance unless TakeInstanceLock was called
    // first; false when the start-up ends the program.
    bool Start(int pixelsPerInch) {
        const lobby::LauncherProbes probes{[this] { return instance && !instance->TryAcquire(); },
                                           [pixelsPerInch] { return pixelsPerInch; }, [] { return 0; },
                                           [] { return true; }, [] { return true; }};
        if (!menu.Form_Load(probes, "lobbypack")) return false;
        // The dialogs take their pictures from the title window's picture host, loaded now.
        exit = std::make_unique<lobby::MainMenuExit>(state, timers, system, &menu);
        chapter = std::make_unique<lobby::OptionsFrm>(state, timers, system, &menu);
        battle = std::make_unique<lobby::BattleFrm>(state, timers, handOver, menu.Resources(), &menu);
        return true;
    }

    // The start-up takes the one-instance lock of that program file as the program does, held until this
    // lobbypack goes: a second lobbypack started from the file meanwhile is refused.
    void TakeInstanceLock(const std::filesystem::path& programFile) {
        instance.emplace(SingleInstance::LockFileFor(QString::fromStdString(programFile.string())));
    }

    // The dialogs over the title, once started.
    [[nodiscard]] std::vector<GameWindow*> Dialogs() const {
        return {exit.get(), chapter.get(), battle.get()};
    }

    std::optional<SingleInstance> instance;
    lobby::LauncherState state;
    lobby::TimerFrm timers;
    lobby::test::RecordingSystem system;
    lobby::MainMenu menu{state, timers, system};
    lobby::BattleHandOver handOver{state, timers, system};
    std::unique_ptr<lobby::MainMenuExit> exit;
    std::unique_ptr<lobby::OptionsFrm> chapter;
    std::unique_ptr<lobby::BattleFrm> battle;

  private:
    static lobby::LauncherState StateIn(const GameFolder& folder) {
        lobby::LauncherState launcher;
        launcher.AppPath = folder;
        return launcher;
    }
};

} // namespace thornmere::test
