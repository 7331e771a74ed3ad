#pragma once
// What the realm's management dialogs do to the county map: the castle site's picture, the map's scroll and
// flash and the garrison mark through the map port, and an army camp's walk. The map window implements it; a
// test records it.

#include "core/MapPort.h"

#include <cstdint>

namespace thornmere {

class EconomyMapView : public virtual MapPort {
  public:
    // Army camp 1..3, selected as the walking army, walks to the waypoint.
    virtual void WalkArmyCamp(uint8_t camp, uint8_t waypoint) = 0;

  protected:
    EconomyMapView() = default;
    EconomyMapView(const EconomyMapView&) = default;
    EconomyMapView& operator=(const EconomyMapView&) = default;
};

} // namespace thornmere
