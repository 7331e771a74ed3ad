// Stage 3's waypoint events through the marker click, with scripted answers: the guards (in split mode
// too), village 2's gift, windmill 2's claim by the split dialog's answer, the flashes, and the map's
// animations.

#include "support/FakeScenarioView.h"
#include "support/MarkerClicks.h"

#include "Level_3/Stage3Scenario.h"
#include "scenario/ScenarioShared.h"

#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

class Stage3EventsTest : public test::MarkerClicks<Stage3Scenario> {
  protected:
    Stage3EventsTest() : MarkerClicks(Stage3Data(), 1234.5) { state_.ArmySize1 = 308; }

    // Each click finds the walk's timer stopped, as after the last walk ended.
    void Click(uint8_t from, uint8_t to) {
        view_.armyTimer = false;
        MarkerClicks::Click(from, to);
    }
};

// The rebels of either village and outlaw band 1 at 27 ask for the attack and the camp stays, also while a
// split-off army's waypoint is picked; once beaten, the marker walks.
TEST_F(Stage3EventsTest, GuardsBarTheWayUntilBeatenInSplitModeToo) {
    const RoadBlock rows[] = {
        {17, 18, 4, Rebels(0), 5},
        {26, 27, 1, OutlawBand(0), 2},
        {28, 29, 5, Rebels(1), 6},
    };
    ExpectRoadBlocks(rows);
}

// Village 2 at 100 joins with its gift once; the player's village gives nothing more.
TEST_F(Stage3EventsTest, Village2JoinsOnceWithItsGift) {
    state_.Gold = 1000, state_.Wood = 1000, state_.Stone = 1000, state_.Ore = 1000;
    Click(28, 29);
    EXPECT_EQ(state_.ArmyWaypoint1, 29);
    EXPECT_EQ(state_.Gold, 1150);
    EXPECT_EQ(state_.Wood, 1230);
    EXPECT_EQ(state_.Stone, 1100);
    EXPECT_EQ(state_.Ore, 1300);
    EXPECT_EQ(state_.VillageState[1], 200);
    EXPECT_TRUE(Flashed(Map(MapControl::VillageImg, 2)));
    Click(28, 29);
    EXPECT_EQ(state_.Gold, 1150);
    EXPECT_EQ(state_.Ore, 1300);
    EXPECT_EQ(state_.VillageState[1], 200);
}

// Windmill 2 by the split dialog's answer: a cancelled split walks nobody and leaves the windmill as it was;
// a pending split walks nobody but claims it; a confirmed one walks and claims.
TEST_F(Stage3EventsTest, Windmill2IsClaimedUnlessTheSplitIsCancelled) {
    struct Row {
        uint8_t answer;
        uint8_t windmill;
        bool walks;
    };
    for (const Row r : {Row{2, 100, false}, Row{1, 200, false}, Row{0, 200, true}}) {
        SCOPED_TRACE("split answer " + std::to_string(r.answer));
        state_.WindmillState[1] = 100;
        state_.SplitMode = 1;
        view_.splitAnswer = r.answer;
        Click(22, 23);
        EXPECT_GT(view_.splitDialogs, 0);
        EXPECT_EQ(state_.WindmillState[1], r.windmill);
        EXPECT_EQ(state_.ArmyWaypoint1, r.walks ? 23 : 22);
        EXPECT_EQ(view_.armyTimer, r.walks);
        EXPECT_EQ(Flashed(Map(MapControl::WindmillImg, 2)), r.windmill == 200);
        EXPECT_EQ(state_.SplitMode, r.answer == 2 ? 0 : r.answer);
        view_.map.calls.clear();
    }
}

// Each site flashes on its arrival only while the selector option is on.
TEST_F(Stage3EventsTest, SitesFlashOnlyWithTheSelectorsOn) {
    struct Row {
        uint8_t from, to;
        MapObject site;
    };
    const Row rows[] = {
        {16, 17, Map(MapControl::WindmillImg, 1)},
        {17, 18, Map(MapControl::VillageImg, 1)},
        {22, 23, Map(MapControl::WindmillImg, 2)},
        {28, 29, Map(MapControl::VillageImg, 2)},
    };
    for (const Bool16 selectors : {F, T}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(r.to) + " selectors " + std::to_string(selectors.raw));
            state_.GameOptions.ShowSelectors = selectors;
            state_.VillageState[1] = 100;
            view_.map.calls.clear();
            Click(r.from, r.to);
            EXPECT_EQ(state_.ArmyWaypoint1, r.to);
            EXPECT_EQ(Flashed(r.site), selectors.isTrue());
        }
    }
}

// The five timers of the map, and names it lacks switch nothing.
TEST(Stage3Animations, AllOnEnablesExactlyTheFiveTimers) {
    test::FakeScenarioView view(Stage3Data());
    Stage3Scenario scenario;
    for (const char* name : {"cave", "wave", "fish2", "chest", "Windmill"})
        scenario.StartAnimation(view, name);
    EXPECT_TRUE(view.timers.empty());
    scenario.SetMapAnimations(view, T);
    const std::vector<AnimationTimer> on = {AnimationTimer::WindMillTimer, AnimationTimer::GarryTimer,
                                            AnimationTimer::FishTimer, AnimationTimer::BirdTimer,
                                            AnimationTimer::RingSelectorTimer};
    EXPECT_EQ(view.timers.size(), on.size());
    for (const AnimationTimer timer : on) EXPECT_TRUE(view.TimerOn(timer)) << static_cast<int>(timer);
    scenario.SetMapAnimations(view, F);
    for (const AnimationTimer timer : on) EXPECT_FALSE(view.TimerOn(timer));
}

} // namespace
} // namespace thornmere
