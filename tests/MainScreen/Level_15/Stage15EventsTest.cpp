// Stage 15's waypoint events through the marker click, with a seeded generator and scripted answers of the
// event dialog: the allies at 25, the armies met on the way (also in split mode), the village and windmill 1
// flashed (also while a split waits), the dolmen, the obelisk and the outpost with the scout's recall, and
// windmill 3's menu to a camp at the outpost.

#include "support/ArmyWalkFakes.h"
#include "support/MarkerClicks.h"
#include "support/RecordingSitesView.h"

#include "Level_15/Stage15Data.h"
#include "Level_15/Stage15Scenario.h"
#include "map/MapSites.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();
constexpr std::size_t kDolmen = 0;  // in MonumentOwner
constexpr std::size_t kObelisk = 6; // in MonumentOwner

class Stage15Events : public test::MarkerClicks<Stage15Scenario> {
  protected:
    Stage15Events() : MarkerClicks(Stage15Data(), 818.25) {
        state_.ArmySize1 = 837;
        state_.ArmyUnits1.LongBow = 100;
        state_.Rival1.RivalAlive = F;
        state_.RuinsCleared = T;
        state_.OutpostState = {100, 0};
        state_.AlliesWaiting1 = T;
        view_.map.SetObjectVisible(Map(MapControl::AlliesArmyImg, 1), true);
    }
};

// The allied army at 25 joins the army sent there with 150 to 549 longbowmen, once: the picture goes, a
// second visit adds nothing, and the army's size is left for its overview to count. It joins before the
// split dialog opens, also when the split is then cancelled or left pending.
TEST_F(Stage15Events, TheAlliesAt25JoinOnceBeforeTheSplitDialog) {
    std::set<int16_t> joined;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        for (const uint8_t split : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", split answer " + std::to_string(split));
            state_.Random.Seed(seed);
            state_.AlliesWaiting1 = T;
            state_.ArmyUnits1.LongBow = 100;
            view_.map.SetObjectVisible(Map(MapControl::AlliesArmyImg, 1), true);
            view_.map.calls.clear();
            state_.SplitMode = split == 0 ? 0 : 1;
            view_.splitAnswer = split;
            int16_t atTheSplit = -1;
            view_.onSplit = [&] { atTheSplit = state_.ArmyUnits1.LongBow; };
            Click(24, 25);
            const auto added = static_cast<int16_t>(state_.ArmyUnits1.LongBow - 100);
            EXPECT_GE(added, 150);
            EXPECT_LE(added, 549);
            joined.insert(added);
            if (split != 0) {
                EXPECT_EQ(atTheSplit, state_.ArmyUnits1.LongBow) << "joined before the split";
            }
            EXPECT_EQ(state_.AlliesWaiting1, F);
            EXPECT_FALSE(view_.map.IsShown(Map(MapControl::AlliesArmyImg, 1)));
            EXPECT_TRUE(Flashed(Map(MapControl::AlliesArmyImg, 1)));
            EXPECT_EQ(state_.ArmySize1, 837);
            EXPECT_EQ(state_.ArmyWaypoint1, split == 0 ? 25 : 24);
            view_.onSplit = nullptr;
            state_.SplitMode = 0;
            Click(24, 25);
            EXPECT_EQ(state_.ArmyUnits1.LongBow, 100 + added) << "the second visit";
        }
    }
    EXPECT_GT(joined.size(), 20U) << "drawn afresh each time";
}

// The rebels of village 1 (33), outlaw bands 1 to 3 (40, 51, 53) and the ruins' guardians (54) stop the walk
// with the attack question while they are on the map, also while a split waits for its waypoint (the split
// dialog does not open then); once gone the camp walks.
TEST_F(Stage15Events, ArmiesOnTheWayAskInsteadOfTheWalk) {
    const RoadBlock rows[] = {
        {14, 33, 4, Rebels(0), 5},     {39, 40, 1, OutlawBand(0), 1},   {50, 51, 2, OutlawBand(1), 3},
        {52, 53, 3, OutlawBand(2), 2}, {53, 54, 13, RuinsGuardians, 2},
    };
    ExpectRoadBlocks(rows);
}

