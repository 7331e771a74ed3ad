// The scout's mission at the end of a turn and the stage's victory test.

#include "support/FakeScenarioView.h"
#include "support/ScoutRolls.h"

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "Level_8/Stage8Data.h"
#include "core/GameState.h"
#include "stages/StageScout.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::FakeObject;
using test::FakeScenarioView;

// Plays the end of a turn for a scout and the victory check against a fake view. Mission fixes the
// clock and picks a seed for a wanted roll, so each outcome is chosen by the test. SendOut writes
// the mission into the state and EndTurn resolves it; the results are read from the monument
// owners, the message log, the pending clip and the map's flags. The victory tests set the rival
// and the outlaws directly and look for the call that opens the objectives.
constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

using test::NoRivalLords;

using test::QuietLog;
using test::SeedRolling;
constexpr double kClock = test::kScoutClock;

struct Mission {
    GameState state;
    FakeScenarioView view;
    QuietLog log;
    NoRivalLords rivals;
    Stage13Scenario scenario;

    // The same data goes to the view and to the scenario, so a test that changes a stage changes
    // both alike.
    explicit Mission(const StageData& data = Stage13Data()) : view(data), scenario(data, rivals) {
        // The fixed clock comes with the same support header as SeedRolling, and keeps a run
        // independent of the time of day.
        state.Random.SetClock([] { return kClock; });
        // Shown from the start, so a test can tell whether the end of a turn removed it.
        view.SetObjectVisible(Map(MapControl::ScoutStatusImg), true);
    }
    // A count of 0 turns makes the next EndTurn resolve the mission. The seed is chosen for the
    // wanted roll, so nothing else should draw a number between SendOut and EndTurn.
    void SendOut(uint8_t target, uint8_t turns, int32_t roll) {
        state.ScoutTarget = target;
        state.ScoutState = turns;
        state.Random.Seed(SeedRolling(roll));
    }
    void EndTurn() { scenario.ResolveScoutMission(state, view, log); }
};

TEST(ResolveScoutMission, CountsDownAndLeavesNoScoutAlone) {
    struct Case {
        uint8_t before, after;
    };
    // Counts from 1 to 199 go down by one, while 200 and above stay as they are. Zero is missing
    // from the cases because it resolves the mission instead of counting.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{4, 3}, Case{199, 198}, Case{200, 200}, Case{201, 201},
                         Case{255, 255}}) {
        Mission m;
        m.state.ScoutState = c.before;
        m.state.ScoutTarget = 2;
        m.EndTurn();
        EXPECT_EQ(m.state.ScoutState, c.after) << int{c.before};
        EXPECT_EQ(m.state.ScoutTarget, 2) << int{c.before};
        EXPECT_EQ(m.state.MessageLog.MessageCount2, 0) << int{c.before};
        // A turn that merely counts down reports nothing and leaves the scout's icon up.
        EXPECT_TRUE(m.view.IsShown(Map(MapControl::ScoutStatusImg))) << int{c.before};
    }
}

TEST(ResolveScoutMission, AScoutIsResolvedOneTurnAfterHisCountReachesZero) {
    Mission m;
    // The count runs 4, 3, 2, 1, 0 over four turns, and the fifth finds 0 and rolls. A roll of 150
    // is above the least of 140, and target 3 is the monument at owner index 7.
    m.SendOut(3, 4, 150);
    for (int turn = 1; turn <= 4; ++turn) {
        m.EndTurn();
        EXPECT_EQ(m.state.MonumentOwner[7], 0) << "turn " << turn;
    }
    m.EndTurn();
    EXPECT_EQ(m.state.MonumentOwner[7], 1) << "the statue at the fifth end of turn";
    EXPECT_EQ(m.state.ScoutState, 200);
}

struct Roll {
    const char* name;
    bool stagesFiveToSeven;
    int32_t roll;
    bool succeeds;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const Roll& c, std::ostream* os) {
    *os << c.name;
}

class ScoutRoll : public ::testing::TestWithParam<Roll> {};

