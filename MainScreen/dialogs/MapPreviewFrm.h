#pragma once
// The whole-map preview: the stage's map picture stretched over the screen of the current resolution, black
// around it, closed by a click anywhere. Only the map picture shows, none of the objects on it.

#include "GameWindow.h"

#include <QImage>
#include <QSize>

#include <cstdint>

namespace thornmere {

class MapPreviewFrm : public GameWindow {
    Q_OBJECT
  public:
    // map: the map surface's picture; mapSurface: the surface's size in pixels (the part of the picture
    // shown).
    MapPreviewFrm(uint8_t resolution, const QImage& map, QSize mapSurface, QWidget* parent = nullptr);

    // The screen a Resolution stands for; an empty size outside 0..3 (nothing is painted then).
    static QSize ScreenSize(uint8_t resolution);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Paint();

    uint8_t resolution_;
    QImage map_;
};

} // namespace thornmere
