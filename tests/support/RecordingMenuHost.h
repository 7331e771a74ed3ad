#pragma once
// Hosts for the in-game menu's windows: the program around them recorded, the save and load dialogs' host,
// and the options' effects on the map. Programs are started for real when a game folder is given.

#include "Programs.h"
#include "core/TutorialHooks.h"
#include "dialogs/DialogHost.h"
#include "dialogs/MenuFrm.h"
#include "support/FakeDialogServices.h"
#include "support/FakeSaveLoadHost.h"
#include "support/RecordingDialogHost.h"
#include "support/RecordingRestoreView.h"

#include <optional>
#include <string>
#include <vector>

namespace thornmere::test {

class RecordingMenuHost : public MenuFrmHost {
  public:
    std::vector<std::string> Trace;
    RecordingDialogHost DialogsHost;
    FakeSaveLoadHost SaveLoadHost_;
    RecordingRestoreView Map;
    GameTimer* FadeTimer = nullptr;

    RestoreView& MapView() override { return Map; }
    void SetMapAnimations(bool on) override { Trace.emplace_back(on ? "animations on" : "animations off"); }
    void SwitchMusic(bool on) override { Trace.emplace_back(on ? "music on" : "music off"); }
    void SetMusicVolume(int16_t v) override { Trace.push_back("music volume " + std::to_string(v)); }
    void SetSoundVolume(int16_t v) override { Trace.push_back("sound volume " + std::to_string(v)); }
    void SetTooltips(bool on) override { Trace.emplace_back(on ? "tooltips on" : "tooltips off"); }
    DialogHost& Dialogs() override { return DialogsHost; }
    SaveLoadHost& SaveLoad() override { return SaveLoadHost_; }
    GameTimer* MenuFadeTimer() override { return FadeTimer; }
};

} // namespace thornmere::test
