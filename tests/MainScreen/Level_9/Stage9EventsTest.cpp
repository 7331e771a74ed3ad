// Stage 9's waypoint events through the marker click, with a seeded generator and scripted answers of the
// event dialog: the armies met on the way, the three monuments with the scout's recall, windmill 2, village
// 2's gift, rival lord 1's castle besieged or taken; and the ore mine shut while rival lord 1 lives.

#include "support/ArmyWalkFakes.h"
#include "support/MarkerClicks.h"

#include "Level_9/Stage9Data.h"
#include "Level_9/Stage9Scenario.h"
#include "map/MapSites.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

constexpr Bool16 F = Bool16::False();

class Stage9Events : public test::MarkerClicks<Stage9Scenario> {
  protected:
    Stage9Events() : MarkerClicks(Stage9Data(), 909.5) { state_.ArmySize1 = 1010; }
};

// The rebels of village 1 (9) and 2 (34) and outlaw bands 1 (24) and 2 (31) stop the walk with the attack
// question; village 2's gift waits while its rebels stand.
TEST_F(Stage9Events, ArmiesOnTheWayAskInsteadOfTheWalk) {
    struct Row {
        uint8_t from, to;
        bool outlaws;
        uint8_t index, enemyKind;
    };
    for (const Row& r : {Row{8, 9, false, 1, 4}, Row{23, 24, true, 1, 1}, Row{30, 31, true, 2, 2},
                         Row{33, 34, false, 2, 5}}) {
        for (const bool present : {true, false}) {
            SCOPED_TRACE(std::to_string(r.to) + (present ? " present" : " gone"));
            state_.OutlawArmyOn.fill(F);
            state_.RebelArmyOn.fill(F);
            (r.outlaws ? state_.OutlawArmyOn : state_.RebelArmyOn)[r.index - 1U] = Bool16::From(present);
            state_.EnemyKind = 0;
            state_.VillageState[1] = 100;
            state_.Gold = 0;
            view_.events.clear();
            view_.armyTimer = false;
            view_.answers = {EventAnswer::No};
            Click(r.from, r.to);
            EXPECT_EQ(view_.events.size(), present ? 1U : 0U);
            EXPECT_EQ(state_.EnemyKind, present ? r.enemyKind : 0);
            EXPECT_EQ(view_.armyTimer, !present);
            EXPECT_EQ(state_.ArmyWaypoint1, present ? r.from : r.to);
            if (r.to == 34) {
                EXPECT_EQ(state_.Gold, present ? 0 : 150);
            }
        }
    }
}

// Each monument's arrival claims it and ends a scout mission aimed at that monument only.
TEST_F(Stage9Events, MonumentClaimsRecallOnlyTheirOwnScout) {
    struct Row {
        uint8_t from, to, monument, element;
        MapObject site;
    };
    const Row rows[] = {
        {17, 18, 1, 1, StageObject("ADolmenImg1")},
        {28, 29, 7, 2, Map(MapControl::StatueImg1)},
        {41, 42, 3, 3, StageObject("ChapelImg1")},
    };
    for (const Row& r : rows) {
        for (uint8_t scoutTarget = 1; scoutTarget <= 3; ++scoutTarget) {
            SCOPED_TRACE(std::to_string(r.to) + " scout " + std::to_string(scoutTarget));
            BeforeClaim(r.monument, 2, r.element, scoutTarget);
            Click(r.from, r.to);
            const bool recalled = scoutTarget == r.element;
            EXPECT_EQ(state_.MonumentOwner[r.monument], 1);
            EXPECT_EQ(state_.ScoutState, recalled ? 200 : 3);
            EXPECT_EQ(state_.ScoutTarget, recalled ? 0 : scoutTarget);
            EXPECT_TRUE(view_.map.IsShown(Map(MapControl::FlagImg, r.element)));
            EXPECT_FALSE(view_.map.IsShown(Map(MapControl::EFlagImg1, r.element)));
            const MapRect at = view_.map.ObjectRect(r.site);
            EXPECT_EQ(view_.map.ObjectRect(Map(MapControl::FlagImg, r.element)).top, at.top - 35);
            EXPECT_EQ(view_.map.ObjectRect(Map(MapControl::FlagImg, r.element)).left, at.left);
        }
    }
}

// Windmill 2 becomes the player's on every visit, whatever it held; village 2 gives its gift on the first
// arrival only, the top bar showing the new stocks at once.
TEST_F(Stage9Events, Windmill2AndVillage2Join) {
    for (const uint8_t before : {uint8_t{100}, uint8_t{3}, uint8_t{200}}) {
        state_.WindmillState[1] = before;
        view_.map.calls.clear();
        Click(32, 33);
        EXPECT_EQ(state_.WindmillState[1], 200) << int{before};
        EXPECT_TRUE(Flashed(Map(MapControl::WindmillImg, 2)));
    }
    state_.Gold = 1000, state_.Wood = 0, state_.Stone = 0, state_.Ore = 0;
    state_.VillageState[1] = 100;
    view_.stocksShown = 0;
    Click(33, 34);
    EXPECT_EQ(state_.Gold, 1150);
    EXPECT_EQ(state_.Wood, 230);
    EXPECT_EQ(state_.Stone, 100);
    EXPECT_EQ(state_.Ore, 300);
    EXPECT_EQ(state_.VillageState[1], 200);
    EXPECT_EQ(view_.stocksShown, 1);
    Click(35, 34);
    EXPECT_EQ(state_.Gold, 1150) << "given once";
    EXPECT_EQ(state_.ArmyWaypoint1, 34);
}

// Rival lord 1's castle: while his first army stands the siege is offered in place of the walk; once that
// army is gone and no siege is laid, rival lord 1 is ended and the objectives screen opens.
TEST_F(Stage9Events, RivalCastleIsBesiegedOrTaken) {
    ExpectRivalCastleSiegeOrFall({.stage = 9, .from = 50, .to = 51, .engineers = 5, .direction = 4});
}

// The ore mine does nothing, not even its sound, while rival lord 1 lives, the debug mode's lifted
// restrictions included; once he is gone it opens.
TEST(Stage9OreMine, ShutWhileRivalLord1Lives) {
    for (const bool alive : {true, false}) {
        for (const bool restrictions : {true, false}) {
            GameState state;
            state.Rival1.RivalAlive = Bool16::From(alive);
            state.RestrictionsOn = Bool16::From(restrictions);
            EXPECT_EQ(OreMineFreeOfRival1(state, Stage9Data().OreMineShutWhileRival1Lives), !alive);
            EXPECT_TRUE(OreMineOpen(state, Stage9Data().OreMineShutWhileRival2Lives));
        }
    }
}

} // namespace
} // namespace thornmere
