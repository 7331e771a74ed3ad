#pragma once
// A stage's walks through the army walk: army camp 1 stands on a waypoint's marker, is selected with a right
// press, a marker is clicked and the walk's timer is stepped until it stops; then where the camp stopped
// against where it stands on the marker. The stage's events are the test scenario's to give or leave out.

#include "support/ArmyWalkFakes.h"
#include "support/NoRivalLords.h"

#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace thornmere::test {

template <class StageScenario> class StageWalks : public ::testing::Test {
  protected:
    explicit StageWalks(const StageData& data)
        : scenario_(rivals_), view_(state_, data), walk_(state_, scenario_, tutorial_, view_) {
        state_.ArmyExists1 = Bool16::True();
        state_.Rival1SiegeCountdown = 200;
        state_.Rival2SiegeCountdown = 200;
    }
    void Stand(uint8_t waypoint) {
        Camp(state_, 1).Marker = MapMarker::Waypoint(waypoint);
        Camp(state_, 1).Waypoint = waypoint;
        StandOnMarker(view_.map, 1, Camp(state_, 1).Marker);
    }
    MapPoint CampAt() {
        const MapRect r = view_.map.ObjectRect(Map(MapControl::ArmyCampImg, 1));
        return {r.left, r.top};
    }
    MapPoint StandingOn(uint8_t waypoint) {
        return StandingPlace(view_.map.ObjectRect(Map(MapControl::WalkTo, waypoint)));
    }
    // Selects camp 1 and clicks the marker; the ticks until the walk ends (more than 400: never).
    int WalkTo(uint8_t waypoint) {
        state_.MovesLeft1 = 3;
        walk_.ArmyCampImg_MouseDown(1, 2);
        walk_.WalkTo_Click(waypoint);
        int ticks = 0;
        while (view_.armyTimer && ticks <= 400) {
            walk_.ArmyTimer_Timer();
            ++ticks;
        }
        return ticks;
    }
    // How far the camp stopped from where it stands on the marker, the larger of the two axes.
    int Miss(uint8_t waypoint) {
        const MapPoint at = CampAt();
        const MapPoint place = StandingOn(waypoint);
        return std::max(std::abs(at.x - place.x), std::abs(at.y - place.y));
    }

    GameState state_;
    NoRivalLords rivals_;
    StageTutorialHooks tutorial_;
    StageScenario scenario_; // made from the rival lords alone
    RecordingWalkView view_;
    ArmyWalk walk_;
};

} // namespace thornmere::test
