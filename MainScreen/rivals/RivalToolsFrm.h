#pragma once
// The two developer windows of the hidden debug mode: `Tools1` ("Rivals Info (AI Status)") shows each rival
// lord's economy and covert units, `Tools2` ("Rivals Army (AI Stuatus)") which rival and rebel armies are on
// the map and, for a clicked row, that army's counts. They only read the game state: each refreshes itself on
// activation, on its "Manual Refresh" button and when the map's end of turn calls Refresh. They are ordinary
// captioned windows, shown modeless over the map.
//
//     auto* tools1 = new Tools1(state, scenario.Data().Overview, map);   // owned by the map window
//     tools1->show();
//     tools1->Refresh();                        // after every end of turn

#include "ControlRows.h"
#include "scenario/StageData.h"

#include <QDialog>

namespace thornmere {

struct GameState;

class Tools1 : public QDialog {
    Q_OBJECT
  public:
    Tools1(const GameState& state, const OverviewRules& stage, QWidget* owner);
    // The "Manual Refresh" button's click.
    void Refresh();

  protected:
    bool event(QEvent* event) override;

  private:
    const GameState& state_;
    OverviewRules stage_; // names the rival lords
    WindowControls controls_;
};

class Tools2 : public QDialog {
    Q_OBJECT
  public:
    Tools2(const GameState& state, const OverviewRules& stage, QWidget* owner);
    // The "Manual Refresh" button's click.
    void Refresh();

  protected:
    bool event(QEvent* event) override;

  private:
    // Lists the counts of the army whose row was clicked in `List2`.
    void ArmyRow_Click(std::string_view row);

    const GameState& state_;
    OverviewRules stage_;
    WindowControls controls_;
};

} // namespace thornmere
