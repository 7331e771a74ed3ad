/*
 * Stands in for the program around the menu by turning calls into text entries, so a test can
 * compare a whole sequence with an expected list. The menu's own effects and those of its dialogs
 * go to two separate traces, so the order between an entry in one and an entry in the other is not
 * kept. The menu host owns the dialog hosts and hands out references to them, so it must outlive
 * whatever holds those references.
 */
#pragma once
// Hosts for the in-game menu's windows: the program around them recorded, the save and load dialogs' host,
// and the options' effects on the map. Programs are started for real when a game folder is given.

#include "Programs.h"
#include "core/TutorialHooks.h"
#include "dialogs/DialogHost.h"
#include "dialogs/MenuFrm.h"
#include "support/FakeDialogServices.h"
#include "support/FakeSaveLoadHost.h"
#include "support/RecordingRestoreView.h"

#include <optional>
#include <string>
#include <vector>

namespace thornmere::test {

// Overrides with empty bodies leave no entry, so a trace cannot show that they were called.
class MenuDialogHost : public DialogHost, public FakeDialogServices {
  public:
    std::vector<std::string> Trace;
    RecordingRestoreView Map;
    std::optional<GameFolder> StartIn; // starts the programs of this folder

    void ShowHelperText(TableText) override {}
    void PlayChannelSound(int, std::string_view) override {}
    void ShowPlotPicture(uint8_t, FieldPicture) override {}
    void ShowPlotLegend(int, int, int, int) override {}
    void SetMapObjectVisible(MapObject, bool) override {}
    void SetMapObjectPicture(MapObject, std::string_view) override {}
    void HideMarkers() override {}
    void LaunchConfirmedBattle(uint8_t) override {}
    void StartBattle(const BattleLaunch&) override {}
    void ShowDonationDialog() override {}
    void ShowObjectives() override {}
    void HandDisplayBack() override { Trace.emplace_back("display back"); }
    // The entry is added before the start is tried, so a failed start is listed too. Without a
    // folder nothing runs and the call reports success; with one, the result is whether
    // StartGameProgram returned a value.
    bool StartProgram(std::string_view file) override {
        Trace.push_back("start " + std::string(file));
        return !StartIn || StartGameProgram(*StartIn, file).has_value();
    }
    void ShowHandOverError(HandOverFile) override { Trace.emplace_back("hand-over error"); }
    void ShowProgramError(std::string_view file) override {
        Trace.push_back("program error " + std::string(file));
    }
    void EndProgram() override { Trace.emplace_back("end"); }
    [[nodiscard]] bool ArmyWalking() const override { return false; }
    RestoreView& MapView() override { return Map; }
    // Keeps only the entry number: entry 7 gives "message 7", whatever else the text holds.
    void ShowMessage(TableText t) override { Trace.push_back("message " + std::to_string(t.Entry)); }
    [[nodiscard]] const ObjectiveRules* Objectives() const override { return nullptr; }
};

class RecordingMenuHost : public MenuFrmHost {
  public:
    std::vector<std::string> Trace;
    MenuDialogHost DialogsHost;
    FakeSaveLoadHost SaveLoadHost_;
    // Separate from DialogsHost.Map, which records what goes through the dialog host's MapView.
    RecordingRestoreView Map;
    // Not owned; the timer must outlive its use through this host. While null, MenuFadeTimer
    // returns null.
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
