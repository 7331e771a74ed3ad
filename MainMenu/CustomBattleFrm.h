#pragma once
// The custom battle: the window BattleFrm (forty battlefields, the side on a castle battlefield, the weather,
// OK and No) and the battle panel's two items that lead to it and to the multiplayer battle.
//
// OK stays disabled until a battlefield is chosen: without one there would be no battlefield to hand over.

#include "ControlRows.h"
#include "GameWindow.h"
#include "LauncherRules.h"

#include <QObject>

#include <memory>
#include <string>

namespace thornmere::lobby {

class BattleHandOver;
class MainMenu;
class ResourceFrm;
class TimerFrm;

class BattleFrm : public GameWindow {
    Q_OBJECT
  public:
    BattleFrm(LauncherState& state, TimerFrm& timers, BattleHandOver& handOver, ResourceFrm& resources,
              QWidget* parent = nullptr);

    [[nodiscard]] const WindowControls& Controls() const { return controls_; }

    // The choice state, fresh at every load.
    [[nodiscard]] const std::string& BattleMapName() const { return battleMapName_; }
    [[nodiscard]] uint8_t ChosenBattleKind() const { return chosenBattleKind_; }
    [[nodiscard]] uint8_t ChosenWeather() const { return chosenWeather_; }

    void BattleLst_Click();
    void VScroll1_Change(int value);
    // Label3 (attacker), Label4 (defender), Label6 (rain), Label7 (snow), Label8 (fine weather).
    void HotSpot_Click(std::string_view hotSpot);
    void OkAniBtn_Click();
    void Noanibtn_Click();

  private:
    void Form_Activate();
    void FillBattleList();
    void PlayClick(bool checkBox);

    LauncherState& state_;
    TimerFrm& timers_;
    BattleHandOver& handOver_;
    ResourceFrm& resources_;
    WindowControls controls_;
    std::string battleMapName_;
    uint8_t chosenBattleKind_ = 1;
    uint8_t chosenWeather_ = 0;
};

// The battle panel's items: the single-player item opens BattleFrm, the multiplayer item hands over the short
// set-up. Each showing of BattleFrm loads it afresh and OK or No unloads it.
class BattlePanel : public QObject {
    Q_OBJECT
  public:
    BattlePanel(MainMenu& menu, LauncherState& state, TimerFrm& timers, BattleHandOver& handOver);

    // The window while it is shown, else null.
    [[nodiscard]] BattleFrm* Window() const { return battleFrm_.get(); }

    void BattleLbl1_Click();
    void BattleLbl3_Click();

  private:
    MainMenu& menu_;
    LauncherState& state_;
    TimerFrm& timers_;
    BattleHandOver& handOver_;
    std::unique_ptr<BattleFrm> battleFrm_;
};

} // namespace thornmere::lobby
