// Stage 16's waypoint events through the marker click, with a seeded generator and scripted answers of the
// event dialog: the bands at 7, 18 and 27 and village 1's rebels at 4 (also in split mode), the village and
// windmill 1 flashed, treasure chest 1 at 26 by its draw, once, the tavern, the chapel and the hut claimed
// with the scout's recall of a mission to the monument reached; the scout's journeys to the three monuments
// and the battles the confirmed attacks start.

#include "support/ArmyWalkFakes.h"
#include "support/MarkerClicks.h"
#include "support/ScoutRolls.h"

#include "Level_16/Stage16Data.h"
#include "Level_16/Stage16Scenario.h"
#include "battle/BattleModule.h"
#include "core/Monument.h"
#include "dialogs/EventEffects.h"
#include "stages/StageBattles.h"

#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

class Stage16Events : public test::MarkerClicks<Stage16Scenario> {
  protected:
    Stage16Events() : MarkerClicks(Stage16Data(), 818.25) {
        state_.ArmySize1 = 1070;
        state_.Rival1.RivalAlive = F;
        state_.OutpostState = {0, 0};
        state_.ChestState = {1, 0, 0};
        state_.WalkDirection = 9; // stands for the direction before the click
    }
};

// The bands at 7, 18 and 27 and village 1's rebels at 4 stop the walk with the attack question while they
// are on the map, the camp staying where it is, also while a split waits (the split dialog does not open
// then). Once they are gone the camp walks, facing as the handler says.
TEST_F(Stage16Events, TheBandsAndTheRebelsAskUntilBeatenThenWalk) {
    const RoadBlock rows[] = {
        {6, 7, 1, OutlawBand(0), 7},   {8, 7, 1, OutlawBand(0), 2},   {17, 18, 2, OutlawBand(1), 6},
        {19, 18, 2, OutlawBand(1), 1}, {19, 27, 3, OutlawBand(2), 6}, {28, 27, 3, OutlawBand(2), 1},
        {3, 4, 4, Rebels(0), 1},       {5, 4, 4, Rebels(0), 6},
    };
    ExpectRoadBlocks(rows);
}

// Village 1 (4, once its rebels are gone) and windmill 1 (6) flash when an army is sent there with the
// selectors option on, also while a split waits; without the option, or with the split cancelled, nothing
// flashes.
TEST_F(Stage16Events, TheVillageAndWindmill1Flash) {
    struct Row {
        uint8_t from, to;
        MapObject site;
    };
    struct Case {
        uint8_t splitMode, splitAnswer;
        bool selectors, flashed, walked;
    };
    const Case cases[] = {
        {0, 0, true, true, true},
        {0, 0, false, false, true},
        {1, 1, true, true, false},
        {1, 2, true, false, false},
    };
    for (const Row& r :
         {Row{3, 4, Map(MapControl::VillageImg, 1)}, Row{5, 6, Map(MapControl::WindmillImg, 1)}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << int{r.to} << " split " << int{c.splitMode} << "/"
                                            << int{c.splitAnswer} << " selectors " << c.selectors);
            view_.map.calls.clear();
            state_.GameOptions.ShowSelectors = Bool16::From(c.selectors);
            state_.SplitMode = c.splitMode;
            view_.splitAnswer = c.splitAnswer;
            view_.armyTimer = false;
            Click(r.from, r.to);
            EXPECT_EQ(Flashed(r.site), c.flashed);
            EXPECT_EQ(view_.armyTimer, c.walked);
            EXPECT_EQ(state_.ArmyWaypoint1, c.walked ? r.to : r.from);
            state_.SplitMode = 0;
        }
    }
}

// Chest 1 at 26, reached from 25 facing 2: its four drawn finds, once each.
TEST_F(Stage16Events, TheChestOpensOnceWithItsDrawnFind) {
    ExpectChestOpensOnceWithItsDrawnFind(25, 26, 2);
    // A cancelled split neither walks nor opens the chest, and clears the split mode.
    state_.ChestState = {1, 0, 0};
    state_.SplitMode = 1;
    view_.splitAnswer = 2;
    view_.events.clear();
    view_.armyTimer = false;
    Click(25, 26);
    EXPECT_TRUE(view_.events.empty());
    EXPECT_EQ(state_.ChestState[0], 1);
    EXPECT_FALSE(view_.armyTimer);
    EXPECT_EQ(state_.ArmyWaypoint1, 25);
    EXPECT_EQ(state_.SplitMode, 0);
}

