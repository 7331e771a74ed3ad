// A seeded stage-13 game of 46 turns through the recording host, with a player who trains guards, keeps an
// army camp in the castle and wins the siege: the war, the village attack, the siege and its battle come on
// their turns, and rival lord 1's record follows the reviewed trace turn by turn.

#include "support/RivalTestHost.h"
#include "support/RivalTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace thornmere::testing {
namespace {

std::filesystem::path TracePath() {
    return THORNMERE_RIVAL_TRACE;
}

struct SeededRun {
    GameState state;
    RivalTestHost host{state};
    RivalLords rivals{Stage13RivalRules()};
    std::vector<std::string> trace;
    std::vector<std::pair<uint8_t, uint8_t>> events; // turn, event code
    std::vector<float> moraleAtBattle;

    SeededRun() {
        StartStage13(state);
        // The player: enough guards against the assassins, an army camp in the castle.
        state.Guards = 8;
        state.ArmyWaypoint1 = 1;
        state.ArmyMarker1 = MapMarker::Waypoint(1);
        host.OnEventDialog = [this](GameState& s, uint8_t code) { events.emplace_back(s.TurnNumber, code); };
        // The village militia holds and kills 300 of the attackers; the siege is won and army 2 destroyed.
        host.map.Outcome = [this](GameState& s, const BattleLaunch& launch) {
            moraleAtBattle.push_back(s.Rival1.RivalMorale);
            RivalState<3>& r = s.Rival1;
            if (launch.BattleKind == 0) {
                r.RivalArmyUnits[1].Archer = static_cast<int16_t>(r.RivalArmyUnits[1].Archer - 100);
                r.RivalArmyUnits[1].ClubMan = static_cast<int16_t>(r.RivalArmyUnits[1].ClubMan - 200);
            } else {
                r.RivalArmyOn[1] = Bool16::False();
                r.RivalArmyState[1] = kRivalArmyOffMap;
                r.RivalArmyUnits[1] = RivalArmyUnits{};
                s.Rival1SiegeCountdown = 200;
            }
        };
        for (int turn = 1; turn <= 46; ++turn) {
            EmptyMessageLog(state, host);
            state.TurnNumber = static_cast<uint8_t>(turn);
            rivals.RunRivalLordsTurn(state, host);
            trace.push_back(TraceLine(state));
        }
    }
};

TEST(Stage13RivalRun, WarVillageAttackAndSiegeComeOnTheirTurns) {
    SeededRun run;
    const std::vector<std::pair<uint8_t, uint8_t>> wars = {{33, 24}, {40, 23}};
    std::vector<std::pair<uint8_t, uint8_t>> warEvents;
    for (const auto& event : run.events)
        if (event.second == 24 || event.second == 23 || event.second == 22) warEvents.push_back(event);
    EXPECT_EQ(warEvents, wars);
    EXPECT_TRUE(run.state.PlayerAlive.isTrue());

    ASSERT_EQ(run.host.map.battles.size(), 2U);
    EXPECT_EQ(run.host.map.battleTurns, (std::vector<uint8_t>{37, 44}));
    const float villageMorale = std::floor(run.moraleAtBattle[0]);
    EXPECT_EQ(run.host.map.battles[0], (BattleLaunch{"village1", 0, 2, 0, 4, 8, 5, villageMorale}));
    EXPECT_EQ(run.host.map.battles[1], (BattleLaunch{"bailey1", 2, 2, 0, 1, 8, 1, run.moraleAtBattle[1]}));
    // The militia of 1000 people.
    EXPECT_EQ(run.state.NeutralUnits.Force[kBattleWorkSlot].Templar, 70);
    EXPECT_EQ(run.state.NeutralUnits.Force[kBattleWorkSlot].Paladin, 150);
}

TEST(Stage13RivalRun, RivalLordOneFollowsTheReviewedTrace) {
    SeededRun run;
    ExpectReviewedTrace(TracePath(), run.trace);
}

} // namespace
} // namespace thornmere::testing
