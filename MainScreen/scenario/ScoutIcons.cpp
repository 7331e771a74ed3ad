#include "scenario/ScoutIcons.h"

#include "core/GameState.h"

#include <cmath>

namespace thornmere {

namespace {

// The mini map draws the county at an eleventh of its size.
constexpr double kMiniMapScale = 11;

} // namespace

std::array<ScoutIconPlacement, 3> PlaceScoutIcons(std::span<const ScoutIcon> icons, const GameState& state,
                                                  const std::function<SitePlace(MapObject)>& siteAt) {
    std::array<ScoutIconPlacement, 3> placements{};
    for (std::size_t i = 0; i < placements.size() && i < icons.size(); ++i) {
        const ScoutIcon& icon = icons[i];
        ScoutIconPlacement& placement = placements[i];
        placement.shown = icon.shown;
        if (icon.shown != ScoutIconShown::OverSite) continue;
        const SitePlace site = siteAt(icon.site);
        placement.top = static_cast<int>(std::floor(site.top / kMiniMapScale));
        placement.left = static_cast<int>(std::floor(site.left / kMiniMapScale));
        // Only the player's own monument is no target; a rival's stays on offer.
        placement.visible =
            icon.monument >= state.MonumentOwner.size() || state.MonumentOwner[icon.monument] != 1;
    }
    return placements;
}

} // namespace thornmere