TEST_P(ScoutRoll, SucceedsFromTheStagesLeastRoll) {
    const Roll& c = GetParam();
    // A copy, so that putting in another scout leaves the shared stage 13 data alone. The swap has
    // to come before the Mission is built from it.
    StageData stage = Stage13Data();
    // Stage 7's scout, whose targets stand on its map as the cross stands on this one (stage 5's stand off
    // its map and draw no flag).
    if (c.stagesFiveToSeven) stage.Scout = StageScoutOf(7);
    Mission m(stage);
    m.SendOut(2, 0, c.roll);
    m.EndTurn();

    // Stops the test here if no line was written, since the next check reads the first one.
    ASSERT_EQ(m.state.MessageLog.MessageCount2, 1);
    EXPECT_EQ(m.state.MessageLog.MsgLbl2[0], CampaignText(c.succeeds ? 85 : 86));
    // Stage 13's scout marks the clip; the seven-in-ten scout asks for none.
    EXPECT_EQ(m.state.PendingMovie[1], c.stagesFiveToSeven ? 0 : (c.succeeds ? 1 : 2));
    EXPECT_EQ(m.state.MonumentOwner[2], c.succeeds ? 1 : 0) << "the cross";
    EXPECT_EQ(m.view.IsShown(Map(MapControl::FlagImg, 2)), c.succeeds);
    EXPECT_FALSE(m.view.IsShown(Map(MapControl::ScoutStatusImg)));
    // Success or failure, the mission ends the same way: the state returns to 200, no scout out,
    // and the target to 0.
    EXPECT_EQ(m.state.ScoutState, 200);
    EXPECT_EQ(m.state.ScoutTarget, 0);
}

