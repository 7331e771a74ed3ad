// Stage 5's waypoint events through the marker click, with a seeded generator and scripted answers of the
// event dialog: the armies met on the way (also in split mode), the castle's entry, the statue claimed with
// the scout's recall, the village's and windmill 1's flashes, a cancelled and a pending split; and the
// scout's return, which leaves the statue's flag where it stands.

#include "support/ArmyWalkFakes.h"
#include "support/MarkerClicks.h"
#include "support/ScoutRolls.h"

#include "Level_5/Stage5Data.h"
#include "Level_5/Stage5Scenario.h"
#include "core/Monument.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

using test::FakeScenarioView;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();
constexpr uint8_t kStatue = monument::Statue;
constexpr std::size_t kBailey = 6; // in BuiltFlags

class Stage5Events : public test::MarkerClicks<Stage5Scenario> {
  protected:
    Stage5Events() : MarkerClicks(Stage5Data(), 505.5) {
        state_.ArmySize1 = 108;
        state_.BuiltFlags[kBailey] = T;
        state_.Rival1.RivalAlive = F;
        state_.CaveCleared = T;
    }
};

// The rebels of village 1 (7), outlaw band 1 beside 23 and the cave's guardians (30) stop the walk with the
// attack question every time, also while a split waits for its waypoint (the split dialog does not open
// then); once they are gone the camp walks in.
TEST_F(Stage5Events, ArmiesOnTheWayAskInsteadOfTheWalk) {
    const RoadBlock rows[] = {
        {6, 7, 4, Rebels(0), 1},
        {22, 23, 1, OutlawBand(0), 7},
        {24, 23, 1, OutlawBand(0), 8},
        {29, 30, 12, CaveGuardians, 6},
    };
    ExpectRoadBlocks(rows);
}

// The gate admits camp 1 into the bailey (600 at most) walking up-left; 601 are refused with the hint.
TEST_F(Stage5Events, TheBaileyAdmitsSixHundred) {
    for (const int16_t soldiers : {int16_t{600}, int16_t{601}}) {
        SCOPED_TRACE(soldiers);
        state_.ArmySize1 = soldiers;
        state_.GarrisonArmy = 0;
        view_.hints.clear();
        view_.armyTimer = false;
        Click(2, 1);
        const bool admitted = soldiers <= 600;
        EXPECT_EQ(view_.armyTimer, admitted);
        EXPECT_EQ(state_.GarrisonArmy, admitted ? 1 : 0);
        EXPECT_EQ(state_.ArmyWaypoint1, admitted ? 1 : 2);
        if (admitted) {
            EXPECT_EQ(state_.WalkDirection, 5);
        } else {
            ASSERT_EQ(view_.hints.size(), 1U);
            EXPECT_EQ(view_.hints[0], (TableText{4, 26}));
        }
    }
}

// The statue becomes the player's with its flag (element 1) and a flash, replacing a rival's flag; arriving
// there ends a scout mission to target 1 (the old battlefield, which it does not take) and no other. Once the
// player's, the statue keeps its flag and does not flash.
TEST_F(Stage5Events, TheStatueIsClaimedOnceAndRecallsATarget1Scout) {
    struct Row {
        uint8_t owner, scoutTarget;
        bool recalled;
    };
    for (const Row& r : {Row{0, 1, true}, Row{2, 1, true}, Row{3, 2, false}, Row{0, 3, false},
                         Row{1, 1, true}, Row{1, 2, false}}) {
        SCOPED_TRACE("owner " + std::to_string(r.owner) + " scout " + std::to_string(r.scoutTarget));
        BeforeClaim(kStatue, r.owner, 1, r.scoutTarget);
        Click(24, 25);
        EXPECT_TRUE(view_.armyTimer);
        EXPECT_EQ(state_.WalkDirection, 7);
        EXPECT_EQ(state_.MonumentOwner[kStatue], 1);
        EXPECT_EQ(state_.MonumentOwner[monument::OldBattlefield], 0);
        EXPECT_EQ(state_.ScoutState, r.recalled ? 200 : 3);
        EXPECT_EQ(state_.ScoutTarget, r.recalled ? 0 : r.scoutTarget);
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::ScoutStatusImg)), !r.recalled);
        const bool claimed = r.owner != 1;
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::FlagImg, 1)), claimed);
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::EFlagImg1, 1)), !claimed);
        if (claimed) {
            const MapRect statue = view_.map.ObjectRect(Map(MapControl::StatueImg1));
            const MapRect flag = view_.map.ObjectRect(Map(MapControl::FlagImg, 1));
            EXPECT_EQ((MapPoint{flag.left, flag.top}),
                      (MapPoint{statue.left, static_cast<int16_t>(statue.top - 35)}));
        }
        EXPECT_EQ(Flashed(Map(MapControl::StatueImg1)), claimed);
    }
}

