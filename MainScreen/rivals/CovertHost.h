#pragma once
// What the covert units dialog needs of the program's other windows beyond a realm dialog's host: the
// portraits of the picture packs, the map's picture for the scout's mini map, the map's status icons of the
// assassin and the scout, and the check-box click. The map implements it; a test records it.

#include "economy/RealmDialogHost.h"
#include "rivals/Covert.h"

#include <QImage>

#include <string_view>

namespace thornmere {

class CovertHost : public virtual RealmDialogHost {
  public:
    // The whole picture of the map's `MapSurface`; a null image when there is no map.
    [[nodiscard]] virtual QImage MapSurfacePicture() const = 0;
    // The map's `AssassinStatusImg` (Assassin) or `ScoutStatusImg` (Scout); other pages have no icon.
    virtual void SetCovertStatusIcon(CovertPage unit, bool visible) = 0;

  protected:
    CovertHost() = default;
    CovertHost(const CovertHost&) = default;
    CovertHost& operator=(const CovertHost&) = default;
};

} // namespace thornmere
