#include "map/MapSitesDialogs.h"

#include "economy/BuildingFrm.h"
#include "economy/CropsFrm.h"
#include "economy/WorkSiteFrm.h"
#include "map/MapDialogs.h"

namespace thornmere {

bool ShowSiteDialog(MapDialogWindows& host, std::string_view window) {
    GameState* state = host.State();
    if (state == nullptr) return false;
    struct Site {
        std::string_view window;
        WorkSite site;
    };
    static constexpr Site kSites[] = {
        {"WoodFrm", WorkSite::Wood}, {"Stonefrm", WorkSite::Stone}, {"OreFrm", WorkSite::Ore}};
    for (const Site& s : kSites) {
        if (window != s.window) continue;
        WorkSiteFrm(*state, host, s.site).ShowModal();
        return true;
    }
    if (window == "CropsFrm" || window == "CattleFrm") {
        FieldReportFrm(*state, host, window == "CropsFrm" ? FieldReportKind::Crops : FieldReportKind::Cattle)
            .ShowModal();
        return true;
    }
    if (window == "ShowCastleBuildInfo") {
        BuildingFrm(*state, host).ShowCastleBuildInfo();
        return true;
    }
    return false;
}

} // namespace thornmere