// Village 1 (33) and windmill 1 (35) flash when an army is sent there, with the selectors option on, and also
// when a split left pending sends none; a cancelled split flashes nothing, the rebels at 33 neither.
TEST_F(Stage15Events, TheVillageAndWindmill1FlashAlsoWhileASplitWaits) {
    struct Row {
        uint8_t from, to;
        MapObject site;
    };
    // What happens where the rebels block nothing (at 35 they stand elsewhere).
    struct Case {
        uint8_t splitMode, splitAnswer;
        bool selectors, rebels, flashed, walked;
    };
    const Case cases[] = {
        {0, 0, true, false, true, true},  {0, 0, false, false, false, true},
        {1, 1, true, false, true, false}, {1, 2, true, false, false, false},
        {0, 0, true, true, true, true},
    };
    for (const Row& r :
         {Row{14, 33, Map(MapControl::VillageImg, 1)}, Row{34, 35, Map(MapControl::WindmillImg, 1)}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << int{r.to} << " split " << int{c.splitMode} << "/" << int{c.splitAnswer}
                         << " selectors " << c.selectors << " rebels " << c.rebels);
            view_.map.calls.clear();
            state_.GameOptions.ShowSelectors = Bool16::From(c.selectors);
            state_.RebelArmyOn[0] = Bool16::From(c.rebels);
            state_.SplitMode = c.splitMode;
            view_.splitAnswer = c.splitAnswer;
            view_.armyTimer = false;
            view_.answers = {EventAnswer::No};
            Click(r.from, r.to);
            const bool blocked = c.rebels && r.to == 33;
            EXPECT_EQ(Flashed(r.site), c.flashed && !blocked);
            EXPECT_EQ(view_.armyTimer, c.walked && !blocked);
            EXPECT_EQ(state_.ArmyWaypoint1, c.walked && !blocked ? r.to : r.from);
            state_.RebelArmyOn[0] = F;
            state_.SplitMode = 0;
            state_.PendingEvent = 0;
        }
    }
}

// The dolmen (37) and the obelisk (32) become the player's with their flag and a flash; an army sent to
// either calls off a scout sent to the dolmen (target 1) and leaves one sent to the obelisk (target 2). The
// obelisk, the player's from the start, keeps its flag and does not flash. The claim belongs to the click: it
// happens also while a split waits, not when the split is cancelled.
TEST_F(Stage15Events, MonumentClaimsRecallTheDolmensScout) {
    struct Row {
        uint8_t from, to;
        std::size_t monument;
        uint8_t element;
        MapObject site;
        uint8_t owner, scoutTarget;
        bool recalled;
    };
    const Row rows[] = {
        {36, 37, kDolmen, 1, Map(MapControl::DolmenImg1), 0, 1, true},
        {36, 37, kDolmen, 1, Map(MapControl::DolmenImg1), 2, 2, false},
        {36, 37, kDolmen, 1, Map(MapControl::DolmenImg1), 1, 1, true},
        {31, 32, kObelisk, 2, Map(MapControl::ObeliskImg1), 1, 1, true},
        {31, 32, kObelisk, 2, Map(MapControl::ObeliskImg1), 1, 2, false},
        {31, 32, kObelisk, 2, Map(MapControl::ObeliskImg1), 3, 0, false},
    };
    for (const uint8_t split : {uint8_t{0}, uint8_t{1}}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(r.to) + " owner " + std::to_string(r.owner) + " scout " +
                         std::to_string(r.scoutTarget) + " split " + std::to_string(split));
            BeforeClaim(static_cast<uint8_t>(r.monument), r.owner, r.element, r.scoutTarget);
            state_.SplitMode = split;
            view_.splitAnswer = split; // 1: the split stays pending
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
                EXPECT_EQ(view_.map.ObjectRect(Map(MapControl::FlagImg, r.element)).left, at.left);
                EXPECT_EQ(view_.map.ObjectRect(Map(MapControl::FlagImg, r.element)).top, at.top - 35);
            }
            EXPECT_EQ(Flashed(r.site), claimed);
            EXPECT_EQ(state_.ArmyWaypoint1, split == 0 ? r.to : r.from);
            state_.SplitMode = 0;
        }
    }
    // A cancelled split claims nothing and recalls no scout.
    BeforeClaim(kDolmen, 0, 1, 1);
    state_.SplitMode = 1;
    view_.splitAnswer = 2;
    Click(36, 37);
    EXPECT_EQ(state_.MonumentOwner[kDolmen], 0);
    EXPECT_EQ(state_.ScoutTarget, 1);
    EXPECT_EQ(state_.SplitMode, 0);
}