// Village 1 (7) and windmill 1 (8) flash when an army is sent there, only with the selectors option on.
TEST_F(Stage5Events, TheVillageAndTheWindmillFlash) {
    struct Row {
        uint8_t from, to;
        MapObject site;
    };
    for (const Row& r :
         {Row{6, 7, Map(MapControl::VillageImg, 1)}, Row{3, 8, Map(MapControl::WindmillImg, 1)}}) {
        for (const bool selectors : {true, false}) {
            view_.map.calls.clear();
            state_.GameOptions.ShowSelectors = Bool16::From(selectors);
            Click(r.from, r.to);
            EXPECT_EQ(Flashed(r.site), selectors) << int{r.to};
            EXPECT_EQ(state_.ArmyWaypoint1, r.to);
        }
    }
}

// A split cancelled in its dialog moves no camp, claims nothing and flashes nothing; one the dialog leaves
// pending walks no camp either, but the statue is claimed and the sites flash all the same.
TEST_F(Stage5Events, ASplitCancelledMovesClaimsAndFlashesNothing) {
    struct Row {
        uint8_t splitAnswer; // what the split dialog leaves in SplitMode
        bool answered;       // the site's step runs
    };
    for (const Row& r : {Row{2, false}, Row{1, true}}) {
        for (const auto& [from, to, site] : {std::tuple{24, 25, Map(MapControl::StatueImg1)},
                                             std::tuple{6, 7, Map(MapControl::VillageImg, 1)},
                                             std::tuple{3, 8, Map(MapControl::WindmillImg, 1)}}) {
            SCOPED_TRACE("split answer " + std::to_string(r.splitAnswer) + " at " + std::to_string(to));
            BeforeClaim(kStatue, 0, 1, 1);
            state_.RebelArmyOn.fill(F);
            state_.SplitMode = 1;
            view_.splitAnswer = r.splitAnswer;
            view_.splitDialogs = 0;
            view_.armyTimer = false;
            Click(static_cast<uint8_t>(from), static_cast<uint8_t>(to));
            EXPECT_EQ(view_.splitDialogs, 1);
            EXPECT_FALSE(view_.armyTimer);
            EXPECT_EQ(state_.ArmyWaypoint1, from);
            EXPECT_EQ(state_.SplitMode, r.answered ? 1 : 0);
            EXPECT_EQ(Flashed(site), r.answered);
            EXPECT_EQ(state_.MonumentOwner[kStatue], r.answered && to == 25 ? 1 : 0);
            EXPECT_EQ(state_.ScoutTarget, r.answered && to == 25 ? 0 : 1);
        }
    }
}

// Windmills 2 and 3 lie off this map: their menus open to an army on none of its waypoints; windmill 1 keeps
// the shared menu.
TEST(Stage5Sites, TheWindmillMenusOpenToNoArmy) {
    const WaypointEventTable table = Stage5Scenario().MarkerEvents();
    EXPECT_EQ(FindWindmillMenu(table, 1), nullptr);
    for (const uint8_t windmill : {2, 3}) {
        const WaypointEvent* menu = FindWindmillMenu(table, windmill);
        ASSERT_NE(menu, nullptr) << int{windmill};
        EXPECT_EQ(menu->waypoint, 0) << int{windmill};
        EXPECT_EQ(menu->image, Map(MapControl::WindmillImg, windmill));
    }
}

// ---- The scout

// The scout's three targets stand off the stage-5 map: a won target changes its owner and draws no flag, and
// the statue keeps its owner and its flag where it stands; a lost mission changes no owner.
TEST(Stage5Scout, AWonTargetLeavesTheStatuesFlag) {
    struct Row {
        uint8_t target;
        int32_t roll;
        int monument; // won; -1 none
    };
    const Row rows[] = {
        {1, 130, monument::OldBattlefield},
        {2, 199, monument::Cross},
        {3, 130, monument::GreatChapel},
        {1, 129, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("target " + std::to_string(r.target) + " roll " + std::to_string(r.roll));
        GameState state;
        FakeScenarioView view(Stage5Data());
        test::NoRivalLords rivals;
        Stage5Scenario scenario(Stage5Data(), rivals);
        test::QuietLog log;
        state.MonumentOwner[kStatue] = 1;
        RaiseFlag(view, MapControl::FlagImg, 1, Map(MapControl::StatueImg1));
        const MapRect statueFlag = view.ObjectRect(Map(MapControl::FlagImg, 1));
        state.Random.SetClock([] { return test::kScoutClock; });
        state.Random.Seed(test::SeedRolling(r.roll));
        state.ScoutTarget = r.target;
        state.ScoutState = 0;
        scenario.ResolveScoutMission(state, view, log);
        std::array<uint8_t, 10> owners{};
        owners[kStatue] = 1;
        if (r.monument >= 0) owners[static_cast<std::size_t>(r.monument)] = 1;
        EXPECT_EQ(state.MonumentOwner, owners);
        EXPECT_TRUE(view.IsShown(Map(MapControl::FlagImg, 1)));
        EXPECT_EQ(view.ObjectRect(Map(MapControl::FlagImg, 1)), statueFlag);
        for (uint8_t element = 2; element <= 20; ++element)
            EXPECT_FALSE(view.IsShown(Map(MapControl::FlagImg, element))) << int{element};
        EXPECT_EQ(state.ScoutState, 200);
        EXPECT_EQ(state.ScoutTarget, 0);
        EXPECT_EQ(state.PendingMovie[1], 0) << "no clip";
    }
}

} // namespace
} // namespace thornmere
