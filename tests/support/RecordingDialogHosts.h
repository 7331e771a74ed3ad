#pragma once
// Fakes of what the dialogs reach: a map and battle hand-over that record the event answers' effects, a
// launcher that records the stage end's programs, and the in-game dialogs' host that is both with the dialog
// services (support/RecordingDialogHost.h). Each call becomes one short line of one trace.
//
// The two recorders are mixins over the interface they implement, so that the dialogs' host, which extends
// both interfaces, records through the same code into the same trace.

#include "core/GameState.h"
#include "dialogs/EventEffects.h"
#include "dialogs/StageEnd.h"
#include "support/RecordingRestoreView.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace thornmere::test {

// The one trace the recorders of a fake share.
struct HostTrace {
    HostTrace() = default;
    HostTrace(const HostTrace&) = delete;
    HostTrace& operator=(const HostTrace&) = delete;
    std::vector<std::string> Trace;
};

template <class Host> class EventEffectsRecorder : public Host, public virtual HostTrace {
  public:
    using HostTrace::Trace;

    void ShowHelperText(TableText text) override {
        Trace.push_back("hint " + std::to_string(text.Kind) + "/" + std::to_string(text.Entry));
    }
    void PlayChannelSound(int channel, std::string_view file) override {
        Trace.push_back("sound " + std::to_string(channel) + " " + std::string(file));
    }
    void ShowPlotPicture(uint8_t plotImage, FieldPicture) override {
        Trace.push_back("plot " + std::to_string(plotImage));
    }
    void ShowPlotLegend(int, int, int, int) override {}
    void SetMapObjectVisible(MapObject object, bool visible) override {
        Trace.push_back((visible ? "show " : "hide ") + MapObjectName(object));
    }
    void SetMapObjectPicture(MapObject object, std::string_view picture) override {
        Trace.push_back("picture " + MapObjectName(object) + " " + std::string(picture));
    }
    void HideMarkers() override { Trace.emplace_back("hide markers"); }
    void LaunchConfirmedBattle(uint8_t kind) override { Trace.push_back("battle " + std::to_string(kind)); }
    void StartBattle(const BattleLaunch& l) override {
        Trace.push_back("start " + l.Battlefield + " " + std::to_string(l.BattleKind) + " " +
                        std::to_string(l.ArmyCount) + " " + std::to_string(l.AllianceMode) + " " +
                        std::to_string(l.PlayerArmy) + " " + std::to_string(l.EnemyKind) + " " +
                        std::to_string(l.RosterMode) + " " + std::to_string(static_cast<int>(l.EnemyMorale)));
    }
    void ShowDonationDialog() override { Trace.emplace_back("donation"); }
    void ShowObjectives() override { Trace.emplace_back("objectives"); }
};

template <class Host> class StageEndRecorder : public Host, public virtual HostTrace {
  public:
    using HostTrace::Trace;
    bool Walking = false;
    bool Ended = false;
    std::vector<std::string> Unstartable; // programs that fail to start
    // How a program starts (a test may start the game folder's programs for real); unset, every program but
    // the unstartable ones starts.
    std::function<bool(std::string_view)> Start;
    RecordingRestoreView Map;

    void HandDisplayBack() override { Trace.emplace_back("display back"); }
    bool StartProgram(std::string_view fileName) override {
        Trace.push_back("start " + std::string(fileName));
        if (std::ranges::find(Unstartable, fileName) != Unstartable.end()) return false;
        return !Start || Start(fileName);
    }
    void ShowHandOverError(HandOverFile file) override {
        Trace.push_back("error " + std::string(HandOverFileName(file)));
    }
    void ShowProgramError(std::string_view fileName) override {
        Trace.push_back("program error " + std::string(fileName));
    }
    void EndProgram() override {
        Trace.emplace_back("end");
        Ended = true;
    }
    [[nodiscard]] bool ArmyWalking() const override { return Walking; }
    RestoreView& MapView() override { return Map; }
    void ShowMessage(TableText text) override {
        Trace.push_back("message " + std::to_string(text.Kind) + "/" + std::to_string(text.Entry));
    }
    void ShowRestoredStart() override { Trace.emplace_back("restored start shown"); }
};

class RecordingEventHost final : public EventEffectsRecorder<EventEffectsHost> {};
class RecordingLauncher final : public StageEndRecorder<StageEndHost> {};

} // namespace thornmere::test
