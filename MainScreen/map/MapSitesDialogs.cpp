/*
 * Builds a temporary form for the requested dialog and runs it modally with its result dropped, or
 * hands over to BuildingFrm; the host must already have a game state.
 */
#include "map/MapSitesDialogs.h"

#include "economy/BuildingFrm.h"
#include "economy/CropsFrm.h"
#include "economy/WorkSiteFrm.h"
#include "map/MapDialogs.h"

namespace thornmere {

void ShowSiteDialog(MapDialogWindows& host, DialogType dialog) {
    GameState& state = *host.State();
    switch (dialog) {
    case DialogType::WoodFrm:
        return static_cast<void>(WorkSiteFrm(state, host, WorkSite::Wood).ShowModal());
    case DialogType::Stonefrm:
        return static_cast<void>(WorkSiteFrm(state, host, WorkSite::Stone).ShowModal());
    case DialogType::OreFrm:
        return static_cast<void>(WorkSiteFrm(state, host, WorkSite::Ore).ShowModal());
    case DialogType::CropsFrm:
        return static_cast<void>(FieldReportFrm(state, host, FieldReportKind::Crops).ShowModal());
    case DialogType::CattleFrm:
        return static_cast<void>(FieldReportFrm(state, host, FieldReportKind::Cattle).ShowModal());
    // CastleBuildInfo lands here, and so does any other DialogType without a case above.
    default:
        return BuildingFrm(state, host).ShowCastleBuildInfo();
    }
}

} // namespace thornmere
