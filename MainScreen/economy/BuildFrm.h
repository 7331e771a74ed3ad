#pragma once
// The building catalogue: the ten buildings of the home realm, which of them stand, the construction under
// way, and ordering or cancelling one. It exists only while it is shown: every opening starts with no
// selection. The stage's withheld buttons stay out of reach at every activation.
//
//     BuildFrm catalogue(state, host, WithheldItems{"BunkerBtn", "CastleBtn"});
//     catalogue.ShowModal();

#include "ControlRows.h"
#include "GameTimer.h"
#include "GameWindow.h"
#include "economy/Withheld.h"

#include <cstdint>
#include <vector>

namespace thornmere {

class EconomyHost;
class ImageControl;
struct GameState;

class BuildFrm : public GameWindow {
    Q_OBJECT
  public:
    BuildFrm(GameState& state, EconomyHost& host, WithheldItems withheld = {}, QWidget* parent = nullptr);

    // Empties the hint, the name and the three cost labels.
    void ResetScrollBox();
    [[nodiscard]] uint8_t SelectedBuilding() const { return selectedBuilding_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void BuildingBtn_Click(int number);
    void BuildingBtn_MouseMove(int number);
    void OkAniBtn_Click();
    void CancelAniBtn_Click();
    void NoAniBtn_Click();
    void ArrowTimer_Tick();
    void PointTutorialArrow(const char* picture, QPoint place);
    void ShowTutorialText();
    [[nodiscard]] QWidget* BuildingButton(int number) const;

    GameState& state_;
    EconomyHost& host_;
    WithheldItems withheld_;
    WindowControls controls_;
    GameTimer arrowTimer_;
    int arrowFrame_ = 0;
    uint8_t selectedBuilding_ = 0;
    std::vector<ImageControl*> checkMarks_;
};

} // namespace thornmere
