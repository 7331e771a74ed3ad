// Stage 7's waypoint events through the marker click, with a seeded generator and scripted answers of the
// event dialog: the armies met on the way, the two allied armies (joining before the split dialog), the
// chests, the three monuments with the scout's recall, outpost 1, windmill 2, village 2, and rival lord 1's
// castle, besieged or fallen.

#include "support/ArmyWalkFakes.h"
#include "support/MarkerClicks.h"

#include "Level_7/Stage7Data.h"
#include "Level_7/Stage7Scenario.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

class Stage7Events : public test::MarkerClicks<Stage7Scenario> {
  protected:
    Stage7Events() : MarkerClicks(Stage7Data(), 4321.5) {
        state_.ArmySize1 = 141;
        state_.ChestState = {1, 1, 0};
    }
};

// Rebels at village 1 (4) and 2 (56) and outlaw band 1 (18) stop the walk with the attack question.
TEST_F(Stage7Events, ArmiesOnTheWayAskInsteadOfTheWalk) {
    struct Row {
        uint8_t from, to;
        bool outlaws;
        uint8_t index, enemyKind;
    };
    for (const Row& r : {Row{3, 4, false, 1, 4}, Row{17, 18, true, 1, 1}, Row{53, 56, false, 2, 5}}) {
        for (const bool present : {true, false}) {
            SCOPED_TRACE(std::to_string(r.to) + (present ? " present" : " gone"));
            state_.OutlawArmyOn.fill(F);
            state_.RebelArmyOn.fill(F);
            (r.outlaws ? state_.OutlawArmyOn : state_.RebelArmyOn)[r.index - 1U] = Bool16::From(present);
            state_.EnemyKind = 0;
            view_.events.clear();
            view_.armyTimer = false;
            view_.answers = {EventAnswer::No};
            Click(r.from, r.to);
            EXPECT_EQ(view_.events.size(), present ? 1U : 0U);
            EXPECT_EQ(state_.EnemyKind, present ? r.enemyKind : 0);
            EXPECT_EQ(view_.armyTimer, !present);
            EXPECT_EQ(state_.ArmyWaypoint1, present ? r.from : r.to);
        }
    }
}

// Each allied army joins the first army that reaches it, before the split dialog, so a cancelled split
// leaves it joined; its two draws come in their order from the one generator.
TEST_F(Stage7Events, AlliesJoinBeforeTheSplitDialog) {
    struct Row {
        uint8_t from, to, allies;
        UnitType first, second;
        int32_t span1, base1, span2, base2;
    };
    const Row rows[] = {
        {5, 6, 1, UnitType::Archer, UnitType::SwordMan, 300, 50, 100, 50},
        {34, 35, 2, UnitType::Cavalry, UnitType::Paladin, 200, 50, 100, 30},
    };
    for (const Row& r : rows) {
        for (const uint8_t split : {uint8_t{0}, uint8_t{2}}) {
            SCOPED_TRACE("allies " + std::to_string(r.allies) + " split answer " + std::to_string(split));
            state_.AlliesWaiting1 = T;
            state_.AlliesWaiting2 = T;
            state_.ArmyUnits1 = {};
            state_.SplitMode = split == 0 ? 0 : 1;
            view_.splitAnswer = split;
            view_.map.SetObjectVisible(Map(MapControl::AlliesArmyImg, r.allies), true);
            VbRandom probe = state_.Random;
            const int32_t first = probe.Draw(r.span1, r.base1);
            const int32_t second = probe.Draw(r.span2, r.base2);
            view_.armyTimer = false;
            Click(r.from, r.to);
            int32_t gotFirst = 0;
            int32_t gotSecond = 0;
            ForEachUnit(state_.ArmyUnits1, [&](UnitType type, auto count) {
                if (type == r.first) gotFirst = count;
                if (type == r.second) gotSecond = count;
            });
            EXPECT_EQ(gotFirst, first);
            EXPECT_EQ(gotSecond, second);
            EXPECT_EQ((r.allies == 1 ? state_.AlliesWaiting1 : state_.AlliesWaiting2).raw, 0);
            EXPECT_EQ((r.allies == 1 ? state_.AlliesWaiting2 : state_.AlliesWaiting1).raw, -1);
            EXPECT_FALSE(view_.map.IsShown(Map(MapControl::AlliesArmyImg, r.allies)));
            EXPECT_TRUE(Flashed(Map(MapControl::AlliesArmyImg, r.allies)));
            EXPECT_EQ(view_.armyTimer, split == 0);
            // Joined: the next visit adds nothing.
            const ArmyUnits joined = state_.ArmyUnits1;
            state_.SplitMode = 0;
            Click(r.from, r.to);
            EXPECT_EQ(state_.ArmyUnits1, joined);
        }
    }
}

