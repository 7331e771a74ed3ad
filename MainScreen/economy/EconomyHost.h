#pragma once
// What the realm's management dialogs need of the program's other windows: the map (EconomyMapView), the
// picture host's pictures, the timer window's channels, the castle screen that the fortification report opens
// and the tutorial's hooks. The stage program implements it over its windows; a test fakes it.

#include "economy/EconomyView.h"

#include <QImage>

#include <string_view>

namespace thornmere {

struct SoundChannels;
class TutorialHooks;

class EconomyHost : public EconomyMapView {
  public:
    // A picture of the picture host by its control name ("BoxNormalRes", "SlotRes2"); a null image when the
    // host has none (the dialog then shows a placeholder).
    [[nodiscard]] virtual QImage HostPicture(std::string_view name) const = 0;
    // The timer window's channels, or nothing when the program has none.
    virtual SoundChannels* Channels() = 0;
    [[nodiscard]] virtual TutorialHooks& Tutorial() = 0;
    // The castle screen (`ShowCastleInfo`): the fortification report's OK opens it over the report.
    virtual void ShowCastleInfo() = 0;

  protected:
    EconomyHost() = default;
    EconomyHost(const EconomyHost&) = default;
    EconomyHost& operator=(const EconomyHost&) = default;
};

} // namespace thornmere
