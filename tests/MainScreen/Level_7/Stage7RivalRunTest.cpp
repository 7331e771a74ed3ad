// A seeded stage-7 game of 46 turns through the recording host: rival lord 1's assassins against four guards,
// his garrison and field army by the script, the war declared at turn 33 with only a message, the village
// battle (lost by the militia) at 37, the siege of four turns from 40 and its battle at 44 against the army
// camp in the castle. (The assassins' turn and the reviewed trace are in the stages' table,
// stages/StageRivalRunTest.cpp.)

#include "support/RivalRun.h"

#include "Level_7/Stage7Data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace thornmere::testing {
namespace {

struct Stage7Run : RivalRun {
    explicit Stage7Run(uint8_t guards, int turns = 46)
        : RivalRun(Stage7Data(), Stage7RivalRules(), 707, guards) {
        Play(turns);
    }
};

TEST(Stage7RivalRun, WarVillageBattleAndSiegeComeOnTheirTurns) {
    Stage7Run run(4);
    ASSERT_TRUE(run.state.PlayerAlive.isTrue());
    // The declaration opens no dialog; the siege does.
    EXPECT_EQ(run.EventsOf({22, 23, 24}), (std::vector<std::pair<uint8_t, uint8_t>>{{40, 23}}));
    EXPECT_NE(run.trace[32].find(" war=4 "), std::string::npos) << run.trace[32]; // 5 at 33, counted down
    // The stronghold from turn 35.
    EXPECT_NE(run.trace[33].find(" castle=0,0,-1,0,0 "), std::string::npos) << run.trace[33];
    EXPECT_NE(run.trace[34].find(" castle=0,0,0,-1,0 "), std::string::npos) << run.trace[34];
    EXPECT_EQ(run.host.map.Object(Map(MapControl::WarBuilding2)).picture,
              static_cast<int>(MapPicture::BunkerRes));
    // Four turns of siege from turn 40: 3 left after it.
    EXPECT_NE(run.trace[39].find(" siege=3"), std::string::npos) << run.trace[39];

    ASSERT_EQ(run.host.map.battleTurns, (std::vector<uint8_t>{37, 44}));
    const float villageMorale = std::floor(run.moraleAtBattle[0]);
    EXPECT_EQ(run.host.map.battles[0], (BattleLaunch{"village1", 0, 2, 0, 4, 8, 4, villageMorale}));
    EXPECT_EQ(run.host.map.battles[1], (BattleLaunch{"fort1", 2, 2, 0, 1, 8, 0, run.moraleAtBattle[1]}));
}

// Rival lord 1's unhappy people rise in village 2: the plunder reseeds the generator before the rebels are
// counted, and their camp stands on village 2's marker wherever the image stood before.
TEST(Stage7Rebels, Village2RisesOnItsMarkerAfterThePlundersReseed) {
    GameState state;
    RivalTestHost host{state, Stage7Data()};
    RivalLords rivals{Stage7RivalRules()};
    StartStage(state, Stage7Data(), 707);
    state.Rival1.RivalHappiness = 0; // stays below 20 after the turn's gains
    state.Rival1.RivalLeadership = 0;
    state.Rival1.RivalNobility = 0;
    // A reseed between the village's plunder and the rebels' rising is the plunder's own.
    int reseedsInThePlunder = 0;
    state.Random.SetClock([&state, &reseedsInThePlunder] {
        if (state.VillageState[1] == 3 && !state.RebelArmyOn[1].isTrue()) ++reseedsInThePlunder;
        return 43200.25;
    });
    const MapObject rebels = Map(MapControl::RebelionArmyImg, 2);
    host.map.MoveObject(rebels, 0, 0);
    state.TurnNumber = 5;
    rivals.RunRivalLordsTurn(state, host);

    EXPECT_TRUE(state.RebelArmyOn[1].isTrue());
    EXPECT_EQ(state.VillageState[1], 3);
    EXPECT_NE(std::find(host.Trace.begin(), host.Trace.end(), "plundered 2"), host.Trace.end());
    EXPECT_EQ(reseedsInThePlunder, 1);
    EXPECT_GE(state.RebelArmySize[2], 20);
    EXPECT_LE(state.RebelArmySize[2], 69);
    const MapRect marker = host.map.ObjectRect(Map(MapControl::WalkTo, 56));
    const MapRect camp = host.map.ObjectRect(rebels);
    EXPECT_EQ(camp.left, marker.left);
    EXPECT_EQ(camp.top, marker.top - 25);
    EXPECT_EQ((MapPoint{camp.left, camp.top}), (MapPoint{1195, 1230}));
    EXPECT_TRUE(host.map.IsShown(rebels));
}

// Where the design puts village 2's rebels, a loaded game shows them where they rose.
TEST(Stage7Rebels, TheDesignPutsVillage2sRebelsOnItsMarker) {
    for (const MapPlacement& site : Stage7Data().Layout) {
        if (site.object != Map(MapControl::RebelionArmyImg, 2)) continue;
        EXPECT_EQ((MapPoint{site.rect.left, site.rect.top}), (MapPoint{1195, 1230}));
        return;
    }
    ADD_FAILURE() << "village 2's rebels are not on the map";
}

} // namespace
} // namespace thornmere::testing
