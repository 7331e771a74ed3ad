#pragma once
// The battle family over the map: the hand-over's and the battle dialogs' host on the map window, the timer
// window and the in-game dialogs, and the opener of the siege dialog. It hands itself to the dialog windows
// it is made with, which open the siege dialog through it while it lives.
//
//     MapBattleHost battles(state, dialogs, map, timers, scenario, tutorial, data.Map);
//     views.StartBattleHook = [&](const BattleLaunch& launch) { battles.HandOver().StartBattle(launch); };
//
// The timer window's `BattleTimer` paces the hand-over's polls: while a MapBattleHost exists the timer's
// ticks go to the hand-over.

#include "battle/BattleDialogHost.h"
#include "battle/BattleHandOver.h"
#include "dialogs/DialogType.h"

#include <string>
#include <string_view>

namespace thornmere {

class Camp1Frm;
class MapDialogWindows;
class Scenario;
class TimerFrm;
class TutorialHooks;
struct GameState;
struct StageMapData;

class MapBattleHost final : public BattleHandOverHost, public BattleDialogHost, public DialogServicesOn {
  public:
    MapBattleHost(GameState& state, MapDialogWindows& dialogs, Camp1Frm& map, TimerFrm& timers,
                  Scenario& scenario, TutorialHooks& tutorial, const StageMapData& stageMap);
    ~MapBattleHost() override;
    MapBattleHost(const MapBattleHost&) = delete;
    MapBattleHost& operator=(const MapBattleHost&) = delete;

    [[nodiscard]] BattleHandOver& HandOver() { return handOver_; }
    // The battle program's file in the game folder ("\skirmishpack.vx").
    void SetBattleProgram(std::string fileName) { battleProgram_ = std::move(fileName); }

    // BattleHandOverHost
    void SilenceMap() override;
    void RestoreMap() override;
    void FadeOutForBattle(const std::function<void()>& launch) override;
    BattleWatch::ProgramEnded StartBattleProgram() override;
    void SetBattleTimer(bool enabled) override;
    bool ShowResults(const HandedBattle& battle, const BattleResultFile& outcome) override;
    void ShowBattleFailed(TableText text) override;

    // BattleDialogHost
    BattleWorld World() override;
    [[nodiscard]] SiegePositions Sieges() const override { return sieges_; }
    void RestartMapAnimations() override;
    void ShowNoMovesIcon(uint8_t camp) override;
    void HideWarWarning() override;
    void ShowArmyCampOverview(uint8_t siegeMode) override;

    // The siege dialog over the map.
    void ShowSiegeDialog();

  private:
    GameState& state_;
    MapDialogWindows& dialogs_;
    Camp1Frm& map_;
    TimerFrm& timers_;
    Scenario& scenario_;
    TutorialHooks& tutorial_;
    SiegePositions sieges_;
    std::string battleProgram_ = "\\skirmishpack.vx";
    BattleHandOver handOver_;
};

// The battle family's dialogs for MapDialogWindows::ShowDialog: SiegeFrm opens the siege dialog; ResultsFrm
// is only ever opened by the hand-over with its battle, so asking for it by type opens nothing.
void ShowBattleDialog(MapDialogWindows& host, DialogType dialog);

} // namespace thornmere
