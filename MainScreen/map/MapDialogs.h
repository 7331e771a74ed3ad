#pragma once
// The in-game dialogs the map opens (the message dialog, the message viewer, the objectives screen and every
// other dialog by its type), through one narrow interface, so that the map does not depend on how they are
// built. MapDialogWindows opens the real windows over the map.

#include "core/MessageLog.h"
#include "core/SaveLoadHost.h"
#include "dialogs/DialogHost.h"
#include "dialogs/DialogType.h"
#include "economy/EconomyHost.h"
#include "economy/RealmDialogHost.h"
#include "economy/Withheld.h"
#include "turn/TurnHost.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace thornmere {

class MapDialogs {
  public:
    virtual ~MapDialogs() = default;
    // `MsgFrm` with a text of the tables, the named button hidden; modal.
    virtual void ShowMessage(TableText text, EventButton hidden) = 0;
    // `MsgFrm` for an event whose code the caller has just stored; its buttons act by the code.
    virtual void ShowEvent(uint8_t /*code*/, TableText text, EventButton hidden) {
        ShowMessage(text, hidden);
    }
    // `MessagesFrm`, the message viewer.
    virtual void ShowMessages() = 0;
    // `TipsFrm`, the objectives screen.
    virtual void ShowObjectives() = 0;
    // `TipsFrm` from the map's objectives icon, which offers the replay of the intro in every view.
    virtual void ShowObjectivesFromIcon() { ShowObjectives(); }
    // Any other modal dialog, by its type.
    virtual void ShowDialog(DialogType dialog) = 0;
    // The church dialog `ReligionFrm`, prepared for the end of turn's demand.
    virtual void ShowChurchDemand(ChurchDemand /*demand*/) { ShowDialog(DialogType::ReligionFrm); }
    // The people dialog's tournament line `FromTourLbl`, written whether or not that dialog is open.
    virtual void SetFromTourLbl(std::string_view /*caption*/) {}
    // The blacksmith dialog after its order ended outside it (a turn that could not pay, a restored game).
    virtual void ResetBlacksmithDialog() {}
    // The end-turn button's refresh of the developer windows, when they were ever opened.
    virtual void RefreshDeveloperWindows() {}
    // The cheat box's text, and closing the box once a code took effect.
    [[nodiscard]] virtual std::string CheatBoxText() = 0;
    virtual void CloseCheatBox() = 0;
    // What leaves or restarts the stage from the objectives screen, when these dialogs have one.
    virtual StageEndHost* StageEnd() { return nullptr; }

  protected:
    MapDialogs() = default;
    MapDialogs(const MapDialogs&) = default;
    MapDialogs& operator=(const MapDialogs&) = default;
};

struct GameState;
class Scenario;
class Camp1Frm;
class TimerFrm;
class ResourceFrm;
class MessagesFrm;
class PeopleFrm;
class MapMenuDialogs;
class ArmyDialogs;
class CovertDialogs;
class MapBattleHost;

