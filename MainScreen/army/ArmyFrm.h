#pragma once
// The recruiting dialog: the player picks unit types, counts men with two hold-to-repeat buttons (each man
// takes his equipment from the armoury at once), sees what a type needs and what the armoury holds, and
// raises the men as a new army camp (OK) or puts the armoury back (No). Made for one opening.
//
//     ArmyFrm dialog(state, host, timers.SoldiersUpTimer, timers.SoldiersDownTimer, withheld);
//     dialog.ShowModal();

#include "ControlRows.h"
#include "GameWindow.h"
#include "army/Recruiting.h"
#include "economy/Withheld.h"

namespace thornmere {

class ImageControl;
class ArmyDialogHost;
class GameTimer;

class ArmyFrm : public GameWindow {
    Q_OBJECT
  public:
    // `withheld`: the unit buttons the opener's stage does not offer ("LongBowBtn").
    ArmyFrm(GameState& state, ArmyDialogHost& host, GameTimer& upTimer, GameTimer& downTimer,
            WithheldItems withheld = {}, QWidget* parent = nullptr);
    ~ArmyFrm() override;

    [[nodiscard]] const RecruitModel& Model() const { return model_; }

    // The image the animation window's fire or candle cells are shown in.
    [[nodiscard]] ImageControl* AnimationSprite() const;

  protected:
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void UnitBtn_Click(UnitType type);
    void UnitBtn_MouseMove(UnitType type);
    void Background_MouseMove();
    void HighlightEquipment();
    void ShowCounts();
    void ShowHint();
    void StopCounters();
    void UpAniBtn_MouseUp();
    void OkAniBtn_Click();
    void NoAniBtn_Click();
    void ArmouryBtn_Click();

    GameState& state_;
    ArmyDialogHost& host_;
    GameTimer& upTimer_;
    GameTimer& downTimer_;
    WithheldItems withheld_;
    WindowControls controls_;
    RecruitModel model_;
    bool armouryShown_ = false;
};

} // namespace thornmere
