// Stage 2's waypoint events through the marker click, with a seeded generator and scripted answers: the
// guards (in split mode too), the allies who join before the split dialog, the claims, the villages' gift,
// the windmills and the chest's draws.

#include "support/MarkerClicks.h"

#include "Level_2/Stage2Scenario.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

// Sends camps from marker to marker through Click and checks what each arrival leaves in state_
// and on the scripted view_. Each test is a table of rows run against one shared fixture, so a row
// first sets back the fields that an earlier row or pass has used up. Where the outcome hangs on
// random draws, the test replays them on a copy of state_.Random taken before the click, which
// makes the order of the handler's draws part of what is checked. Most rows then click a second
// time to show whether the event happens once or on each visit.
constexpr Bool16 T = Bool16::True();

class Stage2EventsTest : public test::MarkerClicks<Stage2Scenario> {
  protected:
    Stage2EventsTest() : MarkerClicks(Stage2Data(), 1234.5) {
        state_.ArmySize1 = 303;
        // 1 is a chest not yet opened; opening it leaves 2.
        state_.ChestState = {1, 0, 0};
    }
};

// A guard asks for the attack and the camp stays, also while a split-off army's waypoint is picked; once
// beaten, the marker walks.
TEST_F(Stage2EventsTest, GuardsBarTheWayUntilBeatenInSplitModeToo) {
    // The columns are from, to, the enemy kind, the guard and the direction of the walk once the
    // guard is beaten. Kinds count from 1 while the guards' places count from 0: kinds 1 to 3 are
    // outlaw bands 0 to 2, kinds 4 to 6 are rebels 0 to 2, and 13 is the ruins.
    const RoadBlock rows[] = {
        {13, 14, 1, OutlawBand(0), 8},   {75, 76, 2, OutlawBand(1), 6}, {64, 65, 3, OutlawBand(2), 2},
        {41, 42, 4, Rebels(0), 5},       {78, 79, 5, Rebels(1), 4},     {69, 70, 6, Rebels(2), 6},
        {55, 56, 13, RuinsGuardians, 5},
    };
    ExpectRoadBlocks(rows);
}

// Each allied army adds its own draws to the selected camp before the split dialog opens, once.
TEST_F(Stage2EventsTest, AlliesJoinWithTheirOwnDrawsBeforeTheSplit) {
    struct Row {
        uint8_t from;
        uint8_t to;
        // A member pointer, so one loop body can set and read either army's flag.
        Bool16 GameState::*waiting;
        uint8_t image;
        std::vector<std::tuple<int16_t ArmyUnits::*, int, int>> draws; // unit, span, base; span 0 no draw
    };
    // The draws stand in the order the handler makes them. Swapping two entries gives each unit
    // another number from the generator and the comparison fails.
    const Row rows[] = {
        {31,
         32,
         &GameState::AlliesWaiting1,
         1,
         {{&ArmyUnits::Archer, 200, 50},
          {&ArmyUnits::ClubMan, 200, 50},
          {&ArmyUnits::SwordMan, 100, 50},
          {&ArmyUnits::Cavalry, 100, 50}}},
        {50,
         51,
         &GameState::AlliesWaiting2,
         2,
         {{&ArmyUnits::Archer, 300, 100}, {&ArmyUnits::ClubMan, 70, 30}, {&ArmyUnits::SwordMan, 70, 30}}},
    };
    for (const Row& row : rows) {
        for (const uint8_t split : {uint8_t{0}, uint8_t{1}}) {
            SCOPED_TRACE(std::to_string(row.to) + " split " + std::to_string(split));
            // The pass before has cleared the flag and filled the camp, so both are set back
            // before the next arrival.
            state_.*row.waiting = T;
            state_.ArmyUnits1 = {};
            state_.SplitMode = split;
            view_.splitAnswer = 0;
            // A copy, taken before the click: drawing from state_.Random itself would move the
            // generator on and the handler would get other numbers.
            VbRandom probe = state_.Random;
            std::vector<int32_t> expected;
            for (const auto& [unit, span, base] : row.draws) expected.push_back(probe.Draw(span, base));
            ArmyUnits atSplit;
            // Records the camp at the moment the split dialog opens. Allies who joined only
            // afterwards would be missing from this copy.
            view_.onSplit = [&] { atSplit = state_.ArmyUnits1; };
            Click(row.from, row.to);
            // Without split mode no dialog opens and atSplit stays empty, so the camp after the
            // click is compared instead.
            const ArmyUnits& joined = split == 1 ? atSplit : state_.ArmyUnits1;
            for (std::size_t i = 0; i < row.draws.size(); ++i)
                EXPECT_EQ(joined.*std::get<0>(row.draws[i]), expected[i]) << i;
            EXPECT_EQ(joined.Monk, row.image == 1 ? 1 : 0) << "the first army's monk, without a draw";
            EXPECT_FALSE((state_.*row.waiting).isSet());
            EXPECT_FALSE(view_.map.IsShown(Map(MapControl::AlliesArmyImg, row.image)));
            EXPECT_TRUE(Flashed(Map(MapControl::AlliesArmyImg, row.image)));
            // Joined once: a second arrival adds nothing.
            const ArmyUnits after = state_.ArmyUnits1;
            // With split mode off, the second click compares the whole camp without a dialog in
            // between.
            state_.SplitMode = 0;
            Click(row.from, row.to);
            EXPECT_EQ(state_.ArmyUnits1, after);
            // The callback holds a reference to atSplit, which ends with this pass, so it must not
            // outlive it.
            view_.onSplit = nullptr;
        }
    }
}

