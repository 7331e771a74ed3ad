#pragma once
// Hosts for the in-game menu's windows: the program around them recorded, the save and load dialogs' host,
// and the options' effects on the map.

#include "core/TutorialHooks.h"
#include "dialogs/DialogHost.h"
#include "dialogs/MenuFrm.h"
#include "support/FakeDialogServices.h"
#include "support/FakeSaveLoadHost.h"
#include "support/RecordingDialogHost.h"
#include "support/RecordingOptionsHost.h"

#include <optional>
#include <string>
#include <vector>

namespace thornmere::test {

class RecordingMenuHost : public OptionsRecorder<MenuFrmHost> {
  public:
    RecordingDialogHost DialogsHost;
    FakeSaveLoadHost SaveLoadHost_;
    GameTimer* FadeTimer = nullptr;

    DialogHost& Dialogs() override { return DialogsHost; }
    SaveLoadHost& SaveLoad() override { return SaveLoadHost_; }
    GameTimer* MenuFadeTimer() override { return FadeTimer; }
};

} // namespace thornmere::test
