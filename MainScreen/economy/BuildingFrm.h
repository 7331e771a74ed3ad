#pragma once
// The fortification report: the level under construction, its cost and turns left, and the level the castle
// has now. Its OK opens the castle screen over it, its No hides it. Made once and kept: the load step runs
// once a program run, the activation at every showing.
//
//     BuildingFrm report(state, host);
//     report.ShowCastleBuildInfo();   // the castle site's click on the map

#include "ControlRows.h"
#include "GameWindow.h"
#include "economy/Withheld.h"

namespace thornmere {

class EconomyHost;
struct GameState;

class BuildingFrm : public GameWindow {
    Q_OBJECT
  public:
    BuildingFrm(GameState& state, EconomyHost& host, WithheldItems withheld = {}, QWidget* parent = nullptr);

    // The castle site's click: with a fortification level under construction the report is written and shown
    // modal ("build01.wav"); otherwise the castle screen opens ("manor01.wav"). Returns once it is closed.
    void ShowCastleBuildInfo();

  private:
    void Form_Load();
    void Form_Activate();
    void OkAniBtn_Click();
    void NoAniBtn_Click();

    GameState& state_;
    EconomyHost& host_;
    WithheldItems withheld_;
    WindowControls controls_;
};

} // namespace thornmere
