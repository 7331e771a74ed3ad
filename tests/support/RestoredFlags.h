#pragma once
// The map's flag sites after a load: each site shows exactly its owner's flag (the player's, rival lord 1's
// or rival lord 2's), 35 pixels above the site at its left; an owner the game does not know (4) leaves the
// flag that stood there, here the player's.

#include "support/FakeScenarioView.h"

#include "core/GameState.h"
#include "scenario/Scenario.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace thornmere::test {

struct FlagSite {
    uint8_t element = 0;
    uint8_t monument = 0; // in `MonumentOwner`
    MapObject image;
};

inline void ExpectEachFlagSiteShowsItsOwnersFlag(Scenario& scenario, GameState& state, FakeScenarioView& view,
                                                 std::span<const FlagSite> sites) {
    const MapControl flags[] = {MapControl::FlagImg, MapControl::EFlagImg1, MapControl::EFlagImg2};
    for (const FlagSite& site : sites) {
        for (uint8_t owner = 0; owner <= 4; ++owner) {
            SCOPED_TRACE("element " + std::to_string(site.element) + " owner " + std::to_string(owner));
            // The player's flag stood there before the load.
            state.MonumentOwner.fill(0);
            state.MonumentOwner[site.monument] = 1;
            scenario.RestoreArmyPositions(state, view, 2);
            state.MonumentOwner[site.monument] = owner;
            scenario.RestoreArmyPositions(state, view, 2);
            for (uint8_t flagOwner = 1; flagOwner <= 3; ++flagOwner) {
                const MapObject flag = Map(flags[flagOwner - 1], site.element);
                const bool expected = owner == 4 ? flagOwner == 1 : owner == flagOwner;
                EXPECT_EQ(view.IsShown(flag), expected) << "flag of owner " << int{flagOwner};
                if (expected) {
                    const MapRect at = view.ObjectRect(site.image);
                    EXPECT_EQ(view.ObjectRect(flag).left, at.left);
                    EXPECT_EQ(view.ObjectRect(flag).top, at.top - 35);
                }
            }
        }
    }
}

} // namespace thornmere::test
