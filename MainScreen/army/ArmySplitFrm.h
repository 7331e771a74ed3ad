#pragma once
// Splitting an army camp: the player moves men, one unit type at a time, from the camp (upper panel) into a
// new part (lower panel) with two hold-to-repeat buttons; OK makes the new part a camp of its own in the
// lowest free slot, on the place the camp stood, and the map then walks the camp to the clicked waypoint.
// Made for one opening; `SplitMode` tells the map how it ended (0 OK, 2 No).
//
//     ArmySplitFrm dialog(state, host, timers.SplitUpTimer, timers.SplitDownTimer);
//     dialog.ShowModal();

#include "ControlRows.h"
#include "GameWindow.h"
#include "army/ArmyCamps.h"

namespace thornmere {

class ArmyDialogHost;
class GameTimer;

class ArmySplitFrm : public GameWindow {
    Q_OBJECT
  public:
    ArmySplitFrm(GameState& state, ArmyDialogHost& host, GameTimer& upTimer, GameTimer& downTimer,
                 QWidget* parent = nullptr);
    ~ArmySplitFrm() override;

    [[nodiscard]] const SplitModel& Model() const { return model_; }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Form_Activate();
    void ArmyLst_Click();
    void ShowCounts();
    void FitCounts();
    void StopCounters();
    void OkAniBtn_Click();
    void NoAniBtn_Click();

    GameState& state_;
    ArmyDialogHost& host_;
    GameTimer& upTimer_;
    GameTimer& downTimer_;
    WindowControls controls_;
    SplitModel model_;
};

} // namespace thornmere
