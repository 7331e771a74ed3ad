// Stage 12's waypoint events through the marker click, with a seeded generator and scripted answers of the
// event dialog: outpost 1 claimed once at 1, the road blocks at 8, 20 and 27, the hut's scout recall at 15,
// the allies who never join at 22, the castle's caps at 21, the old battlefield claimed at 25; and the
// battles a confirmed attack starts.

#include "support/ArmyWalkFakes.h"
#include "support/FakeScenarioView.h"
#include "support/MarkerClicks.h"

#include "Level_12/Stage12Data.h"
#include "Level_12/Stage12Scenario.h"
#include "core/Monument.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();
constexpr std::size_t kStronghold = 8; // in BuiltFlags

class Stage12Events : public test::MarkerClicks<Stage12Scenario> {
  protected:
    Stage12Events() : MarkerClicks(Stage12Data(), 512.5) {
        state_.ArmySize1 = 518;
        state_.Rival1.RivalAlive = F;
        state_.BuiltFlags[kStronghold] = T;
        state_.MonumentOwner[monument::Hut] = 1;
    }
};

// The first camp sent to 1 turns the outpost the player's: rival lords' flags go, the player's stands 35
// pixels above the outpost, which flashes; a second arrival changes nothing. The claim belongs to the click,
// a pending split's too.
TEST_F(Stage12Events, TheOutpostIsClaimedOnce) {
    for (const uint8_t split : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE("split " + std::to_string(split));
        state_.OutpostState = {100, 100};
        view_.map.RemoveElement(Map(MapControl::FlagImg, 4));
        view_.map.CreateElement(Map(MapControl::EFlagImg1, 4));
        view_.map.SetObjectVisible(Map(MapControl::EFlagImg1, 4), true);
        view_.map.calls.clear();
        state_.SplitMode = split;
        view_.splitAnswer = split;
        Click(2, 1);
        EXPECT_EQ(state_.OutpostState[0], 200);
        EXPECT_EQ(state_.ArmyWaypoint1, split == 0 ? 1 : 2);
        const MapRect outpost = view_.map.ObjectRect(Map(MapControl::OutpostImg, 1));
        const MapRect flag = view_.map.ObjectRect(Map(MapControl::FlagImg, 4));
        EXPECT_TRUE(view_.map.IsShown(Map(MapControl::FlagImg, 4)));
        EXPECT_FALSE(view_.map.IsShown(Map(MapControl::EFlagImg1, 4)));
        EXPECT_EQ((MapPoint{flag.left, flag.top}),
                  (MapPoint{outpost.left, static_cast<int16_t>(outpost.top - 35)}));
        EXPECT_TRUE(Flashed(Map(MapControl::OutpostImg, 1)));

        view_.map.calls.clear();
        state_.SplitMode = 0;
        Click(2, 1);
        EXPECT_FALSE(Flashed(Map(MapControl::OutpostImg, 1))) << "the second arrival";
        EXPECT_EQ(state_.OutpostState[0], 200);
    }
}

// Outlaw band 1 at 8, the rebels of village 1 at 20 and outlaw band 2 at 27 stop the walk with the attack
// question while on the map; once gone the camp walks (and village 1 flashes at 20).
TEST_F(Stage12Events, TheRoadBlocksAt8And20And27) {
    const RoadBlock rows[] = {
        {7, 8, 1, OutlawBand(0), 4}, {19, 20, 4, Rebels(0), 6}, {26, 27, 2, OutlawBand(1), 3}};
    ExpectRoadBlocks(rows, {.before =
                                [this] {
                                    state_.PendingEvent = 0;
                                    view_.map.calls.clear();
                                },
                            .after =
                                [this](const RoadBlock& r, bool present) {
                                    if (r.to == 20) {
                                        EXPECT_EQ(Flashed(Map(MapControl::VillageImg, 1)), !present);
                                    }
                                }});
}

// An army sent to the hut (15) or to the old battlefield (25) calls off a scout sent to target 1, the old
// battlefield, and leaves one sent to the hut (target 2) running. The hut stays the player's without a flash;
// the old battlefield becomes the player's with its flag and a flash, replacing a rival's.
TEST_F(Stage12Events, BothMonumentsRecallTheScoutOfTarget1) {
    struct Row {
        uint8_t from, to;
        std::size_t monument;
        uint8_t element;
        MapObject site;
        uint8_t owner, scoutTarget;
        bool recalled, flashed;
    };
    const Row rows[] = {
        {14, 15, monument::Hut, 2, StageObject("HutImg1"), 1, 1, true, false},
        {14, 15, monument::Hut, 2, StageObject("HutImg1"), 1, 2, false, false},
        {24, 25, monument::OldBattlefield, 1, Map(MapControl::HBattlefieldImg1), 2, 1, true, true},
        {24, 25, monument::OldBattlefield, 1, Map(MapControl::HBattlefieldImg1), 0, 2, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.to) + " scout " + std::to_string(r.scoutTarget));
        BeforeClaim(static_cast<uint8_t>(r.monument), r.owner, r.element, r.scoutTarget);
        Click(r.from, r.to);
        EXPECT_EQ(state_.MonumentOwner[r.monument], 1);
        EXPECT_EQ(state_.ScoutState, r.recalled ? 200 : 3);
        EXPECT_EQ(state_.ScoutTarget, r.recalled ? 0 : r.scoutTarget);
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::ScoutStatusImg)), !r.recalled);
        EXPECT_EQ(Flashed(r.site), r.flashed);
        if (r.flashed) {
            EXPECT_TRUE(view_.map.IsShown(Map(MapControl::FlagImg, r.element)));
            EXPECT_FALSE(view_.map.IsShown(Map(MapControl::EFlagImg1, r.element)));
        }
        EXPECT_EQ(state_.ArmyWaypoint1, r.to);
    }
}

