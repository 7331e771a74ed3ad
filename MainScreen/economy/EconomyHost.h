#pragma once
// What the realm's management dialogs need of the program's other windows: the map (EconomyMapView), the
// picture host's pictures, the timer window's channels, the castle screen that the fortification report opens
// and the tutorial's hooks. The stage program implements it over its windows; a test fakes it.

#include "core/DialogServices.h"
#include "economy/EconomyView.h"

namespace thornmere {

class EconomyHost : public EconomyMapView, public virtual DialogServices {
  public:
    // The castle screen (`ShowCastleInfo`): the fortification report's OK opens it over the report.
    virtual void ShowCastleInfo() = 0;

  protected:
    EconomyHost() = default;
    EconomyHost(const EconomyHost&) = default;
    EconomyHost& operator=(const EconomyHost&) = default;
};

} // namespace thornmere
