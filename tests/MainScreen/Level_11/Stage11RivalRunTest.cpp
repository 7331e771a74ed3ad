// A seeded stage-11 game of 46 turns through the recording host: rival lord 1's assassins against four
// guards, his garrison replaced at turn 9 and his field army raised at 28, the war declared at 33 with the
// event dialog, the village battle (lost by the militia) at 37, the siege of four turns from 40 and its
// battle at 44 against the camp in the keep; rival lord 1's record follows the reviewed trace turn by turn.
// Without a camp in the keep the realm falls at 44 and the objectives screen tells why.

#include "support/RivalTestHost.h"
#include "support/RivalTrace.h"

#include "Level_11/Stage11Data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace thornmere::testing {
namespace {

struct Stage11Run {
    GameState state;
    RivalTestHost host{state, Stage11Data()};
    RivalLords rivals{Stage11RivalRules()};
    std::vector<std::string> trace;
    std::vector<std::pair<uint8_t, uint8_t>> events; // turn, event code
    std::vector<float> moraleAtBattle;

    Stage11Run(uint8_t campWaypoint, int turns) {
        StartStage(state, Stage11Data(), 1111);
        state.Guards = 4;
        state.ArmySize1 = 400; // the keep's cap
        state.ArmyWaypoint1 = campWaypoint;
        state.ArmyMarker1 = MapMarker::Waypoint(campWaypoint);
        host.OnEventDialog = [this](GameState& s, uint8_t code) { events.emplace_back(s.TurnNumber, code); };
        // The militia loses the village battle (nothing of the rival's changes); the siege battle is fought
        // later by the battle program.
        host.map.Outcome = [this](GameState& s, const BattleLaunch&) {
            moraleAtBattle.push_back(s.Rival1.RivalMorale);
        };
        for (int turn = 1; turn <= turns && state.PlayerAlive.isTrue(); ++turn) {
            EmptyMessageLog(state, host);
            state.TurnNumber = static_cast<uint8_t>(turn);
            rivals.RunRivalLordsTurn(state, host);
            trace.push_back(TraceLine(state));
        }
    }
    [[nodiscard]] bool Has(std::size_t turn, const std::string& field) const {
        return trace.at(turn - 1).find(" " + field + " ") != std::string::npos ||
               trace.at(turn - 1).ends_with(" " + field);
    }
};

TEST(Stage11RivalRun, TheScriptsTurnsTheWarAndTheSiegeBattle) {
    Stage11Run run(1, 46);
    ASSERT_TRUE(run.state.PlayerAlive.isTrue());
    EXPECT_TRUE(run.Has(9, "a1=2945")) << run.trace[8];
    EXPECT_TRUE(run.Has(28, "on=-1,-1,0")) << run.trace[27];
    EXPECT_TRUE(run.Has(28, "a2=491")) << run.trace[27];
    // Declared with the event dialog at 33 (5, shown as 4 after the countdown); the siege's dialog at 40.
    EXPECT_TRUE(run.Has(33, "war=4")) << run.trace[32];
    std::vector<std::pair<uint8_t, uint8_t>> war;
    std::copy_if(run.events.begin(), run.events.end(), std::back_inserter(war),
                 [](const auto& e) { return e.second >= 22 && e.second <= 24; });
    EXPECT_EQ(war, (std::vector<std::pair<uint8_t, uint8_t>>{{33, 24}, {40, 23}}));
    // Four turns of siege from turn 40 (army 2 alone, 20 heavy horsemen): 3 left after it.
    EXPECT_TRUE(run.Has(40, "siege=3")) << run.trace[39];

    ASSERT_EQ(run.host.map.battleTurns, (std::vector<uint8_t>{37, 44}));
    const float villageMorale = std::floor(run.moraleAtBattle[0]);
    EXPECT_EQ(run.host.map.battles[0], (BattleLaunch{"village1", 0, 2, 0, 4, 8, 5, villageMorale}));
    EXPECT_EQ(run.host.map.battles[1], (BattleLaunch{"keep1", 2, 2, 0, 1, 8, 0, run.moraleAtBattle[1]}));
}

TEST(Stage11RivalRun, RivalLordOneFollowsTheReviewedTrace) {
    Stage11Run run(1, 46);
    ExpectReviewedTrace(THORNMERE_STAGE11_RIVAL_TRACE, run.trace);
}

// With the camp at the gate when the siege battle is due, the realm falls: the objectives screen opens on
// its defeat view with the lost siege's text (table 1, entry 94), no battle and no event dialog.
TEST(Stage11RivalRun, AnUndefendedKeepFallsOnTheObjectivesScreen) {
    Stage11Run run(2, 46);
    EXPECT_EQ(run.state.PlayerAlive.raw, 0);
    EXPECT_EQ(run.trace.size(), 44U);
    EXPECT_EQ(run.state.DefeatReason, (TableText{1, 94}));
    EXPECT_TRUE(run.host.map.Called("ShowObjectives"));
    EXPECT_EQ(run.host.map.battleTurns, (std::vector<uint8_t>{37}));
    EXPECT_TRUE(
        std::none_of(run.events.begin(), run.events.end(), [](const auto& e) { return e.second == 22; }));
}

// Rival lord 1's unhappy people rise in village 2 unless a camp of the player stands on 20; the player's
// gold, diplomacy and religion are spared by the plunder.
TEST(Stage11Rebels, Village2RisesUnlessACampStandsOn20) {
    for (const uint8_t camp : {uint8_t{20}, uint8_t{2}}) {
        SCOPED_TRACE(int{camp});
        GameState state;
        RivalTestHost host{state, Stage11Data()};
        RivalLords rivals{Stage11RivalRules()};
        StartStage(state, Stage11Data(), 1111);
        state.Rival1.RivalHappiness = 0;
        state.Rival1.RivalLeadership = 0;
        state.Rival1.RivalNobility = 0;
        state.ArmyWaypoint1 = camp;
        state.Diplomacy = 40;
        state.Religion = 40;
        state.TurnNumber = 5;
        rivals.RunRivalLordsTurn(state, host);
        const bool rose = camp != 20;
        EXPECT_EQ(state.RebelArmyOn[1].isTrue(), rose);
        EXPECT_EQ(host.map.IsShown(Map(MapControl::RebelionArmyImg, 2)), rose);
        EXPECT_EQ(state.Gold, 20000);
        EXPECT_EQ(state.Diplomacy, 40);
        EXPECT_EQ(state.Religion, 40);
    }
}

} // namespace
} // namespace thornmere::testing