// No allied army waits on this stage: a camp sent to 22 walks and gains nobody.
TEST_F(Stage12Events, NoAlliesJoinAt22) {
    const ArmyUnits before = state_.ArmyUnits1;
    state_.AlliesWaiting1 = F;
    Click(6, 22);
    EXPECT_EQ(state_.ArmyUnits1, before);
    EXPECT_EQ(state_.ArmyWaypoint1, 22);
    EXPECT_EQ(state_.WalkDirection, 8);
    EXPECT_FALSE(Flashed(Map(MapControl::AlliesArmyImg, 1)));
}

// The castle at 21 admits an army of 1200 with the stronghold as its garrison, refuses one of 1600 with the
// hint of table 4, entry 26, and refuses every army while a rival's siege counts (entry 27).
TEST_F(Stage12Events, TheCastleAt21AdmitsByTheStrongholdsCap) {
    struct Row {
        int16_t size;
        uint8_t siege;
        bool admitted;
        int16_t hint;
    };
    for (const Row& r : {Row{1200, 200, true, 0}, Row{1500, 200, true, 0}, Row{1600, 200, false, 26},
                         Row{100, 5, false, 27}}) {
        SCOPED_TRACE(std::to_string(r.size) + " siege " + std::to_string(r.siege));
        state_.ArmySize1 = r.size;
        state_.GarrisonArmy = 0;
        state_.Rival1SiegeCountdown = r.siege;
        view_.hints.clear();
        Click(20, 21);
        EXPECT_EQ(state_.GarrisonArmy, r.admitted ? 1 : 0);
        EXPECT_EQ(state_.ArmyWaypoint1, r.admitted ? 21 : 20);
        if (r.admitted) {
            EXPECT_EQ(state_.WalkDirection, 4);
        }
        if (!r.admitted) {
            ASSERT_EQ(view_.hints.size(), 1U);
            EXPECT_EQ(view_.hints[0], (TableText{4, r.hint}));
        }
    }
}

// ---- The battles a confirmed attack starts

// Bands 1 and 2 on "field2", band 3 on "field4", all with the long roster; village 1's rebels unsplit,
// village 2's a third templar and the rest paladin; the cave and the ruins as everywhere; the kinds the rival
// lords' turn starts (7 to 11, 14 to 16) start nothing here.
TEST(Stage12Battles, EveryEnemyKindOfAFieldBattle) {
    struct Row {
        uint8_t enemyKind;
        const char* battlefield; // nullptr: no battle
        uint8_t roster;
    };
    const Row rows[] = {
        {1, "field2", 1},   {2, "field2", 1},   {3, "field4", 1}, {4, "village1", 1},
        {5, "village2", 1}, {6, "village3", 1}, {12, "cave1", 0}, {13, "ruins1", 0},
        {7, nullptr, 0},    {8, nullptr, 0},    {9, nullptr, 0},  {10, nullptr, 0},
        {11, nullptr, 0},   {14, nullptr, 0},   {15, nullptr, 0}, {16, nullptr, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int{r.enemyKind});
        GameState state;
        state.NeutralUnits = Stage12Data().Start.Neutral;
        state.SelectedArmy = 1;
        state.EnemyKind = r.enemyKind;
        state.Random.Seed(9);
        VbRandom random;
        random.Seed(9);
        const auto morale = static_cast<float>(random.Draw(30, 20));
        test::NoRivalLords rivals;
        Stage12Scenario scenario(Stage12Data(), rivals);
        test::FakeScenarioView view(Stage12Data());
        scenario.LaunchConfirmedBattle(state, view, 1);
        if (r.battlefield == nullptr) {
            EXPECT_TRUE(view.battles.empty());
            continue;
        }
        ASSERT_EQ(view.battles.size(), 1U);
        EXPECT_EQ(view.battles[0], (BattleLaunch{r.battlefield, 0, 2, 0, 1, r.enemyKind, r.roster, morale}));
    }
}

// Village 2's rebels split a third templar, the rest paladin, halves to the even neighbour; village 1's two
// counts go over unchanged.
TEST(Stage12Battles, TheVillagesRebels) {
    struct Case {
        uint8_t kind;
        int16_t size;
        int16_t templar, paladin;
    };
    for (const Case c : {Case{5, 100, 33, 67}, Case{5, 50, 17, 33}, Case{4, 0, 45, 120}}) {
        GameState state;
        state.RebelArmySize = {120, 45, c.size, 0};
        state.EnemyKind = c.kind;
        test::NoRivalLords rivals;
        Stage12Scenario scenario(Stage12Data(), rivals);
        test::FakeScenarioView view(Stage12Data());
        scenario.LaunchConfirmedBattle(state, view, 1);
        EXPECT_EQ(state.NeutralUnits.Force[kBattleWorkSlot].Templar, c.templar) << c.size;
        EXPECT_EQ(state.NeutralUnits.Force[kBattleWorkSlot].Paladin, c.paladin) << c.size;
    }
}

} // namespace
} // namespace thornmere