TEST_F(Stage7Events, ChestsOpenOnceWithTheirDrawnFind) {
    struct Row {
        int32_t draw;
        ChestEvent find;
    };
    for (const Row& r : {Row{99, {16, 119}}, Row{100, {17, 120}}, Row{149, {17, 120}}, Row{150, {18, 121}}}) {
        EXPECT_EQ(ChestEventOf(r.draw), r.find) << r.draw;
    }
    struct Chest {
        uint8_t from, to, index;
    };
    for (const Chest& c : {Chest{8, 9, 1}, Chest{22, 23, 2}}) {
        SCOPED_TRACE(int{c.to});
        view_.events.clear();
        view_.answers = {EventAnswer::No};
        Click(c.from, c.to);
        ASSERT_EQ(view_.events.size(), 1U);
        EXPECT_TRUE(view_.events[0].Code >= 16 && view_.events[0].Code <= 18);
        EXPECT_EQ(view_.events[0].Hidden, EventButton::OkAniBtn);
        EXPECT_EQ(state_.ChestState[c.index - 1U], 2);
        EXPECT_FALSE(view_.map.IsShown(Map(MapControl::ChestImg, c.index)));
        view_.events.clear();
        Click(c.from, c.to);
        EXPECT_TRUE(view_.events.empty()) << "taken";
    }
}

// The old battlefield, the great chapel and the cross become the player's with their flag; an army arriving
// at any of them calls back a scout sent to the first target (the old battlefield) only.
TEST_F(Stage7Events, MonumentClaimsRecallTheScoutOfTheFirstTarget) {
    struct Row {
        uint8_t from, to, monument, element;
        MapObject site;
        uint8_t owner, scoutTarget;
        bool recalled;
    };
    const Row rows[] = {
        {11, 12, 9, 1, Map(MapControl::HBattlefieldImg1), 2, 1, true},
        {11, 12, 9, 1, Map(MapControl::HBattlefieldImg1), 1, 2, false}, // already his: no new flag
        {27, 28, 4, 3, Map(MapControl::GChapelImg1), 0, 1, true},
        {27, 28, 4, 3, Map(MapControl::GChapelImg1), 3, 3, false},
        {40, 41, 2, 2, Map(MapControl::CrossImg1), 2, 1, true},
        {40, 41, 2, 2, Map(MapControl::CrossImg1), 0, 2, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.to) + " owner " + std::to_string(r.owner) + " scout " +
                     std::to_string(r.scoutTarget));
        view_.map.calls.clear();
        state_.MonumentOwner.fill(0);
        state_.MonumentOwner[r.monument] = r.owner;
        state_.ScoutTarget = r.scoutTarget;
        state_.ScoutState = 3;
        view_.map.SetObjectVisible(Map(MapControl::ScoutStatusImg), true);
        view_.map.RemoveElement(Map(MapControl::FlagImg, r.element));
        view_.map.CreateElement(Map(MapControl::EFlagImg1, r.element));
        Click(r.from, r.to);
        EXPECT_EQ(state_.MonumentOwner[r.monument], 1);
        EXPECT_EQ(state_.ScoutState, r.recalled ? 200 : 3);
        EXPECT_EQ(state_.ScoutTarget, r.recalled ? 0 : r.scoutTarget);
        const bool claimed = r.owner != 1;
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::FlagImg, r.element)), claimed);
        EXPECT_EQ(Flashed(r.site), claimed);
    }
}

TEST_F(Stage7Events, OutpostWindmillAndVillageJoin) {
    state_.Gold = 1000, state_.Wood = 100, state_.Stone = 10, state_.Ore = 0;
    Click(18, 19);
    EXPECT_EQ(state_.OutpostState[0], 200);
    EXPECT_TRUE(view_.map.IsShown(Map(MapControl::FlagImg, 4)));
    Click(54, 55);
    EXPECT_EQ(state_.WindmillState[1], 200);
    EXPECT_TRUE(Flashed(Map(MapControl::WindmillImg, 2)));
    Click(53, 56);
    EXPECT_EQ(state_.VillageState[1], 200);
    EXPECT_EQ(state_.Gold, 1150);
    EXPECT_EQ(state_.Wood, 330);
    EXPECT_EQ(state_.Stone, 110);
    EXPECT_EQ(state_.Ore, 300);
    Click(53, 56); // joined once
    EXPECT_EQ(state_.Gold, 1150);
}

// Rival lord 1's castle: while his first army defends it the siege is offered in place of the walk; once that
// army is gone and no siege is laid, the castle falls and the objectives screen opens.
TEST_F(Stage7Events, RivalCastleIsBesiegedOrFalls) {
    ExpectRivalCastleSiegeOrFall({.stage = 7, .from = 62, .to = 63, .engineers = 8, .direction = 8});
}

} // namespace
} // namespace thornmere
