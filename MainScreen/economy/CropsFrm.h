#pragma once
// The crop field and pasture reports `CropsFrm` and `CattleFrm`: twins that show what one harvest of the
// plots yields, as the last end of turn computed it. Each is made once and kept, hidden between showings.
//
//     FieldReportFrm crops(state, host, FieldReportKind::Crops);
//     crops.ShowModal();

#include "ControlRows.h"
#include "GameWindow.h"
#include "economy/FieldReports.h"
#include "economy/Withheld.h"

namespace thornmere {

class EconomyHost;
struct GameState;

class FieldReportFrm : public GameWindow {
    Q_OBJECT
  public:
    FieldReportFrm(GameState& state, EconomyHost& host, FieldReportKind kind, WithheldItems withheld = {},
                   QWidget* parent = nullptr);

  private:
    void Form_Load();
    void Form_Activate();
    void OkAniBtn_Click();

    GameState& state_;
    EconomyHost& host_;
    FieldReportKind kind_;
    WithheldItems withheld_;
    WindowControls controls_;
    QImage loaded_; // the load step's drawing, to which every activation adds the science pictures
};

} // namespace thornmere
