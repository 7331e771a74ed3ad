#pragma once
// The realm overview: the shortcut grid into the production sites, the farmland and the covert units, the
// army camps and leaders of the stage, the monuments held, and the trend lights and bars that compare the
// realm with the turn before. It changes no value of its own; it is made afresh at every opening, and the
// marks, lights and bars keep the state of that opening while the dialogs it opens come and go.
//
//     RealmFrm(state, host).ShowModal();   // the map's realm button or the R key

#include "ControlRows.h"
#include "GameWindow.h"

#include <QColor>

namespace thornmere {

class ImageControl;
class RealmOverviewHost;
class VarnLabel;
struct GameState;

class RealmFrm : public GameWindow {
    Q_OBJECT
  public:
    RealmFrm(GameState& state, RealmOverviewHost& host, QWidget* parent = nullptr);
    ~RealmFrm() override;

    // The image the animation window's fire or candle cells are shown in.
    [[nodiscard]] ImageControl* AnimationSprite() const;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void WireControls();
    void DrawLightsAndBars();
    void Highlight(QRect area);
    void ClearHighlight();
    void OkAniBtn_Click();
    [[nodiscard]] VarnLabel& Label(std::string_view name) const;
    [[nodiscard]] QWidget& Control(std::string_view name) const;

    GameState& state_;
    RealmOverviewHost& host_;
    WindowControls controls_;
    int16_t drawingOffset_ = 0;
    QColor fillColour_ = Qt::black; // green once the lights and bars are drawn
};

} // namespace thornmere
