#pragma once
// The rival lords' and covert units' dialogs over the map: the covert units dialog `GuardFrm`, the leader
// profile `LeaderFrm`, the tournament offer `TournamentFrm` and the developer windows `Tools1` and `Tools2`.
//
// By type (MapDialogWindows::ShowDialog):
//   GuardFrm             the special-units button: the mini map's markers placed, no page chosen; after a
//   page
//                        call below, the dialog of that call is shown as it is
//   GuardAssassinPage, GuardScoutPage, GuardGuardPage
//                        the dialog made and switched to the page, to be shown by GuardFrm
//   LeaderFrm            the profile `LeaderSelector` names
//   TournamentFrm        the end of turn's offer
//   RivalTools           both developer windows, modeless, owned by the map

#include "dialogs/DialogType.h"
#include "rivals/Covert.h"
#include "scenario/StageData.h"

#include <QPointer>

#include <memory>
#include <span>

namespace thornmere {

class CovertMapHost;
class GuardFrm;
class MapDialogWindows;
class Tools1;
class Tools2;

// What the family keeps: its host on the map, a covert units dialog that a page call has made and the next
// GuardFrm shows, and the developer windows once opened. The map's dialog windows own it once attached.
class CovertDialogs {
  public:
    explicit CovertDialogs(MapDialogWindows& windows);
    ~CovertDialogs();
    CovertDialogs(const CovertDialogs&) = delete;
    CovertDialogs& operator=(const CovertDialogs&) = delete;

    void Show(DialogType dialog);
    // The realm overview's covert unit pictures: the dialog locked on the page (for the assassin with OK
    // hidden until the page finds no assassin away; the scout's page with the markers placed as the
    // special-units button places them).
    void ShowLockedPage(CovertPage page);
    // The end-turn button's refresh of the developer windows, shown or not; nothing before they were made.
    void RefreshTools();

  private:
    GuardFrm& Pending();
    void PlaceMarkers(GuardFrm& dialog);
    void PlaceStageMarkers(GuardFrm& dialog, std::span<const ScoutIcon> icons);
    void ShowGuardFrm();
    void ShowRivalTools();

    MapDialogWindows& windows_;
    std::unique_ptr<CovertMapHost> host_;
    std::unique_ptr<GuardFrm> pending_;
    QPointer<Tools1> tools1_;
    QPointer<Tools2> tools2_;
};

} // namespace thornmere