// The tavern (35), the chapel (28) and the hut (32) become the player's from any other owner, with the
// player's flag k in place of a rival's and a flash; an owned one keeps its flag and does not flash. Each
// calls off a scout bound for itself (target k) and leaves a mission to another monument running: reaching
// the hut does not cancel a tavern mission.
TEST_F(Stage16Events, CapturesTakeTheMonumentAndRecallItsOwnScout) {
    struct Site {
        uint8_t from, to;
        uint8_t monument, element;
        MapObject image;
    };
    const Site sites[] = {
        {34, 35, monument::Tavern, 1, StageObject("TavernImg1")},
        {27, 28, monument::Chapel, 2, StageObject("ChapelImg1")},
        {31, 32, monument::Hut, 3, StageObject("HutImg1")},
    };
    for (const Site& site : sites) {
        for (const uint8_t owner : {0, 1, 2, 3}) {
            for (const uint8_t scout : {0, 1, 2, 3}) {
                SCOPED_TRACE(testing::Message()
                             << int{site.to} << " owner " << int{owner} << " scout " << int{scout});
                BeforeClaim(site.monument, owner, site.element, scout);
                if (owner == 3) {
                    view_.map.RemoveElement(Map(MapControl::EFlagImg1, site.element));
                    view_.map.CreateElement(Map(MapControl::EFlagImg2, site.element));
                    view_.map.SetObjectVisible(Map(MapControl::EFlagImg2, site.element), true);
                }
                Click(site.from, site.to);
                const bool recalled = scout == site.element;
                EXPECT_EQ(state_.ScoutState, recalled ? 200 : 3);
                EXPECT_EQ(state_.ScoutTarget, recalled ? 0 : scout);
                EXPECT_EQ(view_.map.IsShown(Map(MapControl::ScoutStatusImg)), !recalled);
                EXPECT_EQ(state_.MonumentOwner[site.monument], 1);
                const bool claimed = owner != 1;
                EXPECT_EQ(Flashed(site.image), claimed);
                // An owned monument's flag is not loaded again (the test took it away before the click).
                EXPECT_EQ(view_.map.IsShown(Map(MapControl::FlagImg, site.element)), claimed);
                if (claimed) {
                    const MapRect at = view_.map.ObjectRect(site.image);
                    EXPECT_EQ(view_.map.ObjectRect(Map(MapControl::FlagImg, site.element)).left, at.left);
                    EXPECT_EQ(view_.map.ObjectRect(Map(MapControl::FlagImg, site.element)).top, at.top - 35);
                    EXPECT_FALSE(view_.map.IsShown(Map(MapControl::EFlagImg1, site.element)));
                    EXPECT_FALSE(view_.map.IsShown(Map(MapControl::EFlagImg2, site.element)));
                }
                EXPECT_EQ(state_.ArmyWaypoint1, site.to);
                view_.map.RemoveElement(Map(MapControl::EFlagImg2, site.element));
            }
        }
    }
}

// ---- The scout

