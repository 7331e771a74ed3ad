#pragma once
// What the realm's management dialogs do to the county map: the castle site's picture, the map's scroll and
// flash, the garrison mark and an army camp's walk. The map window implements it; a test records it.

#include "core/MapObject.h"

#include <cstdint>

namespace thornmere {

class EconomyMapView {
  public:
    virtual ~EconomyMapView() = default;
    // `WarBuilding` shows the picture: centred on (x, y) by the picture's size when `centred`, else with its
    // top-left corner at (x, y); made visible when `show`, otherwise its visibility is left as it is.
    virtual void PlaceCastleSite(MapPicture picture, int16_t x, int16_t y, bool centred, bool show) = 0;
    // `MapSurface` moves to the given left and top.
    virtual void ScrollMapTo(MapPoint leftTop) = 0;
    // The castle site flashes once (`FlashTarget` := `WarBuilding`, the one-shot flash timer on).
    virtual void FlashCastleSite() = 0;
    // The castle's garrison mark `GarisonImg` is hidden.
    virtual void HideGarrisonMark() = 0;
    // Army camp 1..3, selected as the walking army, walks to the waypoint.
    virtual void WalkArmyCamp(uint8_t camp, uint8_t waypoint) = 0;

  protected:
    EconomyMapView() = default;
    EconomyMapView(const EconomyMapView&) = default;
    EconomyMapView& operator=(const EconomyMapView&) = default;
};

} // namespace thornmere