TEST_F(Stage2EventsTest, MonumentsAndTheOutpostAreClaimedOnceAndCallTheScoutOff) {
    struct Row {
        uint8_t from;
        uint8_t to;
        std::size_t owner; // MonumentOwner place, or the outpost's when `outpost`
        bool outpost;
        uint8_t element;
        MapObject image;
    };
    const Row rows[] = {
        {21, 22, 6, false, 3, Map(MapControl::ObeliskImg1)},
        {35, 36, 1, false, 2, StageObject("ADolmenImg1")},
        {53, 54, 0, false, 1, Map(MapControl::DolmenImg1)},
        {61, 62, 0, true, 4, Map(MapControl::OutpostImg, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int{row.to});
        // Rival lord 1's flag stands on the site; a scout is out to target 1.
        view_.map.CreateElement(Map(MapControl::EFlagImg1, row.element));
        view_.map.SetObjectVisible(Map(MapControl::EFlagImg1, row.element), true);
        state_.ScoutState = 3;
        state_.ScoutTarget = 1;
        Click(row.from, row.to);
        if (row.outpost) {
            EXPECT_EQ(state_.OutpostState[0], 200);
            EXPECT_EQ(state_.ScoutTarget, 1) << "the outpost leaves the scout alone";
        } else {
            // Owner 1 is the player. Calling the scout off means target 0 and state 200, in place
            // of the 1 and 3 set above.
            EXPECT_EQ(state_.MonumentOwner[row.owner], 1);
            EXPECT_EQ(state_.ScoutTarget, 0);
            EXPECT_EQ(state_.ScoutState, 200);
        }
        EXPECT_FALSE(view_.map.IsShown(Map(MapControl::EFlagImg1, row.element)));
        const MapRect flag = view_.map.Object(Map(MapControl::FlagImg, row.element)).rect;
        const MapRect site = view_.map.Object(row.image).rect;
        EXPECT_TRUE(view_.map.IsShown(Map(MapControl::FlagImg, row.element)));
        EXPECT_EQ(flag.left, site.left);
        // The player's flag takes the site's left edge and stands 35 pixels above its top; a site
        // with its top at 400 has the flag at 365.
        EXPECT_EQ(flag.top, site.top - 35);
        EXPECT_TRUE(Flashed(row.image));
        // A second arrival changes nothing; a monument's still calls a scout off.
        state_.ScoutState = 3;
        state_.ScoutTarget = 1;
        // Forgets the first arrival's flash, which would otherwise count for the second.
        view_.map.calls.clear();
        Click(row.from, row.to);
        EXPECT_FALSE(Flashed(row.image));
        EXPECT_EQ(state_.ScoutTarget, row.outpost ? 1 : 0);
    }
}

TEST_F(Stage2EventsTest, VillagesGiveTheirGiftOnceAndWindmillsJoinEveryTime) {
    struct Row {
        uint8_t from;
        uint8_t to;
        std::size_t village;
        MapObject image;
    };
    for (const Row& row :
         {Row{69, 70, 2, Map(MapControl::VillageImg, 3)}, Row{78, 79, 1, Map(MapControl::VillageImg, 2)}}) {
        SCOPED_TRACE(int{row.to});
        // Starting from nothing, two visits must still total one gift: 150 gold, not 300.
        state_.Gold = state_.Wood = state_.Stone = state_.Ore = 0;
        Click(row.from, row.to);
        Click(row.from, row.to);
        EXPECT_EQ((std::array{state_.Gold, state_.Wood, state_.Stone, state_.Ore}),
                  (std::array<int32_t, 4>{150, 230, 100, 300}));
        EXPECT_EQ(state_.VillageState[row.village], 200);
        EXPECT_TRUE(Flashed(row.image));
    }
    // The values 7 and 100 both have to end at 200, so joining does not depend on what the
    // windmill held before.
    state_.WindmillState = {200, 7, 100};
    Click(80, 81);
    Click(66, 67);
    EXPECT_EQ(state_.WindmillState, (std::array<uint8_t, 3>{200, 200, 200}));
    // Windmill 1 already stands at 200 and still flashes, unlike a village or a claimed site.
    Click(44, 50);
    EXPECT_TRUE(Flashed(Map(MapControl::WindmillImg, 1)));
    Click(41, 42);
    EXPECT_TRUE(Flashed(Map(MapControl::VillageImg, 1)));
}

TEST_F(Stage2EventsTest, TheChestGivesTheFindOfItsDraw) {
    struct Row {
        int32_t draw;
        uint8_t code;
    };
    // The rows sit on both sides of each limit: a draw up to 99 gives 16, 100 to 149 gives 17, and
    // 150 or more gives 18.
    for (const Row& r : {Row{99, 16}, Row{100, 17}, Row{149, 17}, Row{150, 18}}) {
        SCOPED_TRACE(r.draw);
        uint32_t seed = 0;
        // Looks for a seed whose first draw after Randomize is the wanted one. The probe repeats
        // the handler's steps in order, seed, Randomize, then Draw(200, 50); a further draw in the
        // handler before this one would break the match.
        for (;; ++seed) {
            VbRandom probe = state_.Random;
            probe.Seed(seed);
            probe.Randomize();
            if (probe.Draw(200, 50) == r.draw) break;
            // Ends the search with a failure if no seed gives the draw, instead of looping on.
            ASSERT_LT(seed, 1'000'000U);
        }
        state_.Random.Seed(seed);
        // The row before left the chest at 2, and an opened chest gives no event.
        state_.ChestState[0] = 1;
        view_.events.clear();
        Click(48, 49);
        ASSERT_EQ(view_.events.size(), 1U);
        EXPECT_EQ(view_.events[0].Code, r.code);
        EXPECT_EQ(state_.ChestState[0], 2);
        EXPECT_FALSE(view_.map.IsShown(Map(MapControl::ChestImg, 1)));
    }
    view_.events.clear();
    Click(48, 49);
    EXPECT_TRUE(view_.events.empty()) << "taken";
}

} // namespace
} // namespace thornmere
