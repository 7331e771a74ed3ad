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
#include <string>

namespace thornmere::test {

// A stage's row for the walks along every link: its number for the failure messages, the longest walk in
// timer ticks, a waypoint whose links offer the siege instead of a walk, and whether each walk's direction
// must be the markers' geometry.
struct EveryLinkWalk {
    int stage = 0;
    int ticks = 0;
    uint8_t siegeAt = 0;
    bool directions = false;
};

template <class StageScenario> class StageWalks : public ::testing::Test {
  protected:
    explicit StageWalks(const StageData& data)
        : data_(data), scenario_(rivals_), view_(state_, data), walk_(state_, scenario_, tutorial_, view_) {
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

    // Every link of the stage's table, both ways, from a camp standing on its marker: the walk ends within
    // the row's ticks and within 16 pixels of the marker. The number of walks made.
    int ExpectEveryLinkWalks(const EveryLinkWalk& row) {
        int walks = 0;
        for (const WaypointRow& from : data_.Waypoints) {
            for (const uint8_t to : scenario_.Graph().Linked(from.waypoint)) {
                if (row.siegeAt != 0 && to == row.siegeAt) continue;
                SCOPED_TRACE("stage " + std::to_string(row.stage) + ": " + std::to_string(from.waypoint) +
                             " -> " + std::to_string(to));
                Stand(from.waypoint);
                EXPECT_LE(WalkTo(to), row.ticks);
                if (row.directions) {
                    EXPECT_EQ(state_.WalkDirection,
                              DirectionBetween(from.marker, scenario_.Graph().Find(to)->marker));
                }
                EXPECT_LE(Miss(to), 16);
                ++walks;
            }
        }
        return walks;
    }

    const StageData& data_;
    GameState state_;
    NoRivalLords rivals_;
    StageTutorialHooks tutorial_;
    StageScenario scenario_; // made from the rival lords alone
    RecordingWalkView view_;
    ArmyWalk walk_;
};

} // namespace thornmere::test
