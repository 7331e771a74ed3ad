#pragma once
// Where the two-icon special-units button leaves the covert units' mini-map icons (scout targets 1..3): an
// icon over its site at an eleventh of the site's place on the map, hidden while the player holds its
// monument; an icon hidden whatever the owners; or one left where the dialog's design put it.

#include "scenario/StageData.h"

#include <array>
#include <functional>
#include <span>

namespace thornmere {

struct GameState;

// A site image's place on the map surface, in pixels.
struct SitePlace {
    double left = 0;
    double top = 0;
};

struct ScoutIconPlacement {
    ScoutIconShown shown = ScoutIconShown::AsDesigned;
    int top = 0;  // OverSite: on the mini map
    int left = 0; // OverSite
    bool visible = false;
};

// The three icons as the stage's rows have them; an icon without a row stays as designed.
std::array<ScoutIconPlacement, 3> PlaceScoutIcons(std::span<const ScoutIcon> icons, const GameState& state,
                                                  const std::function<SitePlace(MapObject)>& siteAt);

} // namespace thornmere
