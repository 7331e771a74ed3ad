#pragma once
// The cheat box: a one-line entry the map opens with Insert. The box evaluates nothing: the map's cheat timer
// reads its text every 100 ms and closes the box when the text is a code. Each opening starts empty and
// glides down into its centred place; typing works during the glide, and closing the box ends it.

#include "ControlRows.h"
#include "GameWindow.h"

#include <QString>
#include <QTimer>

namespace thornmere {

struct GameState;

class CheatFrm : public GameWindow {
    Q_OBJECT
  public:
    explicit CheatFrm(const GameState& state, QWidget* parent = nullptr);

    // The text typed so far (`FileNameTxt`).
    [[nodiscard]] QString Text() const;
    // Whether the box is still gliding into its place.
    [[nodiscard]] bool Sliding() const { return slide_.isActive(); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void Form_Activate();
    void SlideStep();

    WindowControls controls_;
    QTimer slide_;
    int slideDistance_ = 0;
    int targetTop_ = 0;
    bool activated_ = false;
};

} // namespace thornmere
