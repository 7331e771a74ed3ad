#pragma once
// The army camps and waypoint markers on the map window: their presses, hovers and clicks reach the walk,
// the timer window's `ArmyTimer` ticks it, and the walk's pictures, sounds and dialogs are the map's, the
// animation window's and the timer window's. The castle screen's release walks its camp out through here.

#include "map/ArmyWalk.h"

#include <QObject>
#include <QPointer>

namespace thornmere {

struct GameState;
class Scenario;
class TutorialHooks;
class MapDialogs;
class TimerFrm;
class Camp1Frm;

class ArmyMoves final : public QObject, public ArmyWalkView {
    Q_OBJECT
  public:
    // A child of the map window; watches the map's images from the start.
    ArmyMoves(Camp1Frm& map, GameState& state, Scenario& scenario, TutorialHooks& tutorial,
              MapDialogs& dialogs, TimerFrm& timers);

    [[nodiscard]] ArmyWalk& Walk() { return walk_; }
    // Camp 1..3 walks to the waypoint as the castle screen's release asks: its right press, then the marker.
    void WalkArmyCamp(uint8_t camp, uint8_t waypoint);

    // ArmyWalkView
    ScenarioView& MapView() override;
    void ShowHint(TableText text) override;
    void ShowEvent(uint8_t code, TableText text, EventButton hidden) override;
    void ShowStocks() override;
    void SetMapEnabled(bool enabled) override;
    void SetArmyTimer(bool enabled) override;
    [[nodiscard]] bool ArmyTimerEnabled() const override;
    void PlayWalkSound(std::string_view file) override;
    void HaltWalkSound() override;
    void StartWalkAnimation(uint8_t walkDirection) override;
    void StopWalkAnimations() override;
    void ShowSoldier(uint8_t camp, uint8_t walkDirection) override;
    void ShowCampStatus(uint8_t camp, bool movesLeft) override;
    void ClearHint() override;
    void ShowArmyPanel(int16_t soldiers, std::string_view moves, int32_t morale) override;
    void ShowArmyCampDialog() override;
    void ShowArmySplitDialog() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Camp1Frm& map_;
    GameState& state_;
    MapDialogs& dialogs_;
    TimerFrm& timers_;
    ArmyWalk walk_;
    QPointer<QWidget> surface_;
    QPointer<QObject> pressedMarker_;
};

} // namespace thornmere
