#pragma once
// A stage's marker clicks through the army walk, with a seeded generator, a fixed clock and an event dialog
// whose answers the test scripts: army camp 1 stands on a waypoint, is selected with a right press, and a
// marker is clicked. The state starts with no siege, no scout, the sites not yet the player's and rival lord
// 1 alive; a test sets what its stage starts with besides.

#include "support/ArmyWalkFakes.h"
#include "support/NoRivalLords.h"

#include "core/MessageLog.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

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

    // An enemy holding the road at `to` when the camp comes from `from`: the kind its attack question sets,
    // how to put it on the map or take it off, and the way the camp faces once it is gone.
    struct RoadBlock {
        uint8_t from, to, enemyKind;
        std::function<void(GameState&, bool)> place;
        uint8_t direction;
    };
    // Outlaw band `band` (from 0) holds the road or not; with `othersOn` the other bands stand on the map the
    // while, so the block is shown to be this band's alone.
    static std::function<void(GameState&, bool)> OutlawBand(std::size_t band, bool othersOn = false) {
        return [band, othersOn](GameState& s, bool on) {
            s.OutlawArmyOn.fill(Bool16::From(othersOn));
            s.OutlawArmyOn[band] = Bool16::From(on);
        };
    }
    static std::function<void(GameState&, bool)> Rebels(std::size_t village) {
        return [village](GameState& s, bool on) { s.RebelArmyOn[village] = Bool16::From(on); };
    }
    static void RuinsGuardians(GameState& s, bool on) { s.RuinsCleared = Bool16::From(!on); }
    static void CaveGuardians(GameState& s, bool on) { s.CaveCleared = Bool16::From(!on); }

    // What a stage checks besides at its road blocks: `before` readies the state for each click, `after`
    // checks what the click left, the block's enemy present or gone.
    struct RoadBlockChecks {
        std::function<void()> before;
        std::function<void(const RoadBlock&, bool present)> after;
    };
    // Each block asks the attack question while its enemy holds the road, the camp staying where it is and
    // the markers staying shown, also while a split waits (the split dialog does not open then); once the
    // enemy is gone the camp walks.
    void ExpectRoadBlocks(std::span<const RoadBlock> blocks, const RoadBlockChecks& also = {}) {
        for (const RoadBlock& r : blocks) {
            for (const bool present : {true, false}) {
                for (const uint8_t split : {uint8_t{0}, uint8_t{1}}) {
                    SCOPED_TRACE(std::to_string(r.from) + " -> " + std::to_string(r.to) +
                                 (present ? " present" : " gone") + " split " + std::to_string(split));
                    if (also.before) also.before();
                    state_.RuinsCleared = Bool16::True();
                    state_.CaveCleared = Bool16::True();
                    state_.OutlawArmyOn.fill(Bool16::False());
                    state_.RebelArmyOn.fill(Bool16::False());
                    r.place(state_, present);
                    state_.EnemyKind = 0;
                    state_.WalkDirection = 9;
                    state_.SplitMode = split;
                    view_.splitDialogs = 0;
                    view_.splitAnswer = 0;
                    view_.events.clear();
                    view_.armyTimer = false;
                    view_.answers = {EventAnswer::No};
                    Click(r.from, r.to);
                    ASSERT_EQ(view_.events.size(), present ? 1U : 0U);
                    if (present) {
                        EXPECT_EQ(view_.events[0].Code, 11);
                        EXPECT_EQ(view_.events[0].Text, CampaignText(117));
                        EXPECT_TRUE(view_.map.IsShown(Map(MapControl::WalkTo, r.to)))
                            << "the markers stay shown";
                    }
                    EXPECT_EQ(state_.EnemyKind, present ? r.enemyKind : 0);
                    EXPECT_EQ(view_.armyTimer, !present);
                    EXPECT_EQ(view_.splitDialogs, !present && split == 1 ? 1 : 0);
                    EXPECT_EQ(state_.ArmyWaypoint1, present ? r.from : r.to);
                    EXPECT_EQ(state_.WalkDirection, present ? 9 : r.direction);
                    if (also.after) also.after(r, present);
                }
            }
        }
    }
    // Rival lord 1's castle at `to`, reached from `from` by a camp with `engineers` facing `direction`.
    struct RivalCastle {
        int stage;
        uint8_t from, to, engineers, direction;
    };
    // While the rival's first army defends the castle the siege is offered in place of the walk (laid when
    // accepted, not while a siege runs); once that army is gone and no siege is laid, rival lord 1 is ended
    // and the objectives screen opens. The camp never walks and keeps its direction.
    void ExpectRivalCastleSiegeOrFall(const RivalCastle& castle) {
        struct Row {
            bool rivalArmy;
            uint8_t siegeTurns;
            EventAnswer answer;
            bool offered, laid, falls;
        };
        const Row rows[] = {
            {true, 200, EventAnswer::Ok, true, true, false},
            {true, 200, EventAnswer::No, true, false, false},
            {true, 4, EventAnswer::Ok, false, false, false},
            {false, 200, EventAnswer::Ok, false, false, true},
            {false, 3, EventAnswer::Ok, false, false, false},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE("stage " + std::to_string(castle.stage) + ": rival army " +
                         std::to_string(r.rivalArmy) + " siege " + std::to_string(r.siegeTurns));
            state_.Rival1.RivalAlive = Bool16::True();
            state_.Rival1.RivalArmyOn[0] = Bool16::From(r.rivalArmy);
            state_.PlayerSiegeTurns1 = r.siegeTurns;
            state_.ArmyUnits1.Enginer = castle.engineers;
            view_.events.clear();
            view_.map.calls.clear();
            view_.answers = {r.answer};
            view_.armyTimer = false;
            state_.WalkDirection = castle.direction;
            Click(castle.from, castle.to);
            EXPECT_EQ(view_.events.size(), r.offered ? 1U : 0U);
            if (r.offered) {
                EXPECT_EQ(view_.events[0].Code, 12);
            }
            EXPECT_FALSE(view_.armyTimer);
            EXPECT_EQ(state_.WalkDirection, castle.direction);
            EXPECT_EQ(state_.ArmyWaypoint1, r.laid ? castle.to : castle.from);
            EXPECT_EQ(state_.Rival1.RivalAlive.raw, r.falls ? 0 : -1);
            EXPECT_EQ(view_.map.Called("ShowObjectives"), r.falls);
        }
    }

    // Chest 1 at `to`, reached from `from`: draws of 99, 100, 149 and 150 after the reseed give events 16,
    // 17, 17 and 18 with entries 119, 120, 120 and 121; the dialog has no OK, the walk starts with the click
    // and the camp faces `direction`, the chest is taken and hidden, and a second visit only walks.
    void ExpectChestOpensOnceWithItsDrawnFind(uint8_t from, uint8_t to, uint8_t direction) {
        struct Row {
            int32_t draw;
            uint8_t code;
            int16_t text;
        };
        for (const Row& r : {Row{99, 16, 119}, Row{100, 17, 120}, Row{149, 17, 120}, Row{150, 18, 121}}) {
            SCOPED_TRACE("chest at " + std::to_string(to) + ", draw " + std::to_string(r.draw));
            state_.ChestState = {1, 0, 0};
            view_.map.SetObjectVisible(Map(MapControl::ChestImg, 1), true);
            state_.Random.Seed(SeedDrawingAfterReseed(200, 50, r.draw));
            view_.events.clear();
            view_.armyTimer = false;
            view_.answers = {EventAnswer::No};
            Click(from, to);
            ASSERT_EQ(view_.events.size(), 1U);
            EXPECT_EQ(view_.events[0].Code, r.code);
            EXPECT_EQ(view_.events[0].Text, CampaignText(r.text));
            EXPECT_EQ(view_.events[0].Hidden, EventButton::OkAniBtn);
            EXPECT_TRUE(view_.armyTimer) << "the walk starts with the click";
            EXPECT_EQ(int{state_.WalkDirection}, int{direction});
            EXPECT_EQ(state_.ChestState[0], 2);
            EXPECT_FALSE(view_.map.IsShown(Map(MapControl::ChestImg, 1)));
            view_.events.clear();
            Click(from, to);
            EXPECT_TRUE(view_.events.empty()) << "taken";
            EXPECT_EQ(state_.ArmyWaypoint1, to);
        }
    }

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