// The in-game dialogs over the map: the message dialog, the message viewer, the objectives screen and the
// realm's dialogs (tax, science, church, weather, trading post), with the map as their host. Until the map is
// attached (the set-up makes it after the dialogs) messages only go to the program's log.
class MapDialogWindows final : public MapDialogs,
                               public DialogHost,
                               public RealmDialogHost,
                               public EconomyHost,
                               public MapPortOn,
                               public SaveLoadHost {
  public:
    MapDialogWindows();
    ~MapDialogWindows() override;
    MapDialogWindows(const MapDialogWindows&) = delete;
    MapDialogWindows& operator=(const MapDialogWindows&) = delete;

    // gateWaypoint: the stage's castle gate, where the castle screen's new soldiers stand.
    void Attach(GameState& state, Scenario& scenario, TutorialHooks& tutorial, TimerFrm& timers,
                const ResourceFrm* resources, Camp1Frm& map, uint8_t gateWaypoint = 0);

    // MapDialogs
    void ShowMessage(TableText text, EventButton hidden) override;
    void ShowEvent(uint8_t code, TableText text, EventButton hidden) override;
    void ShowMessages() override;
    void ShowObjectives() override; // also EventEffectsHost's
    void ShowObjectivesFromIcon() override;
    void ShowDialog(DialogType dialog) override;
    [[nodiscard]] std::string CheatBoxText() override;
    void CloseCheatBox() override;
    StageEndHost* StageEnd() override { return this; }
    void SetFromTourLbl(std::string_view caption) override;
    void ResetBlacksmithDialog() override;
    void RefreshDeveloperWindows() override;

    // MessageLogView, FieldPlotsView
    void ShowHelperText(TableText text) override;
    void PlayChannelSound(int channel, std::string_view file) override;
    void ShowPlotPicture(uint8_t plotImage, FieldPicture picture) override;
    void ShowPlotLegend(int hired, int crops, int cattle, int empty) override;
    // EventEffectsHost
    void SetMapObjectVisible(MapObject object, bool visible) override;
    void SetMapObjectPicture(MapObject object, std::string_view picture) override;
    void HideMarkers() override;
    void LaunchConfirmedBattle(uint8_t kind) override;
    void StartBattle(const BattleLaunch& launch) override;
    void ShowDonationDialog() override;
    // StageEndHost
    void HandDisplayBack() override;
    bool StartProgram(std::string_view fileName) override;
    void ShowHandOverError(HandOverFile file) override;
    void ShowProgramError(std::string_view fileName) override;
    void EndProgram() override;
    [[nodiscard]] bool ArmyWalking() const override;
    RestoreView& MapView() override;
    void ShowMessage(TableText text) override;
    void ShowRestoredStart() override;
    // DialogServices
    [[nodiscard]] QImage HostPicture(std::string_view name) const override;
    [[nodiscard]] QImage PackPicture(std::string_view name) const override;
    SoundChannels* Channels() override;
    void PlayClickSound() override;
    void PlayCheckClick() override;
    void StartMusicTimer() override;
    TutorialHooks& Tutorial() override;
    // DialogHost
    [[nodiscard]] const ObjectiveRules* Objectives() const override;
    // RealmDialogHost
    void StopChannelSound(int channel) override;
    void SetFromRelLbl(std::string_view caption) override;
    void ShowChurchDemand(ChurchDemand demand) override;
    // SaveLoadHost
    void ShowMessage(int16_t entry) override;
    void HideMenu() override;
    void ShowMainScreenExit() override;
    // The load dialog `LoadGameFrm`, modal; a game loaded there is restored on the map before it returns.
    void ShowLoadGame();
    // The families of dialogs that keep windows between showings (map/MapDialogsMenu, map/MapDialogsArmy,
    // map/MapDialogsCovert), made on first use once attached.
    MapMenuDialogs& MenuDialogs();
    ArmyDialogs& Army();
    CovertDialogs& Covert();

    // What the other dialog families (each in a file of its own beside this one) open their windows with;
    // null until attached.
    [[nodiscard]] GameState* State() const { return state_; }
    [[nodiscard]] Scenario* StageScenario() const { return scenario_; }
    // The controls the stage keeps from the player in the dialog.
    [[nodiscard]] WithheldItems StageWithheld(std::string_view dialog) const;
    [[nodiscard]] TutorialHooks* StageTutorial() const { return tutorial_; }
    [[nodiscard]] TimerFrm* Timers() const { return timers_; }
    [[nodiscard]] Camp1Frm* Map() const { return map_; }
    // The battle family over this map (map/MapDialogsBattle), while it lives; null before and after.
    void AttachBattles(MapBattleHost* battles) { battles_ = battles; }
    [[nodiscard]] MapBattleHost* Battles() const { return battles_; }
    // What ends the program once a stage end has started the next one (the program's immediate end by
    // default).
    void SetEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }
    // What starts another program of the game folder by its file name (a process of its own by default).
    void SetStartProgram(std::function<bool(std::string_view)> startProgram) {
        startProgram_ = std::move(startProgram);
    }

    // EconomyHost: the map port passes on to the map's, once attached
    void WalkArmyCamp(uint8_t camp, uint8_t waypoint) override;
    void ShowCastleInfo() override;

  protected:
    [[nodiscard]] MapPort* PortTarget() override;

  private:
    PeopleFrm& People();

    GameState* state_ = nullptr;
    Scenario* scenario_ = nullptr;
    TutorialHooks* tutorial_ = nullptr;
    TimerFrm* timers_ = nullptr;
    const ResourceFrm* resources_ = nullptr;
    Camp1Frm* map_ = nullptr;
    MapBattleHost* battles_ = nullptr;
    std::unique_ptr<MessagesFrm> messages_;
    std::unique_ptr<PeopleFrm> people_;
    std::unique_ptr<MapMenuDialogs> menuDialogs_;
    std::unique_ptr<ArmyDialogs> army_;
    std::unique_ptr<CovertDialogs> covert_;
    uint8_t gateWaypoint_ = 0;
    std::function<void()> endProgram_;
    std::function<bool(std::string_view)> startProgram_;
};

} // namespace thornmere
