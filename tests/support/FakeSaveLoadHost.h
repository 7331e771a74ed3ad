#pragma once
// The one fake of the save and load dialogs' host (SaveLoadHost): the messages shown, the menu's hiding and
// the exit confirmation counted, a recording map for what a load redraws, and the dialogs' services of
// FakeDialogServices (no pictures, the clicks as lines of `Trace`).

#include "core/SaveLoadHost.h"
#include "support/FakeDialogServices.h"
#include "support/RecordingRestoreView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace thornmere::test {

class FakeSaveLoadHost : public SaveLoadHost, public FakeDialogServices {
  public:
    FakeSaveLoadHost() : FakeDialogServices(Trace) {}

    std::vector<std::string> Trace;
    std::vector<int16_t> Messages;
    int MenuHidden = 0;
    int ExitShown = 0;
    RecordingRestoreView Map;

    void ShowMessage(int16_t entry) override { Messages.push_back(entry); }
    void HideMenu() override { ++MenuHidden; }
    void ShowMainScreenExit() override { ++ExitShown; }
    RestoreView& MapView() override { return Map; }
};

} // namespace thornmere::test
