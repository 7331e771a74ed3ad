// Stage 10's waypoint events through the marker click, with a seeded generator and scripted answers of the
// event dialog: the three outlaw bands' road blocks (also in split mode), windmill 1 flashed after band 3 is
// gone, 35 and 52 plain walks, 40 without a chest; the army list without the siege rule.

#include "support/ArmyWalkFakes.h"
#include "support/MarkerClicks.h"

#include "Level_10/Stage10Data.h"
#include "Level_10/Stage10Scenario.h"
#include "map/ArmyChoice.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

class Stage10Events : public test::MarkerClicks<Stage10Scenario> {
  protected:
    Stage10Events() : MarkerClicks(Stage10Data(), 818.25) {
        state_.ArmySize1 = 408;
        state_.Rival1.RivalAlive = F;
        state_.CaveCleared = T;
    }
    void Reset(uint8_t split) {
        state_.EnemyKind = 0;
        state_.SplitMode = split;
        state_.WalkDirection = 0;
        view_.splitDialogs = 0;
        view_.splitAnswer = 0;
        view_.events.clear();
        view_.armyTimer = false;
        view_.map.calls.clear();
        view_.answers = {EventAnswer::No};
    }
};

// Each band blocks its road while it is on the map: the attack question with its enemy kind, the camp stays,
// and a split waiting for its waypoint does not open the split dialog. Once the band is gone the camp walks
// the way the handler gives (16: 3 from 4, else 6; 23: 5 from 22, else 2; 54: 8 from 53, else 7), after
// the split dialog when a split waits.
TEST_F(Stage10Events, TheBandsBlockTheirRoadsAlsoInSplitMode) {
    const RoadBlock rows[] = {
        {4, 16, 3, OutlawBand(2, true), 3},  {17, 16, 3, OutlawBand(2, true), 6},
        {22, 23, 1, OutlawBand(0, true), 5}, {24, 23, 1, OutlawBand(0, true), 2},
        {53, 54, 2, OutlawBand(1, true), 8}, {55, 54, 2, OutlawBand(1, true), 7},
    };
    ExpectRoadBlocks(rows);
}

// With band 2 gone, a split cancelled on 54 ends the click: split mode 0, no walk.
TEST_F(Stage10Events, ACancelledSplitOnAnOpenRoadWalksNowhere) {
    state_.OutlawArmyOn = {T, F, T};
    Reset(1);
    view_.splitAnswer = 2;
    Click(53, 54);
    EXPECT_EQ(view_.splitDialogs, 1);
    EXPECT_EQ(state_.SplitMode, 0);
    EXPECT_FALSE(view_.armyTimer);
    EXPECT_EQ(state_.ArmyWaypoint1, 53);
}

// Band 3 asks first; once it is gone the walk to 16 flashes windmill 1, only with the selectors option on.
TEST_F(Stage10Events, Windmill1FlashesOnceBand3IsGone) {
    const MapObject windmill = Map(MapControl::WindmillImg, 1);
    state_.OutlawArmyOn = {T, T, T};
    Reset(0);
    Click(4, 16);
    EXPECT_FALSE(Flashed(windmill));
    for (const bool selectors : {true, false}) {
        state_.OutlawArmyOn[2] = F;
        state_.GameOptions.ShowSelectors = Bool16::From(selectors);
        Reset(0);
        Click(4, 16);
        EXPECT_TRUE(view_.armyTimer);
        EXPECT_EQ(Flashed(windmill), selectors) << selectors;
    }
}

// Stage 8's blocks at 35 and 52 are plain walks here, whichever band is on the map; 40 faces right from 39
// and opens no chest.
TEST_F(Stage10Events, ThirtyFiveFiftyTwoAndFortyOnlyWalk) {
    struct Row {
        uint8_t from, to, direction;
    };
    state_.OutlawArmyOn = {T, T, T};
    state_.ChestState = {1, 0, 0};
    for (const Row& r : {Row{34, 35, 6}, Row{51, 52, 8}, Row{39, 40, 8}}) {
        SCOPED_TRACE(std::to_string(r.to));
        Reset(0);
        Click(r.from, r.to);
        EXPECT_TRUE(view_.events.empty());
        EXPECT_TRUE(view_.armyTimer);
        EXPECT_EQ(state_.ArmyWaypoint1, r.to);
        EXPECT_EQ(state_.WalkDirection, r.direction);
    }
    EXPECT_EQ(state_.ChestState, (std::array<uint8_t, 3>{1, 0, 0}));
}

// The army list chooses an existing camp and clears the choice for a missing one, also while a siege
// countdown runs: on this stage the list has no siege rule.
TEST(Stage10ArmyList, ChoosesAnExistingCampWhateverTheSiege) {
    struct Row {
        uint8_t siege;
        int row;
        uint8_t selected;
    };
    for (const Row r : {Row{200, 0, 1}, Row{200, 1, 0}, Row{200, 2, 3}, Row{4, 2, 3}, Row{4, 1, 0},
                        Row{4, 0, 1}, Row{4, 5, 2}}) {
        GameState state;
        state.Rival1SiegeCountdown = r.siege;
        state.Rival2SiegeCountdown = 200;
        state.ArmyExists1 = T;
        state.ArmyExists3 = T;
        state.ArmyMarker1 = MapMarker::Waypoint(7);
        state.ArmyMarker3 = MapMarker::Waypoint(40); // neither at the gate
        state.SelectedArmy = 2;
        EXPECT_EQ(ArmyLst_Click(state, Stage10Data().ArmyChoice, r.row), std::optional<bool>(true))
            << "row " << r.row;
        EXPECT_EQ(state.SelectedArmy, r.selected) << "row " << r.row << " siege " << int{r.siege};
    }
}

} // namespace
} // namespace thornmere
