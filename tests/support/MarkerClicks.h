#pragma once
// A stage's marker clicks through the army walk, with a seeded generator, a fixed clock and an event dialog
// whose answers the test scripts: army camp 1 stands on a waypoint, is selected with a right press, and a
// marker is clicked. The state starts with no siege, no scout, the sites not yet the player's and rival lord
// 1 alive; a test sets what its stage starts with besides.

#include "support/ArmyWalkFakes.h"
#include "support/NoRivalLords.h"

#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace thornmere::test {

template <class StageScenario> class MarkerClicks : public ::testing::Test {
  protected:
    MarkerClicks(const StageData& data, double clock)
        : scenario_(ScenarioWithoutRivals<StageScenario>(data, rivals_)), view_(state_, data),
          walk_(state_, scenario_, tutorial_, view_) {
        GameState& s = state_;
        s.ArmyExists1 = Bool16::True();
        s.MovesLeft1 = 3;
        s.Rival1SiegeCountdown = 200;
        s.Rival2SiegeCountdown = 200;
        s.PlayerSiegeTurns1 = 200;
        s.ScoutState = 200;
        s.VillageState = {200, 100, 100};
        s.WindmillState = {200, 100, 100};
        s.OutpostState = {100, 100};
        s.Rival1.RivalAlive = Bool16::True();
        s.GameOptions.ShowSelectors = Bool16::True();
        s.Random.SetClock([clock] { return clock; });
        s.Random.Seed(77);
    }

    void Click(uint8_t from, uint8_t to) {
        Camp(state_, 1).Marker = MapMarker::Waypoint(from);
        Camp(state_, 1).Waypoint = from;
        StandOnMarker(view_.map, 1, Camp(state_, 1).Marker);
        walk_.ArmyCampImg_MouseDown(1, 2);
        walk_.WalkTo_Click(to);
    }
    // A monument before an army is sent there: its owner, a scout out to `scoutTarget` with its icon shown,
    // and rival lord 1's flag (not the player's) on the monument's flag element.
    void BeforeClaim(uint8_t monument, uint8_t owner, uint8_t element, uint8_t scoutTarget) {
        view_.map.calls.clear();
        state_.MonumentOwner.fill(0);
        state_.MonumentOwner[monument] = owner;
        state_.ScoutTarget = scoutTarget;
        state_.ScoutState = 3;
        view_.map.SetObjectVisible(Map(MapControl::ScoutStatusImg), true);
        view_.map.RemoveElement(Map(MapControl::FlagImg, element));
        view_.map.CreateElement(Map(MapControl::EFlagImg1, element));
        view_.map.SetObjectVisible(Map(MapControl::EFlagImg1, element), true);
    }
    bool Flashed(MapObject object) { return view_.map.Called("Flash " + MapObjectName(object)); }
    // The seed from which the first draw after a reseed from the clock is `draw` (the chest's, for one).
    uint32_t SeedDrawingAfterReseed(double span, double base, int32_t draw) const {
        for (uint32_t seed = 0; seed < 1'000'000U; ++seed) {
            VbRandom probe = state_.Random;
            probe.Seed(seed);
            probe.Randomize();
            if (probe.Draw(span, base) == draw) return seed;
        }
        ADD_FAILURE() << "no seed draws " << draw;
        return 0;
    }

    GameState state_;
    NoRivalLords rivals_;
    StageTutorialHooks tutorial_;
    StageScenario scenario_;
    RecordingWalkView view_;
    ArmyWalk walk_;
};

} // namespace thornmere::test
