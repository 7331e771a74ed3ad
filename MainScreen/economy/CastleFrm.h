#pragma once
// The castle screen: the fortification level the castle has reached, its siege defences, and the army camp
// standing in the castle as its garrison, which the release button sends out to the castle gate. It exists
// only while it is shown.
//
//     CastleFrm::ShowCastleInfo(state, host, scenario.MapData().CastleGateWaypoint);

#include "ControlRows.h"
#include "GameWindow.h"
#include "economy/Withheld.h"

#include <cstdint>

namespace thornmere {

class EconomyHost;
struct GameState;

class CastleFrm : public GameWindow {
    Q_OBJECT
  public:
    // The castle screen filled from the state and shown modal; nothing at all while no fortification level
    // stands (false).
    static bool ShowCastleInfo(GameState& state, EconomyHost& host, uint8_t gateWaypoint,
                               const WithheldItems& withheld = {});

    // Loaded and filled from the state: the level, its defences and the garrison.
    CastleFrm(GameState& state, EconomyHost& host, uint8_t gateWaypoint, WithheldItems withheld = {},
              QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Form_Load();
    void WriteCastlePanel();
    void UngarisonBtn_Click();
    void ShowReleaseHover(bool over);

    GameState& state_;
    EconomyHost& host_;
    uint8_t gateWaypoint_;
    WithheldItems withheld_;
    WindowControls controls_;
};

} // namespace thornmere