// Sent with its countdown (1 to the tavern, 2 to the chapel, 4 to the hut), the scout arrives at the 2nd, 3rd
// and 5th end of turn; seven rolls in ten win the monument with the player's flag over it.
TEST(Stage16Scout, EachMonumentIsReachedAtItsTurnAndWonFrom130) {
    struct Row {
        uint8_t target, countdown;
        int endsOfTurn;
        uint8_t monument;
        MapObject image;
    };
    const Row rows[] = {
        {1, 1, 2, monument::Tavern, StageObject("TavernImg1")},
        {2, 2, 3, monument::Chapel, StageObject("ChapelImg1")},
        {3, 4, 5, monument::Hut, StageObject("HutImg1")},
    };
    for (const Row& r : rows) {
        for (const int32_t roll : {129, 130}) {
            SCOPED_TRACE(testing::Message() << "target " << int{r.target} << " roll " << roll);
            test::NoRivalLords rivals;
            Stage16Scenario scenario(Stage16Data(), rivals);
            test::FakeScenarioView view(Stage16Data());
            test::QuietLog log;
            GameState state;
            state.Random.SetClock([] { return test::kScoutClock; });
            state.Random.Seed(test::SeedRolling(roll));
            state.ScoutState = r.countdown;
            state.ScoutTarget = r.target;
            int ends = 0;
            while (state.ScoutState != 200 && ends < 10) {
                scenario.ResolveScoutMission(state, view, log);
                ++ends;
            }
            EXPECT_EQ(ends, r.endsOfTurn);
            const bool won = roll >= 130;
            EXPECT_EQ(state.MonumentOwner[r.monument], won ? 1 : 0);
            EXPECT_EQ(view.IsShown(Map(MapControl::FlagImg, r.target)), won);
            if (won) {
                EXPECT_EQ(view.ObjectRect(Map(MapControl::FlagImg, r.target)).top,
                          view.ObjectRect(r.image).top - 35);
            }
            EXPECT_EQ(state.ScoutTarget, 0);
        }
    }
}

// Stage 17 sends its scout to the same three monuments: its kept row is stage 16's.
TEST(Stage16Scout, Stage17TakesStage16sScout) {
    const ScoutRules mine = Stage16Scout();
    EXPECT_EQ(mine.successRoll, 130);
    EXPECT_FALSE(mine.clip);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mine.targets[i].target, i + 1);
        EXPECT_EQ(mine.targets[i].flag.element, i + 1);
        EXPECT_EQ(mine.targets[i].flag.site, Stage16Data().MonumentFlags[i].site);
    }
}

// ---- The battles

// A confirmed attack on band 1 or 3 is fought on field 4, band 2 on field 3, with the short roster; the
// rebels of village 1 on village 1 with theirs, the ruins' guardians with the full one; the field's file lies
// in the stage's folder. Stage 17 runs the lookup with fields 2, 3 and 3.
TEST_F(Stage16Events, TheConfirmedAttacksBattles) {
    struct Row {
        uint8_t enemyKind;
        std::string_view battlefield;
        uint8_t rosterMode;
    };
    state_.NeutralUnits = Stage16Data().Start.Neutral;
    state_.StageNumber = 16;
    state_.DisplaySettings.FullDetail = T;
    state_.Season = 1;
    state_.SelectedArmy = 1;
    for (const Row& r : {Row{1, "field4", 1}, Row{2, "field3", 1}, Row{3, "field4", 1}, Row{4, "village1", 1},
                         Row{13, "ruins1", 0}}) {
        SCOPED_TRACE(int{r.enemyKind});
        view_.map.battles.clear();
        state_.EnemyKind = r.enemyKind;
        scenario_.LaunchConfirmedBattle(state_, view_.map, 1);
        ASSERT_EQ(view_.map.battles.size(), 1U);
        const BattleLaunch& launch = view_.map.battles[0];
        EXPECT_EQ(launch.Battlefield, r.battlefield);
        EXPECT_EQ(launch.EnemyKind, r.enemyKind);
        EXPECT_EQ(launch.RosterMode, r.rosterMode);
        if (r.enemyKind <= 3) {
            EXPECT_EQ(state_.NeutralUnits.Force[0], state_.NeutralUnits.Force[r.enemyKind]);
        }
        EXPECT_EQ(BattlefieldPath(state_, launch.Battlefield),
                  "\\level16\\" + std::string(r.battlefield) + ".cbf");
    }
    const std::optional<OutlawBattles> seventeen = Stage17OutlawBattles();
    EXPECT_EQ(seventeen->battlefields, (std::array<std::string_view, 3>{"field2", "field3", "field3"}));
    EXPECT_EQ(seventeen->outlawRosterMode, 1);
}

} // namespace
} // namespace thornmere
