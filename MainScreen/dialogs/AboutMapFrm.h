#pragma once
// The map information box (F11 on the map): the stage's map name, the map's size, the scroll speed, the
// screen resolution, the colour depth and the difficulty. The values are read once, as the box opens.

#include "ControlRows.h"
#include "GameWindow.h"

#include <QSize>
#include <QString>

#include <cstdint>

namespace thornmere {

class DialogHost;
struct GameState;

class AboutMapFrm : public GameWindow {
    Q_OBJECT
  public:
    // mapSurface: the map surface's size in pixels; countyName: the levels-table entry of the map's name, 0
    // for a map without one (the tutorial's).
    AboutMapFrm(const GameState& state, DialogHost& host, QSize mapSurface, int16_t countyName,
                QWidget* parent = nullptr);

    // The screen size a Resolution stands for ("1280 x 1024"); empty outside 0..3.
    static QString ResolutionText(uint8_t resolution);

  private:
    void Form_Load(QSize mapSurface);
    void Form_Activate();

    const GameState& state_;
    DialogHost& host_;
    int16_t countyName_;
    WindowControls controls_;
};

} // namespace thornmere