// Each least roll is tried together with the number just below it. Over rolls from 100 to 199, a
// least roll of 140 leaves 60 winning numbers and 130 leaves 70.
INSTANTIATE_TEST_SUITE_P(Boundaries, ScoutRoll,
                         ::testing::Values(Roll{"Stage13Roll139Fails", false, 139, false},
                                           Roll{"Stage13Roll140Succeeds", false, 140, true},
                                           Roll{"Stage13Roll199Succeeds", false, 199, true},
                                           Roll{"Stage13Roll100Fails", false, 100, false},
                                           Roll{"Stages5To7Roll129Fails", true, 129, false},
                                           Roll{"Stages5To7Roll130Succeeds", true, 130, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Stages 5 to 7 share their scout's targets; each stage's come from its bundle (stages 8, 13 and the
// tutorial), stage 10's from stage 8's; a number outside the stage list has no target.
TEST(StageScout, EachStagesTargetsAreItsBundles) {
    const ScoutRules shared = StageScoutOf(5);
    EXPECT_EQ(shared.successRoll, 130);
    for (const uint8_t stage : {6, 7}) {
        const ScoutRules rules = StageScoutOf(stage);
        EXPECT_EQ(rules.successRoll, shared.successRoll) << int{stage};
        // Compares the targets one by one by the site their flag stands on, so a different order
        // would fail as well.
        for (std::size_t i = 0; i < rules.targets.size(); ++i)
            EXPECT_EQ(rules.targets[i].flag.site, shared.targets[i].flag.site) << int{stage} << " " << i;
    }
    EXPECT_EQ(StageScoutOf(13).successRoll, Stage13Data().Scout.successRoll);
    EXPECT_EQ(StageScoutOf(8).successRoll, Stage8Data().Scout.successRoll);
    // The tutorial's scout goes to its dolmen, seven in ten succeeding.
    EXPECT_EQ(StageScoutOf(18).successRoll, 130);
    EXPECT_EQ(StageScoutOf(10).successRoll, Stage8Data().Scout.successRoll);
    // A number outside the list yields rules with a roll of 0 and does not stop the program.
    EXPECT_EQ(StageScoutOf(0).successRoll, 0);
}

TEST(ResolveScoutMission, TakingTheCrossFromRivalLordOneReplacesHisFlag) {
    Mission m;
    m.state.MonumentOwner[2] = 2;
    // Changing the owner in the state draws nothing, so the rival's flag has to be raised by hand.
    m.view.CreateElement(Map(MapControl::EFlagImg1, 2));
    m.view.SetObjectVisible(Map(MapControl::EFlagImg1, 2), true);
    // 140 is the lowest roll that succeeds.
    m.SendOut(2, 0, 140);
    m.EndTurn();
    EXPECT_EQ(m.state.MonumentOwner[2], 1);
    EXPECT_FALSE(m.view.IsShown(Map(MapControl::EFlagImg1, 2)));
    const FakeObject& flag = m.view.Object(Map(MapControl::FlagImg, 2));
    EXPECT_TRUE(flag.exists && flag.visible);
    EXPECT_EQ(flag.rect.left, 200) << "the cross's left";
    EXPECT_EQ(flag.rect.top, 110 - 35) << "35 pixels above the cross";
    EXPECT_FALSE(m.view.IsShown(Map(MapControl::FlagImg, 1)));
    EXPECT_FALSE(m.view.IsShown(Map(MapControl::FlagImg, 3)));
}

TEST(ResolveScoutMission, AFullMilitaryListDropsTheLineButTheMonumentChangesHands) {
    Mission m;
    // Eight lines fill the list. Only the count is set, so the slots themselves are still empty.
    m.state.MessageLog.MessageCount2 = 8;
    m.SendOut(1, 0, 180);
    m.EndTurn();
    EXPECT_EQ(m.state.MessageLog.MessageCount2, 8);
    // The last slot is still empty, so the new line has not overwritten it either.
    EXPECT_EQ(m.state.MessageLog.MsgLbl2[7], TableText{});
    EXPECT_EQ(m.state.MonumentOwner[0], 1) << "the dolmen";
    EXPECT_TRUE(m.view.IsShown(Map(MapControl::FlagImg, 1)));
}

TEST(ResolveScoutMission, ATargetOutsideOneToThreeChangesNoMonumentButEndsTheMission) {
    // The numbers next to the valid targets 1 to 3 on both sides.
    for (const uint8_t target : {0, 4}) {
        Mission m;
        // A winning roll, so an unchanged monument is due to the target and not to a failed
        // mission.
        m.SendOut(target, 0, 190);
        const auto owners = m.state.MonumentOwner;
        m.EndTurn();
        EXPECT_EQ(m.state.MonumentOwner, owners) << int{target};
        // The clip for a success is still marked, as the roll decides it and not the target.
        EXPECT_EQ(m.state.PendingMovie[1], 1) << int{target};
        EXPECT_EQ(m.state.ScoutState, 200) << int{target};
        for (uint8_t element = 1; element <= 5; ++element) {
            EXPECT_FALSE(m.view.IsShown(Map(MapControl::FlagImg, element))) << int{target};
        }
    }
}

// ---- Victory

TEST(CheckStageVictory, OpensTheObjectivesOnceRivalLordOneAndEveryOutlawBandAreGone) {
    struct Case {
        Bool16 rivalAlive;
        std::array<Bool16, 3> outlaws;
        bool won;
    };
    // The first case fails on the rival alone, the next three on the outlaws alone, and one
    // remaining band is enough to block the victory.
    for (const Case& c : {Case{T, {F, F, F}, false}, Case{F, {F, T, F}, false}, Case{F, {T, T, T}, false},
                          Case{F, {F, F, T}, false}, Case{F, {F, F, F}, true}}) {
        Mission m;
        m.state.Rival1.RivalAlive = c.rivalAlive;
        m.state.OutlawArmyOn = c.outlaws;
        m.scenario.CheckStageVictory(m.state, m.view);
        EXPECT_EQ(m.view.Called("ShowObjectives"), c.won);
    }
}

TEST(CheckStageVictory, TheDebugVictorySetsWhatTheTestAsksFor) {
    Mission m;
    m.state.Rival1.RivalAlive = T;
    m.state.OutlawArmyOn = {T, T, T};
    // Starts from a state that meets none of the conditions. This call changes the values, and the
    // check after it opens the objectives.
    m.scenario.SetStageGoalValues(m.state);
    m.scenario.CheckStageVictory(m.state, m.view);
    EXPECT_TRUE(m.view.Called("ShowObjectives"));
}

// A stage whose goal counts units has their totals over the three camps written into the recruiting scratch
// on every test, won or not, each at its count's width (the warlords in 8 bits); the scratch's other counts
// and the camps stay; without totals the scratch is left alone.
TEST(CheckStageVictory, TheGoalsTotalsGoIntoTheScratchOnEveryTest) {
    constexpr std::array<UnitType, 2> kTotals = {UnitType::Archer, UnitType::Warlord};
    StageData data = Stage13Data();
    data.GoalTotals = kTotals;
    Mission m(data);
    m.state.Rival1.RivalAlive = T; // the goal is not met
    // Archers add up to 100 + 20 + 3 = 123. Warlords add up to 260, which wraps in 8 bits to 260 -
    // 256 = 4.
    m.state.ArmyUnits1 = {.Archer = 100, .Warlord = 200};
    m.state.ArmyUnits2 = {.Archer = 20, .Warlord = 50};
    m.state.ArmyUnits3 = {.Archer = 3, .Warlord = 10}; // the camp does not exist: it counts all the same
    // Holds other values beforehand, to show that a total replaces the old count instead of adding
    // to it, and that swordsmen, who are not in the totals, keep their 9.
    m.state.TempArmy.Units = {.Archer = 7, .SwordMan = 9, .Warlord = 1};
    m.scenario.CheckStageVictory(m.state, m.view);
    EXPECT_FALSE(m.view.Called("ShowObjectives"));
    EXPECT_EQ(m.state.TempArmy.Units, (ArmyUnits{.Archer = 123, .SwordMan = 9, .Warlord = 4}));
    EXPECT_EQ(m.state.ArmyUnits1, (ArmyUnits{.Archer = 100, .Warlord = 200}));

    // Stage 13's own data has no totals, so the scratch keeps its 7 although the camp has 100
    // archers.
    Mission without;
    without.state.ArmyUnits1.Archer = 100;
    without.state.TempArmy.Units.Archer = 7;
    without.scenario.CheckStageVictory(without.state, without.view);
    EXPECT_EQ(without.state.TempArmy.Units.Archer, 7);
}

} // namespace
} // namespace thornmere
