// Stage 8's waypoint events through the marker click, with a seeded generator and scripted answers of the
// event dialog: the armies met on the way (also in split mode), the tavern and the great chapel with the
// scout's recall, chest 1, and windmill 1 and village 1 flashed.

#include "support/ArmyWalkFakes.h"
#include "support/MarkerClicks.h"

#include "Level_8/Stage8Data.h"
#include "Level_8/Stage8Scenario.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

class Stage8Events : public test::MarkerClicks<Stage8Scenario> {
  protected:
    Stage8Events() : MarkerClicks(Stage8Data(), 818.25) {
        state_.ArmySize1 = 278;
        state_.ChestState = {1, 0, 0};
        state_.Rival1.RivalAlive = F;
    }
};

// The cave's guardians (15), the rebels of village 1 (20) and outlaw bands 1 (35) and 2 (52) stop the walk
// with the attack question, also while a split waits for its waypoint (the split dialog does not open then).
TEST_F(Stage8Events, ArmiesOnTheWayAskInsteadOfTheWalk) {
    const RoadBlock rows[] = {
        {14, 15, 12, CaveGuardians, 6},
        {19, 20, 4, Rebels(0), 1},
        {34, 35, 1, OutlawBand(0), 6},
        {51, 52, 2, OutlawBand(1), 8},
    };
    ExpectRoadBlocks(rows);
    // A cave "cleared" by any value but 0 lets the army pass; rebels flagged other than -1 too.
    state_.CaveCleared.raw = 1;
    view_.events.clear();
    Click(14, 15);
    EXPECT_TRUE(view_.events.empty());
    state_.RebelArmyOn[0].raw = 1;
    Click(19, 20);
    EXPECT_TRUE(view_.events.empty());
}

// The tavern and the great chapel become the player's with their flag and flash; an army arriving at either
// calls back a scout sent to that monument only. One already the player's keeps its flag and does not flash.
TEST_F(Stage8Events, MonumentClaimsRecallOnlyTheirOwnScout) {
    struct Row {
        uint8_t from, to, monument, element;
        MapObject site;
        uint8_t owner, scoutTarget;
        bool recalled;
    };
    const Row rows[] = {
        {32, 33, 8, 1, StageObject("TavernImg1"), 0, 1, true},
        {32, 33, 8, 1, StageObject("TavernImg1"), 0, 2, false},
        {32, 33, 8, 1, StageObject("TavernImg1"), 1, 1, true},
        {54, 55, 4, 2, Map(MapControl::GChapelImg1), 2, 2, true},
        {54, 55, 4, 2, Map(MapControl::GChapelImg1), 0, 1, false},
        {54, 55, 4, 2, Map(MapControl::GChapelImg1), 1, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.to) + " owner " + std::to_string(r.owner) + " scout " +
                     std::to_string(r.scoutTarget));
        BeforeClaim(r.monument, r.owner, r.element, r.scoutTarget);
        Click(r.from, r.to);
        EXPECT_EQ(state_.MonumentOwner[r.monument], 1);
        EXPECT_EQ(state_.ScoutState, r.recalled ? 200 : 3);
        EXPECT_EQ(state_.ScoutTarget, r.recalled ? 0 : r.scoutTarget);
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::ScoutStatusImg)), !r.recalled);
        const bool claimed = r.owner != 1;
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::FlagImg, r.element)), claimed);
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::EFlagImg1, r.element)), !claimed);
        if (claimed) {
            const MapRect at = view_.map.ObjectRect(r.site);
            EXPECT_EQ(view_.map.ObjectRect(Map(MapControl::FlagImg, r.element)).top, at.top - 35);
        }
        EXPECT_EQ(Flashed(r.site), claimed);
    }
}

// Chest 1: a draw of 99 gives event 16, 100 event 17, 150 event 18; the dialog comes without its OK, the
// chest is taken and a later visit only walks.
TEST_F(Stage8Events, TheChestOpensOnceWithItsDrawnFind) {
    struct Row {
        int32_t draw;
        ChestEvent find;
    };
    for (const Row& r : {Row{99, {16, 119}}, Row{100, {17, 120}}, Row{150, {18, 121}}})
        EXPECT_EQ(ChestEventOf(r.draw), r.find) << r.draw;
    view_.answers = {EventAnswer::No};
    Click(39, 40);
    ASSERT_EQ(view_.events.size(), 1U);
    EXPECT_TRUE(view_.events[0].Code >= 16 && view_.events[0].Code <= 18);
    EXPECT_EQ(view_.events[0].Hidden, EventButton::OkAniBtn);
    EXPECT_TRUE(view_.armyTimer) << "the walk starts before the dialog";
    EXPECT_EQ(state_.ChestState[0], 2);
    EXPECT_FALSE(view_.map.IsShown(Map(MapControl::ChestImg, 1)));
    view_.events.clear();
    Click(39, 40);
    EXPECT_TRUE(view_.events.empty()) << "taken";
    EXPECT_EQ(state_.ArmyWaypoint1, 40);
}

// Windmill 1 and village 1 flash when an army is sent there, only with the selectors option on; a cancelled
// split sends no army and flashes nothing.
TEST_F(Stage8Events, WindmillAndVillageFlash) {
    struct Row {
        uint8_t from, to;
        MapObject site;
    };
    for (const Row& r :
         {Row{4, 16, Map(MapControl::WindmillImg, 1)}, Row{21, 20, Map(MapControl::VillageImg, 1)}}) {
        for (const bool selectors : {true, false}) {
            view_.map.calls.clear();
            state_.GameOptions.ShowSelectors = Bool16::From(selectors);
            state_.SplitMode = 0;
            Click(r.from, r.to);
            EXPECT_EQ(Flashed(r.site), selectors) << int{r.to};
        }
        view_.map.calls.clear();
        state_.GameOptions.ShowSelectors = T;
        state_.SplitMode = 1;
        view_.splitAnswer = 2;
        view_.armyTimer = false;
        Click(r.from, r.to);
        EXPECT_FALSE(Flashed(r.site)) << int{r.to};
        EXPECT_FALSE(view_.armyTimer);
        EXPECT_EQ(state_.SplitMode, 0);
        EXPECT_EQ(state_.ArmyWaypoint1, r.from);
        view_.splitAnswer = 0;
    }
}

} // namespace
} // namespace thornmere
