// Stage 11's waypoint events through the marker click, with a seeded generator and scripted answers of the
// event dialog: the road blocks of village 2's rebels at 20 (then its gift, once) and village 1's at 27, and
// none at 14 where outlaw band 1 stands; windmill 2 taken at 11; the allies who join at 22 once; the siege of
// rival lord 1's castle at 21.

#include "support/ArmyWalkFakes.h"
#include "support/FakeScenarioView.h"
#include "support/MarkerClicks.h"

#include "Level_11/Stage11Data.h"
#include "Level_11/Stage11Scenario.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

class Stage11Events : public test::MarkerClicks<Stage11Scenario> {
  protected:
    Stage11Events() : MarkerClicks(Stage11Data(), 511.5) {
        state_.ArmySize1 = 1311;
        state_.Rival1.RivalAlive = T;
        state_.Rival1.RivalArmyOn[0] = T;
        state_.BuiltFlags[5] = T; // the keep
        state_.VillageState = {200, 100, 100};
    }
};

// Village 2's rebels at 20 (kind 5) and village 1's at 27 (kind 4) stop the walk with the attack question
// while on the map; once gone the camp walks, and village 2 pays its gift at 20 and village 1 flashes at 27.
TEST_F(Stage11Events, TheRoadBlocksAt20And27) {
    const RoadBlock rows[] = {{19, 20, 5, Rebels(1), 6}, {26, 27, 4, Rebels(0), 3}};
    ExpectRoadBlocks(rows, {.before =
                                [this] {
                                    state_.Gold = 1000;
                                    state_.VillageState[1] = 100;
                                    state_.PendingEvent = 0;
                                    view_.map.calls.clear();
                                },
                            .after =
                                [this](const RoadBlock& r, bool present) {
                                    const uint8_t village = r.to == 20 ? 2 : 1;
                                    EXPECT_EQ(Flashed(Map(MapControl::VillageImg, village)), !present);
                                    EXPECT_EQ(state_.Gold, r.to == 20 && !present ? 1150 : 1000);
                                }});
}

// Outlaw band 1 stands on the map by 14 from the set-up on, yet the camp walks past it: no question, no
// battle.
TEST_F(Stage11Events, OutlawBand1BlocksNoRoad) {
    state_.OutlawArmyOn.fill(F);
    state_.OutlawArmyOn[0] = T;
    view_.answers = {EventAnswer::Ok};
    Click(13, 14);
    EXPECT_TRUE(view_.events.empty());
    EXPECT_EQ(state_.EnemyKind, 0);
    EXPECT_EQ(state_.PendingEvent, 0);
    EXPECT_EQ(state_.ArmyWaypoint1, 14);
}

// Village 2 gives 150 gold, 230 wood, 100 stone and 300 ore to the first camp and joins the player; a second
// arrival adds nothing.
TEST_F(Stage11Events, Village2sGiftIsPaidOnce) {
    state_.RebelArmyOn.fill(F);
    state_.Gold = 10, state_.Wood = 20, state_.Stone = 30, state_.Ore = 40;
    Click(19, 20);
    EXPECT_EQ(state_.VillageState[1], 200);
    EXPECT_EQ((std::array<int32_t, 4>{state_.Gold, state_.Wood, state_.Stone, state_.Ore}),
              (std::array<int32_t, 4>{160, 250, 130, 340}));
    EXPECT_EQ(view_.stocksShown, 1);
    Click(19, 20);
    EXPECT_EQ(state_.Gold, 160);
    EXPECT_EQ(view_.stocksShown, 1);
}

// Windmill 2 becomes the player's at 11 and flashes; windmill 1 flashes at 3 and stays as it was.
TEST_F(Stage11Events, TheWindmillsAt3And11) {
    state_.WindmillState = {100, 100, 100};
    Click(10, 11);
    EXPECT_EQ(state_.WindmillState, (std::array<uint8_t, 3>{100, 200, 100}));
    EXPECT_TRUE(Flashed(Map(MapControl::WindmillImg, 2)));
    view_.map.calls.clear();
    Click(2, 3);
    EXPECT_EQ(state_.WindmillState, (std::array<uint8_t, 3>{100, 200, 100}));
    EXPECT_TRUE(Flashed(Map(MapControl::WindmillImg, 1)));
}

// The allied army waiting at 22 adds 100 to 399 each of archers, horsemen, heavy horsemen and templars to
// the first camp and leaves the map; a second camp gains nobody.
TEST_F(Stage11Events, TheAlliesJoinAt22Once) {
    state_.AlliesWaiting1 = T;
    view_.map.SetObjectVisible(Map(MapControl::AlliesArmyImg, 1), true);
    const ArmyUnits before = state_.ArmyUnits1;
    Click(6, 22);
    const ArmyUnits& after = state_.ArmyUnits1;
    for (const auto& [was, is] :
         {std::pair{before.Archer, after.Archer}, std::pair{before.Cavalry, after.Cavalry},
          std::pair{before.HCavalry, after.HCavalry}, std::pair{before.Templar, after.Templar}}) {
        EXPECT_GE(is - was, 100);
        EXPECT_LE(is - was, 399);
    }
    EXPECT_EQ(after.SwordMan, before.SwordMan);
    EXPECT_EQ(state_.AlliesWaiting1, F);
    EXPECT_FALSE(view_.map.IsShown(Map(MapControl::AlliesArmyImg, 1)));
    const ArmyUnits joined = after;
    Click(6, 22);
    EXPECT_EQ(state_.ArmyUnits1, joined);
}

// 21 offers the siege of rival lord 1's castle in place of the walk: 25 engineers lay a siege of 3 turns
// and the camp stands on 21 at once; declined, the camp stays where it was; during a siege nothing happens.
TEST_F(Stage11Events, TheSiegeOfTheRivalsCastleAt21) {
    struct Row {
        uint8_t siegeTurns;
        EventAnswer answer;
        bool offered;
        uint8_t turnsAfter;
        uint8_t waypointAfter;
    };
    const Row rows[] = {
        {200, EventAnswer::Ok, true, 3, 21},
        {200, EventAnswer::No, true, 200, 20},
        {2, EventAnswer::Ok, false, 2, 20},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.siegeTurns) + (r.answer == EventAnswer::Ok ? " ok" : " no"));
        state_.PlayerSiegeTurns1 = r.siegeTurns;
        state_.ArmyUnits1.Enginer = 25;
        view_.events.clear();
        view_.answers = {r.answer};
        view_.armyTimer = false;
        Click(20, 21);
        ASSERT_EQ(view_.events.size(), r.offered ? 1U : 0U);
        if (r.offered) {
            EXPECT_EQ(view_.events[0].Code, 12);
            EXPECT_EQ(view_.events[0].Text, CampaignText(117));
        }
        EXPECT_EQ(state_.PlayerSiegeTurns1, r.turnsAfter);
        EXPECT_EQ(state_.ArmyWaypoint1, r.waypointAfter);
        EXPECT_FALSE(view_.armyTimer) << "no walk";
    }
}

} // namespace
} // namespace thornmere
