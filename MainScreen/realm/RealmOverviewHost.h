#pragma once
// What the realm overview's shortcuts open: the map's site handlers and field reports, the covert units
// dialog on one page, the army camp overview and the leader profile, all modal over the overview; and the
// map's bottom-bar field counters that the overview copies.

#include "dialogs/DialogType.h"
#include "realm/DiplomacyHost.h"
#include "rivals/Covert.h"
#include "turn/WorkSlots.h"

#include <array>
#include <string>

namespace thornmere {

class RealmOverviewHost : public DiplomacyHost {
  public:
    // The map's handler of the site (`WoodCutterImg1_Click` ...), only where the map has the site: its sound,
    // then its dialog under its rules.
    virtual void SiteClick(WorkSite site) = 0;
    // Any other dialog (the pasture and crop reports, the army camp overview, the leader profile).
    virtual void ShowDialog(DialogType dialog) = 0;
    // The covert units dialog with its page selector disabled, on a page: the assassin's without its OK
    // button; the scout's through the map's covert-units button handler.
    virtual void ShowCovertPage(CovertPage page) = 0;
    // The stage's `HideMarkers`, before the army camp overview opens.
    virtual void HideMarkers() = 0;
    // The map's field counters: empty fields, pastures, crop fields, as they read now.
    [[nodiscard]] virtual std::array<std::string, 3> FieldCounters() const = 0;

  protected:
    RealmOverviewHost() = default;
    RealmOverviewHost(const RealmOverviewHost&) = default;
    RealmOverviewHost& operator=(const RealmOverviewHost&) = default;
};

} // namespace thornmere
