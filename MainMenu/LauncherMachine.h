#pragma once
// lobbypack on the real machine: its probes and its system (message boxes, program starts, the display).

#include "DisplayMode.h"
#include "LauncherRules.h"
#include "SingleInstance.h"

#include <QString>

namespace thornmere::lobby {

class LauncherMachine : public LauncherSystem {
  public:
    LauncherMachine(const QString& programFile, GameFolder appPath);

    // The probes of this machine; the single-instance lock is taken by the first question.
    LauncherProbes Probes();

    void HandDisplayBack() override;
    bool StartProgram(std::string_view file) override;
    void EndLauncher() override;
    void ShowMessage(std::string_view text) override;
    void RequestDisplayMode(int width, int height, int bitsPerPixel) override;

  private:
    GameFolder appPath_;
    SingleInstance instance_;
    DisplayMode display_;
};

} // namespace thornmere::lobby
