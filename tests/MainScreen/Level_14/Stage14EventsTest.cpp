// Stage 14's waypoint events through the marker click, with a seeded generator and scripted answers of the
// event dialog: the road blocks of the three bands on the main road, of village 1's rebels and of the ruins'
// guardians, and the walks once they are beaten; treasure chest 1 at 30 by its draw, once, in split mode too;
// no allies at 25; and the battles the confirmed attacks start.

#include "support/ArmyWalkFakes.h"
#include "support/MarkerClicks.h"

#include "Level_14/Stage14Data.h"
#include "Level_14/Stage14Scenario.h"
#include "battle/BattleModule.h"
#include "dialogs/EventEffects.h"

#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

class Stage14Events : public test::MarkerClicks<Stage14Scenario> {
  protected:
    Stage14Events() : MarkerClicks(Stage14Data(), 818.25) {
        state_.ArmySize1 = 694;
        state_.Rival1.RivalAlive = F;
        state_.OutpostState = {100, 0};
        state_.ChestState = {1, 0, 0};
        state_.WalkDirection = 9; // stands for the direction before the click
    }
};

// The bands at 7, 9 and 21, village 1's rebels at 33 and the ruins' guardians at 54 stop the walk with the
// attack question while they hold the road, the camp staying where it is, also while a split waits (the split
// dialog does not open then). Once they are beaten the camp walks, facing as the road block's handler says.
TEST_F(Stage14Events, TheRoadBlocksAskUntilBeatenThenWalk) {
    const RoadBlock rows[] = {
        {6, 7, 1, OutlawBand(0), 1},   {8, 7, 1, OutlawBand(0), 6},  {8, 9, 2, OutlawBand(1), 7},
        {38, 9, 2, OutlawBand(1), 4},  {10, 9, 2, OutlawBand(1), 2}, {20, 21, 3, OutlawBand(2), 5},
        {22, 21, 3, OutlawBand(2), 2}, {14, 33, 4, Rebels(0), 5},    {53, 54, 13, RuinsGuardians, 2},
    };
    ExpectRoadBlocks(rows);
}

// Stage 15's road blocks at 40, 51 and 53 are not this map's: with the bands on the map the camp walks there.
TEST_F(Stage14Events, Stage15sRoadBlocksDoNotStandHere) {
    state_.OutlawArmyOn = {T, T, T};
    state_.RuinsCleared = T;
    for (const auto& [from, to] : {std::pair{39, 40}, std::pair{50, 51}, std::pair{52, 53}}) {
        view_.events.clear();
        Click(static_cast<uint8_t>(from), static_cast<uint8_t>(to));
        EXPECT_TRUE(view_.events.empty()) << to;
        EXPECT_EQ(state_.ArmyWaypoint1, to);
    }
}

// Chest 1 at 30, reached from 29 facing 8: its four drawn finds, once each.
TEST_F(Stage14Events, TheChestOpensOnceWithItsDrawnFind) {
    ExpectChestOpensOnceWithItsDrawnFind(29, 30, 8);
}

// The chest opens on the click: a split left pending opens it without a walk, a cancelled split neither walks
// nor opens it.
TEST_F(Stage14Events, TheChestInSplitMode) {
    struct Row {
        uint8_t splitAnswer;
        bool opened;
    };
    for (const Row& r : {Row{1, true}, Row{2, false}}) {
        SCOPED_TRACE(int{r.splitAnswer});
        state_.ChestState = {1, 0, 0};
        state_.SplitMode = 1;
        view_.splitAnswer = r.splitAnswer;
        view_.events.clear();
        view_.armyTimer = false;
        view_.answers = {EventAnswer::No};
        Click(29, 30);
        EXPECT_EQ(view_.events.size(), r.opened ? 1U : 0U);
        EXPECT_EQ(state_.ChestState[0], r.opened ? 2 : 1);
        EXPECT_FALSE(view_.armyTimer);
        EXPECT_EQ(state_.ArmyWaypoint1, 29);
    }
}

// No allied army waits at 25 on this stage: a camp sent there gains nobody, whatever the flag says.
TEST_F(Stage14Events, NoAlliesJoinAt25) {
    state_.AlliesWaiting1 = T;
    state_.ArmyUnits1.LongBow = 35;
    Click(24, 25);
    EXPECT_EQ(state_.ArmyUnits1.LongBow, 35);
    EXPECT_EQ(state_.ArmyWaypoint1, 25);
}

// A confirmed attack on band 1, 2 or 3 is fought on fields 2, 3 and 4 with the short roster, the ruins'
// guardians on the ruins with the full one, their force loaded into the battle work slot; the battlefield's
// file lies in the stage's folder.
TEST_F(Stage14Events, TheConfirmedAttacksBattles) {
    struct Row {
        uint8_t enemyKind;
        uint8_t force;
        std::string_view battlefield;
        uint8_t rosterMode;
    };
    state_.NeutralUnits = Stage14Data().Start.Neutral;
    state_.NeutralUnits.Force[5].Archer = 777;
    state_.StageNumber = 14;
    state_.DisplaySettings.FullDetail = T;
    state_.Season = 1;
    state_.SelectedArmy = 1;
    for (const Row& r :
         {Row{1, 1, "field2", 1}, Row{2, 2, "field3", 1}, Row{3, 3, "field4", 1}, Row{13, 5, "ruins1", 0}}) {
        SCOPED_TRACE(int{r.enemyKind});
        view_.map.battles.clear();
        state_.EnemyKind = r.enemyKind;
        scenario_.LaunchConfirmedBattle(state_, view_.map, 1);
        ASSERT_EQ(view_.map.battles.size(), 1U);
        const BattleLaunch& launch = view_.map.battles[0];
        EXPECT_EQ(launch.Battlefield, r.battlefield);
        EXPECT_EQ(launch.BattleKind, 0);
        EXPECT_EQ(launch.PlayerArmy, 1);
        EXPECT_EQ(launch.EnemyKind, r.enemyKind);
        EXPECT_EQ(launch.RosterMode, r.rosterMode);
        EXPECT_EQ(state_.NeutralUnits.Force[0], state_.NeutralUnits.Force[r.force]);
        EXPECT_EQ(BattlefieldPath(state_, launch.Battlefield),
                  "\\level14\\" + std::string(r.battlefield) + ".cbf");
    }
}

} // namespace
} // namespace thornmere
