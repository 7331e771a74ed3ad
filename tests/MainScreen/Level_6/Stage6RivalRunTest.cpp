// A seeded stage-6 game of 46 turns through the recording host: rival lord 1 starts in his bailey with
// stage 6's leader, meets four guards with his assassins at turn 24, raises his garrison and field army by
// the script, declares war at turn 33 with only a message, fights the village battle (lost by the militia) at
// 37, besieges the castle for four turns from 40, builds the fort at 43 and fights the siege battle at 44
// against the army camp in the castle. (The assassins' turn and the reviewed trace are in the stages' table,
// stages/StageRivalRunTest.cpp.)

#include "support/RivalRun.h"

#include "Level_6/Stage6Data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace thornmere::testing {
namespace {

struct Stage6Run : RivalRun {
    explicit Stage6Run(uint8_t guards, int turns = 46)
        : RivalRun(Stage6Data(), Stage6RivalRules(), 606, guards) {
        Play(turns);
    }
};

// The low-religion line of the leader's attributes: diplomacy 75 to 72, a status of 44, no bonus or event.
TEST(Stage6RivalRun, TheFirstTurnTakesTheLowReligionLine) {
    Stage6Run run(4, 1);
    EXPECT_EQ(run.state.Rival1.RivalDiplomacy, 72);
    EXPECT_EQ((run.state.Rival1.RivalLeadership + run.state.Rival1.RivalNobility +
               run.state.Rival1.RivalDiplomacy + run.state.Rival1.RivalReligion) /
                  4,
              44);
    EXPECT_TRUE(run.events.empty());
}

TEST(Stage6RivalRun, CastleWarVillageBattleAndSiegeComeOnTheirTurns) {
    Stage6Run run(4);
    ASSERT_TRUE(run.state.PlayerAlive.isTrue());
    // The bailey stands from the start: turn 20 builds nothing.
    EXPECT_TRUE(Holds(run.trace[19], " castle=0,-1,0,0,0 ")) << run.trace[19];
    // The declaration opens no dialog; the siege does.
    EXPECT_EQ(run.EventsOf({22, 23, 24}), (std::vector<std::pair<uint8_t, uint8_t>>{{40, 23}}));
    EXPECT_TRUE(Holds(run.trace[32], " war=4 ")) << run.trace[32]; // 5 at 33, counted down
    // Four turns of siege from turn 40: 3 left after it.
    EXPECT_TRUE(Holds(run.trace[39], " siege=3")) << run.trace[39];
    // The fort from turn 43.
    EXPECT_TRUE(Holds(run.trace[41], " castle=0,-1,0,0,0 ")) << run.trace[41];
    EXPECT_TRUE(Holds(run.trace[42], " castle=0,0,-1,0,0 ")) << run.trace[42];
    EXPECT_EQ(run.host.map.Object(Map(MapControl::WarBuilding2)).picture,
              static_cast<int>(MapPicture::FortRes));

    ASSERT_EQ(run.host.map.battleTurns, (std::vector<uint8_t>{37, 44}));
    const float villageMorale = std::floor(run.moraleAtBattle[0]);
    EXPECT_EQ(run.host.map.battles[0], (BattleLaunch{"village1", 0, 2, 0, 4, 8, 4, villageMorale}));
    EXPECT_EQ(run.host.map.battles[1], (BattleLaunch{"keep1", 2, 2, 0, 1, 8, 0, run.moraleAtBattle[1]}));
}

// Rival lord 1's unhappy people rise in village 2, on its marker; the plunder is the rebels', so the player's
// gold, diplomacy and religion stay as they were.
TEST(Stage6Rebels, Village2RisesOnItsMarkerAndSparesThePlayersRealm) {
    GameState state;
    RivalTestHost host{state, Stage6Data()};
    RivalLords rivals{Stage6RivalRules()};
    StartStage(state, Stage6Data(), 606);
    state.Rival1.RivalHappiness = 0; // stays below 20 after the turn's gains
    state.Rival1.RivalLeadership = 0;
    state.Rival1.RivalNobility = 0;
    state.TurnNumber = 5;
    const int32_t gold = state.Gold;
    const auto diplomacy = state.Diplomacy;
    const auto religion = state.Religion;
    rivals.RunRivalLordsTurn(state, host);

    EXPECT_TRUE(state.RebelArmyOn[1].isTrue());
    EXPECT_EQ(state.VillageState[1], 3);
    EXPECT_GE(state.RebelArmySize[2], 20);
    EXPECT_LE(state.RebelArmySize[2], 69);
    EXPECT_EQ(state.Gold, gold);
    EXPECT_EQ(state.Diplomacy, diplomacy);
    EXPECT_EQ(state.Religion, religion);
    const MapRect marker = host.map.ObjectRect(Map(MapControl::WalkTo, 56));
    const MapRect camp = host.map.ObjectRect(Map(MapControl::RebelionArmyImg, 2));
    EXPECT_EQ(camp.left, marker.left);
    EXPECT_EQ(camp.top, marker.top - 25);
    EXPECT_TRUE(host.map.IsShown(Map(MapControl::RebelionArmyImg, 2)));
}

} // namespace
} // namespace thornmere::testing