// Outpost 1 (50) is claimed once, from 100 to 200, with flag element 4 over it and a flash; an outpost in any
// other state is not claimed, and the camp walks all the same.
TEST_F(Stage15Events, TheOutpostIsClaimedOnlyFromNotThePlayers) {
    for (const uint8_t before : {uint8_t{100}, uint8_t{200}, uint8_t{0}}) {
        SCOPED_TRACE(int{before});
        view_.map.calls.clear();
        view_.map.RemoveElement(Map(MapControl::FlagImg, 4));
        state_.OutpostState = {before, 0};
        Click(42, 50);
        EXPECT_EQ(state_.OutpostState[0], before == 100 ? 200 : before);
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::FlagImg, 4)), before == 100);
        EXPECT_EQ(Flashed(Map(MapControl::OutpostImg, 1)), before == 100);
        EXPECT_EQ(state_.ArmyWaypoint1, 50);
        EXPECT_EQ(state_.WalkDirection, 1) << "down-left from 42";
    }
    const MapRect outpost = view_.map.ObjectRect(Map(MapControl::OutpostImg, 1));
    state_.OutpostState = {100, 0};
    Click(42, 50);
    EXPECT_EQ(view_.map.ObjectRect(Map(MapControl::FlagImg, 4)).top, outpost.top - 35);
}

// Windmill 3's menu answers only the right button, only while one of the three camps stands on waypoint 50
// (its marker changes with the click that sends it there) and only while the windmill is not the player's
// (100); its button stands 30 up and left of the windmill, and burning it costs diplomacy and religion.
TEST(Stage15Sites, Windmill3sMenuNeedsTheRightButtonACampOn50AndState100) {
    const WaypointEventTable table = Stage15Scenario().MarkerEvents();
    const WaypointEvent* menu = FindWindmillMenu(table, 3);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->waypoint, 50);
    EXPECT_EQ(FindWindmillMenu(table, 1), nullptr) << "windmill 1 keeps the shared menu";
    struct Row {
        int button;
        uint8_t campOn50; // 0 none
        uint8_t windmill;
        bool opens;
    };
    const Row rows[] = {
        {2, 2, 100, true},  {1, 2, 100, false}, {2, 0, 100, false},
        {2, 3, 200, false}, {2, 1, 3, false},   {2, 3, 100, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "button " << r.button << " camp " << int{r.campOn50} << " state " << int{r.windmill});
        GameState state;
        state.WindmillState = {200, 100, r.windmill};
        state.SelectedArmy = 1;
        state.ArmyMarker1 = MapMarker::Waypoint(42);
        state.ArmyMarker2 = MapMarker::EmptyOf(2);
        state.ArmyMarker3 = MapMarker::EmptyOf(3);
        if (r.campOn50 != 0) Camp(state, r.campOn50).Marker = MapMarker::Waypoint(50);
        test::RecordingSitesView view;
        view.places[MapObjectName(Map(MapControl::WindmillImg, 3))] = MapRect{545, 945, 50, 70};
        WindmillMenu_MouseDown(state, view, 3, r.button, menu->waypoint);
        const auto& burn = view.Button(SmallButton::Village1Pic);
        EXPECT_EQ(burn.visible, r.opens);
        EXPECT_EQ(state.SelectedVillage, r.opens ? 6 : 0);
        EXPECT_EQ(state.SelectedArmy, 1);
        if (!r.opens) continue;
        EXPECT_EQ((std::array{burn.left, burn.top}), (std::array<int16_t, 2>{515, 915}));
        state.Diplomacy = 50;
        state.Religion = 50;
        Village1Pic_Click(state, view);
        EXPECT_EQ(state.WindmillState[2], 3);
        EXPECT_EQ(state.Diplomacy, 47);
        EXPECT_EQ(state.Religion, 42);
    }
}

} // namespace
} // namespace thornmere
