// What a battle means for the map and the realms: every enemy kind won and lost, taken from a crafted outcome
// file through the whole path (read, checked, written back, consequences), and the siege dialog's rules.

#include "battle/BattleConsequences.h"

#include "BattleWatch.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "support/FakeScenarioView.h"
#include "support/RecordingTurnHost.h"
#include "support/RecordingTutorial.h"
#include "support/ScratchPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace thornmere {
namespace {

namespace fs = std::filesystem;
using test::FakeScenarioView;

constexpr MapObject Obj(MapControl control, uint8_t index = 0) {
    return Map(control, index);
}

// The fixture holds one realm in the middle of a war, with both rivals alive and all bands on the
// map. Its starting values are chosen so that each gain or loss can be read off the end value, and
// the expectations below are sums on them.
class BattleConsequencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("thornmere_consequences");
        // The folder is emptied before it is created, so exchange files left by an interrupted run
        // cannot be taken for the result of this battle.
        fs::remove_all(root_);
        fs::create_directories(root_);
        state.AppPath = GameFolder(root_);
        state.StageNumber = 13;
        state.PlayerAlive = Bool16::True();
        state.Morale = 50;
        state.People = 1000;
        state.Happiness = 80;
        state.Diplomacy = 50;
        state.Religion = 60;
        state.Gold = 100;
        state.Ore = 100;
        // Camp 1 is the army that fights unless a test names another. It stands on waypoint 65,
        // the siege position at the first rival's castle, and a siege that ends moves it to
        // waypoint 64.
        state.ArmyExists1 = Bool16::True();
        state.ArmyUnits1.Archer = 100;
        state.ArmySize1 = 100;
        state.MovesLeft1 = 2;
        state.ArmyWaypoint1 = 65;
        state.ArmyMarker1 = MapMarker::Waypoint(65);
        // Camps 2 and 3 do not exist. Their markers still carry the camp number, because an empty
        // marker is distinct for each camp.
        state.ArmyMarker2 = MapMarker::EmptyOf(2);
        state.ArmyMarker3 = MapMarker::EmptyOf(3);
        state.OutlawArmyOn = {Bool16::True(), Bool16::True(), Bool16::True()};
        state.RebelArmyOn = {Bool16::True(), Bool16::True(), Bool16::True()};
        // Three rebel bands share four sizes: band 1 uses entries 0 and 1, band 2 entry 2 and band
        // 3 entry 3. The sizes all differ, so a write to the wrong entry shows.
        state.RebelArmySize = {150, 70, 200, 210};
        state.Rival1.RivalAlive = Bool16::True();
        state.Rival2.RivalAlive = Bool16::True();
        state.Rival1.RivalArmyOn = {Bool16::True(), Bool16::True(), Bool16::True()};
        state.Rival2.RivalArmyOn = {Bool16::True(), Bool16::True()};
        state.Rival1.RivalPeople = 900;
        state.Rival2.RivalPeople = 800;
        state.Rival1.RivalHappiness = 70;
        state.Rival1.RivalDiplomacy = 40;
        state.Rival2.RivalDiplomacy = 40;
        state.Rival1.RivalReligion = 40;
        state.Rival2.RivalReligion = 40;
        state.Rival1WarCountdown = 5;
        // The player's two sieges have 3 turns to go. The value 200 is what a siege counter
        // returns to once the siege is over, so the rivals' counters start in that resting state.
        state.PlayerSiegeTurns1 = 3;
        state.PlayerSiegeTurns2 = 3;
        state.Rival1SiegeCountdown = 200;
        state.Rival2SiegeCountdown = 200;
        // Forces 1 to 3 belong to the outlaw bands; force 0 is the work slot that Fight fills. The
        // 50 ClubMan are there to be overwritten by the survivors, which the lost battle against
        // band 1 checks.
        for (uint8_t unit = 0; unit < 3; ++unit) state.NeutralUnits.Force[unit + 1].ClubMan = 50;
        state.Rival1.RivalArmyUnits[1].Archer = 80;
        state.Rival1.RivalArmyUnits[2].Archer = 80;
        state.Rival2.RivalArmyUnits[1].Archer = 80;
        // A fixed seed makes each run draw the same random numbers.
        state.Random.Seed(3);
    }
    void TearDown() override { fs::remove_all(root_); }

    // The battle handed over, its outcome written by the "battle program", read back and applied.
    ConsequencesEnd Fight(const BattleLaunch& launch, uint8_t won, int16_t survivors, int16_t losses = 30,
                          int16_t enemyLosses = 37) {
        // What the callers put into the battle work slot.
        if ((launch.EnemyKind >= 1 && launch.EnemyKind <= 6) || launch.EnemyKind >= 12)
            state.NeutralUnits.Force[0].Paladin = 60, state.NeutralUnits.Force[0].ClubMan = 50;
        // For the militia the work slot holds the player's side and not the enemy's: 70 Templar
        // fight in place of a camp.
        if (launch.PlayerArmy == kMilitiaArmy) state.NeutralUnits.Force[0].Templar = 70;
        // PrepareBattle fills the setup and returns the record of what was handed over. The check,
        // the write-back and the consequences all take that same record, so it must be made before
        // anything is read.
        battle = PrepareBattle(state, setup, launch);
        WriteBattleSetupFile(state.AppPath, setup);
        BattleResultFile outcome;
        outcome.ArmyCount = 2;
        outcome.PlayerWon = won;
        outcome.PlayerLosses = losses;
        outcome.EnemyLosses = enemyLosses;
        // Each side keeps the roster form it was sent with, and its counts start at zero. Side 0
        // is the player and side 1 the enemy.
        outcome.Armies[0] = {setup.Armies[0].ShortRoster, {}};
        // No more men may return than were sent, so the survivors are capped by the setup: 60
        // asked from 100 archers gives 60.
        outcome.Armies[0].UnitCounts[0] = std::min(survivors, setup.Armies[0].UnitCounts[0]);
        outcome.Armies[1] = {setup.Armies[1].ShortRoster, {}};
        // At most ten of the enemy's men in column 9 come back. With 60 Paladin in the work slot
        // this gives the 10 that many rows expect; an enemy with nobody in that column returns
        // none.
        outcome.Armies[1].UnitCounts[9] = std::min<int16_t>(10, setup.Armies[1].UnitCounts[9]);
        EXPECT_TRUE(WriteBattleResultFile(state.AppPath, outcome));

        const auto read = ReadBattleResultFile(state.AppPath);
        // The file is checked against the handed battle before its numbers enter the state. EXPECT
        // lets the run go on after a mismatch, so a failure here can bring further failures behind
        // it.
        EXPECT_EQ(CheckBattleResult(read, battle), BattleResultCheck::Ok);
        // The survivors must be in the state before the consequences run, because
        // ApplyBattleConsequences receives the winner and the losses but no survivor counts.
        ReadBattleResult(state, read.record, battle);
        const BattleWorld world{view, host, scenario, tutorial};
        return ApplyBattleConsequences(state, world, battle, {won, losses, enemyLosses},
                                       SiegePositionsOf(Stage13Data().Map));
    }

    // Both exchange files have to be gone. Fight writes the setup file as well as the outcome, so
    // this cannot pass merely because one of them was never created.
    bool FilesGone() const {
        return !fs::exists(root_ / "Fight_in.vx") && !fs::exists(root_ / "Fight_out.vx");
    }

    fs::path root_;
    GameState state;
    FakeScenarioView view{Stage13Data()};
    // The host is built from the state, so the state has to be declared above it: members are
    // initialised in the order of their declaration.
    testing::RecordingTurnHost host{state};
    Stage13Scenario scenario{Stage13Data()};
    test::RecordingTutorial tutorial; // at no lesson's step unless a test puts it at one
    BattleSetupFile setup;
    HandedBattle battle;
};

// A battle in the open field. The fifth value is the player's army, camp 1 by default and 4 in the
// militia rows, and the sixth is the enemy kind that decides which consequences follow.
BattleLaunch Field(uint8_t kind, uint8_t army = 1, uint8_t battleKind = 0) {
    return BattleLaunch{"field2", battleKind, 2, 0, army, kind, 1, 30.0F};
}

// The lesson's battle (step 49) is judged once its consequences stand and its exchange files are gone: won,
// the band leaves the map and the lesson moves on with morale 95; lost, the camp without a man is removed,
// the files are gone all the same and then the realm falls, the lesson staying where it was.
TEST_F(BattleConsequencesTest, TheLessonsBattleStepFollowsTheConsequencesAndTheFiles) {
    struct Row {
        uint8_t won;
        int16_t survivors;
        ConsequencesEnd end;
        int16_t stepAfter;
        bool alive;
        bool campStays;
    };
    const Row rows[] = {
        {1, 40, ConsequencesEnd::Applied, 50, true, true},
        {0, 0, ConsequencesEnd::RealmFell, 49, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int{r.won});
        // The test framework calls SetUp once per test, so the loop calls it again for each row to
        // restore the camp, the band and the morale. It assigns to the same state object, and
        // fields it does not mention keep their values from the previous row.
        SetUp();
        tutorial.Step = 49;
        tutorial.Calls.clear();
        const ConsequencesEnd end = Fight(Field(1), r.won, r.survivors);
        EXPECT_EQ(end, r.end);
        // The files are gone even in the row where the realm falls. A lost castle defence also
        // returns RealmFell but leaves them in place, so the return value alone does not tell
        // whether the cleaning was done.
        EXPECT_TRUE(FilesGone());
        EXPECT_EQ(tutorial.Step, r.stepAfter);
        EXPECT_EQ(state.PlayerAlive.isTrue(), r.alive);
        EXPECT_EQ(state.ArmyExists1.isTrue(), r.campStays);
        if (r.won == 1) {
            EXPECT_FALSE(state.OutlawArmyOn[0].isTrue());
            EXPECT_EQ(state.Morale, 95);
        }
        // Clears the folder before the next row. The framework calls TearDown once more at the
        // end, which is harmless because removing a folder that is not there is no error.
        TearDown();
    }
}

// One battle and its expected effects. The check runs after the consequences and sees the state
// and the view; what holds for all rows is tested in the shared body.
struct KindCase {
    const char* name;
    BattleLaunch launch;
    uint8_t won;
    std::function<void(const GameState&, FakeScenarioView&)> check;
};

// GoogleTest finds this function by the type of its argument and prints the row's name with it.
// Without it a failure would show the raw bytes of the structure.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryEnemyKind : public BattleConsequencesTest, public ::testing::WithParamInterface<KindCase> {};

// Each row fights with the default figures: 60 survivors asked for, 30 losses of the player and 37
// of the enemy. These numbers explain the sums in the checks.
TEST_P(EveryEnemyKind, AppliesItsConsequences) {
    const KindCase& c = GetParam();
    // Kind 9 is the first rival's third army, stored at index 2. It has to be besieging before the
    // battle, or there would be no siege for the won row to break or for the lost row to keep.
    if (c.launch.EnemyKind == 9) state.Rival1.RivalArmyState[2] = kRivalArmyBesieging;
    // The enemies' pictures stand on the map before the battle, so a row that finds one hidden afterwards
    // sees the battle hide it.
    for (uint8_t band = 1; band <= 3; ++band) {
        view.SetObjectVisible(Obj(MapControl::OutLawArmyImg, band), true);
        view.SetObjectVisible(Obj(MapControl::RebelionArmyImg, band), true);
    }
    for (const MapObject shown :
         {Obj(MapControl::WarBuilding2), Obj(MapControl::SiegeImg), Obj(MapControl::EnemyCampImg, 3)})
        view.SetObjectVisible(shown, true);
    // All rows end with Applied, the lost ones too: a defeat away from the castle with men left
    // does not end the realm.
    EXPECT_EQ(Fight(c.launch, c.won, 60), ConsequencesEnd::Applied);
    c.check(state, view);
    EXPECT_TRUE(FilesGone());
    EXPECT_TRUE(state.PlayerAlive.isTrue());
}

// These stand at namespace scope so that the row lambdas, which capture nothing, can use them.
const Bool16 Off = Bool16::False();
const Bool16 On = Bool16::True();

// The generator at the end turns each row's name into part of the test name. GoogleTest accepts
// only letters, digits and underscores there and wants no name twice, so a new row needs a plain,
// unique one.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryEnemyKind,
                         ::
                             testing::
                                 Values(
                                     KindCase{"Outlaws1Won", Field(1), 1,
                                              [](const GameState& s, FakeScenarioView& v) {
                                                  // Bands count from 1 in the launch and in the
                                                  // pictures but from 0 in the flag arrays, so band 1
                                                  // is flag 0. The forces follow the band number,
                                                  // because force 0 is the work slot.
                                                  EXPECT_EQ(s.OutlawArmyOn[0], Off);
                                                  EXPECT_FALSE(v.IsShown(Obj(MapControl::OutLawArmyImg, 1)));
                                                  EXPECT_EQ(s.NeutralUnits.Force[1].Paladin,
                                                            10); // the band's survivors stay in force 1
                                              }},
                                     KindCase{"Outlaws1Lost", Field(1), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.OutlawArmyOn[0], On); // the band stays
                                                  EXPECT_EQ(s.NeutralUnits.Force[1].Paladin, 10);
                                                  // The 50 ClubMan from SetUp are gone: the survivors
                                                  // replace the band's whole force and are not added
                                                  // to it.
                                                  EXPECT_EQ(s.NeutralUnits.Force[1].ClubMan, 0);
                                                  EXPECT_EQ(s.ArmyExists1, On);
                                                  EXPECT_EQ(s.ArmySize1, 60);
                                              }},
                                     KindCase{"Outlaws2Won", Field(2), 1,
                                              [](const GameState& s, FakeScenarioView& v) {
                                                  EXPECT_EQ(s.OutlawArmyOn[1], Off);
                                                  EXPECT_EQ(s.OutlawArmyOn[0], On); // the other bands stay
                                                  EXPECT_EQ(s.OutlawArmyOn[2], On);
                                                  EXPECT_FALSE(v.IsShown(Obj(MapControl::OutLawArmyImg, 2)));
                                                  EXPECT_EQ(s.NeutralUnits.Force[2].Paladin, 10);
                                              }},
                                     KindCase{"Outlaws2Lost", Field(2), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.OutlawArmyOn[1], On);
                                                  EXPECT_EQ(s.NeutralUnits.Force[2].Paladin, 10);
                                                  EXPECT_EQ(s.ArmyExists1, On); // the camp kept its men
                                                  EXPECT_EQ(s.ArmySize1, 60);
                                              }},
                                     KindCase{"Outlaws3Won", Field(3), 1,
                                              [](const GameState& s, FakeScenarioView& v) {
                                                  EXPECT_EQ(s.OutlawArmyOn[2], Off);
                                                  EXPECT_EQ(s.OutlawArmyOn[1], On);
                                                  EXPECT_FALSE(v.IsShown(Obj(MapControl::OutLawArmyImg, 3)));
                                                  EXPECT_EQ(s.NeutralUnits.Force[3].Paladin, 10);
                                              }},
                                     KindCase{"Outlaws3Lost", Field(3), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.OutlawArmyOn[2], On);
                                                  EXPECT_EQ(s.NeutralUnits.Force[3].Paladin, 10);
                                              }},
                                     KindCase{"Rebels1Won", Field(4), 1,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.RebelArmyOn[0], Off);
                                                  // A beaten band 1 clears both of its sizes, 150 and
                                                  // 70, since it alone is stored as two numbers.
                                                  EXPECT_EQ(s.RebelArmySize[0], 0);
                                                  EXPECT_EQ(s.RebelArmySize[1], 0);
                                              }},
                                     KindCase{"Rebels1Lost", Field(4), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.RebelArmyOn[0], On);
                                                  EXPECT_EQ(s.RebelArmySize[0], 10); // Paladin survivors
                                                  EXPECT_EQ(s.RebelArmySize[1], 0);  // no Templar came back
                                              }},
                                     KindCase{"Rebels2Won", Field(5), 1,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.RebelArmyOn[1], Off);
                                                  EXPECT_EQ(s.RebelArmySize[2], 0);
                                              }},
                                     KindCase{"Rebels2Lost", Field(5), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.RebelArmyOn[1], On);
                                                  EXPECT_EQ(s.RebelArmySize[2], 10); // Paladin survivors
                                                  // The neighbouring size of 210 belongs to band 3 and
                                                  // must survive, which shows that band 2 writes one
                                                  // entry only.
                                                  EXPECT_EQ(s.RebelArmySize[3], 210);
                                              }},
                                     KindCase{"Rebels3Won", Field(6), 1,
                                              [](const GameState& s, FakeScenarioView& v) {
                                                  EXPECT_EQ(s.RebelArmyOn[2], Off);
                                                  EXPECT_FALSE(v.IsShown(Obj(MapControl::RebelionArmyImg, 3)));
                                                  EXPECT_TRUE(v.IsShown(Obj(MapControl::RebelionArmyImg, 2)));
                                                  EXPECT_EQ(s.RebelArmySize[3], 0);
                                                  EXPECT_EQ(s.RebelArmyOn[1], On); // rebels 2 untouched
                                                  EXPECT_EQ(s.RebelArmySize[2], 200);
                                              }},
                                     KindCase{"Rebels3Lost", Field(6), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.RebelArmyOn[2], On);
                                                  EXPECT_EQ(s.RebelArmySize[3], 10);
                                              }},
                                     KindCase{"Rival1CastleWon",
                                              BattleLaunch{"fort2", 1, 2, 0, 1, 7, 1, 20.0F}, 1,
                                              [](const GameState& s, FakeScenarioView& v) {
                                                  // The fall of the castle ends everything tied to
                                                  // this rival: the siege counter goes from 3 to 200
                                                  // and the war countdown from 5 to 0. The camp steps
                                                  // back from waypoint 65 to 64, and its marker has to
                                                  // move with it.
                                                  EXPECT_EQ(s.Rival1.RivalAlive, Off);
                                                  EXPECT_EQ(s.PlayerSiegeTurns1, 200);
                                                  EXPECT_EQ(s.Rival1WarCountdown, 0);
                                                  EXPECT_EQ(s.ArmyWaypoint1, 64);
                                                  EXPECT_EQ(s.ArmyMarker1, MapMarker::Waypoint(64));
                                                  EXPECT_TRUE(v.Called("ShowObjectives"));
                                                  EXPECT_FALSE(v.IsShown(Obj(MapControl::WarBuilding2)));
                                              }},
                                     KindCase{"Rival1CastleLost",
                                              BattleLaunch{"fort2", 1, 2, 0, 1, 7, 1, 20.0F}, 0,
                                              [](const GameState& s, FakeScenarioView& v) {
                                                  EXPECT_EQ(s.Rival1.RivalAlive, On);
                                                  // A failed assault ends the siege as well. Counter
                                                  // and camp move just as after a victory, and only
                                                  // the rival stays alive.
                                                  EXPECT_EQ(s.PlayerSiegeTurns1, 200);
                                                  EXPECT_EQ(s.ArmyWaypoint1, 64);
                                                  const MapRect marker =
                                                      v.ObjectRect(Obj(MapControl::WalkTo, 64));
                                                  const MapRect camp =
                                                      v.ObjectRect(Obj(MapControl::ArmyCampImg, 1));
                                                  EXPECT_EQ(camp.top + camp.height,
                                                            marker.top + marker.height); // lower edges level
                                              }},
                                     KindCase{"Rival1Army2MilitiaWon", Field(8, 4), 1,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  // The militia's 30 losses come out of the people,
                                                  // 1000 to 970, since no camp carries them. The
                                                  // victory also costs the rival 10 diplomacy and 25
                                                  // religion, from 40 down to 30 and 15.
                                                  EXPECT_EQ(s.Rival1.RivalArmyOn[1], Off);
                                                  EXPECT_EQ(s.People, 970);
                                                  EXPECT_EQ(s.Rival1.RivalDiplomacy, 30);
                                                  EXPECT_EQ(s.Rival1.RivalReligion, 15);
                                                  EXPECT_FLOAT_EQ(
                                                      s.Morale, 50); // the militia's battle leaves the morale
                                              }},
                                     KindCase{"Rival1Army2MilitiaLost", Field(8, 4), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  // When the militia loses, the village goes from
                                                  // state 0 to 6, one message is logged and the rival
                                                  // army stays on the map. The 30 dead are taken from
                                                  // the people here too.
                                                  EXPECT_EQ(s.VillageState[0], 6);
                                                  EXPECT_EQ(s.People, 970);
                                                  EXPECT_EQ(s.MessageLog.MessageCount1, 1);
                                                  EXPECT_EQ(s.MessageLog.MsgLbl[0], CampaignText(90));
                                                  EXPECT_EQ(s.Rival1.RivalArmyOn[1], On);
                                              }},
                                     KindCase{"Rival1Army3BesiegingWon", Field(9), 1,
                                              [](const GameState& s, FakeScenarioView& v) {
                                                  // Beating the besieger breaks the siege: its state
                                                  // returns to 0, and the siege picture and the army's
                                                  // camp picture vanish. Morale moves by 15 on both
                                                  // sides, the player's from 50 to 65 and the rival's
                                                  // down to -15, so morale is not held at 0.
                                                  EXPECT_EQ(s.Rival1.RivalArmyState[2], 0);
                                                  EXPECT_EQ(s.Rival1SiegeCountdown, 200);
                                                  EXPECT_FALSE(v.IsShown(Obj(MapControl::SiegeImg)));
                                                  EXPECT_FALSE(v.IsShown(Obj(MapControl::EnemyCampImg, 3)));
                                                  EXPECT_FLOAT_EQ(s.Morale, 65);
                                                  EXPECT_FLOAT_EQ(s.Rival1.RivalMorale, -15);
                                              }},
                                     KindCase{"Rival1Army3BesiegingLost", Field(9), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  // Lost in the field, not at the castle: the siege goes on
                                                  EXPECT_EQ(s.Rival1.RivalArmyState[2], kRivalArmyBesieging);
                                                  EXPECT_EQ(s.Rival1.RivalArmyOn[2], On);
                                                  EXPECT_EQ(s.Rival1SiegeCountdown, 200);
                                                  EXPECT_EQ(s.ArmyExists1, On);
                                                  // The mirror of the won row: the player's morale
                                                  // drops by 15, from 50 to 35, and the rival's rises
                                                  // by the same amount.
                                                  EXPECT_FLOAT_EQ(s.Morale, 35);
                                                  EXPECT_FLOAT_EQ(s.Rival1.RivalMorale, 15);
                                              }},
                                     KindCase{"Rival2CastleWon",
                                              BattleLaunch{"fort2", 1, 2, 0, 1, 10, 1, 20.0F}, 1,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.Rival2.RivalAlive, Off);
                                                  // Only the second siege counter is reset. The
                                                  // counters are kept per rival, and the lost row
                                                  // checks that the first one still stands at 3.
                                                  EXPECT_EQ(s.PlayerSiegeTurns2, 200);
                                                  EXPECT_EQ(s.ArmyWaypoint1,
                                                            65); // stage 13 has no siege position at castle 2
                                              }},
                                     KindCase{"Rival2CastleLost",
                                              BattleLaunch{"fort2", 1, 2, 0, 1, 10, 1, 20.0F}, 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.Rival2.RivalAlive, On);
                                                  EXPECT_EQ(s.PlayerSiegeTurns2, 200);
                                                  EXPECT_EQ(s.PlayerSiegeTurns1, 3); // siege 1 goes on
                                                  // stage 13 has no siege position at castle 2
                                                  EXPECT_EQ(s.ArmyWaypoint1, 65);
                                                  EXPECT_EQ(s.ArmyMarker1, MapMarker::Waypoint(65));
                                              }},
                                     KindCase{"Rival2Army2MilitiaWon", Field(11, 4), 1,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.Rival2.RivalArmyOn[1], Off);
                                                  EXPECT_EQ(s.Rival2.RivalDiplomacy, 30);
                                                  // The first rival's diplomacy stays at 40, so the
                                                  // penalty reaches only the realm whose army was
                                                  // beaten.
                                                  EXPECT_EQ(s.Rival1.RivalDiplomacy, 40);
                                              }},
                                     KindCase{"Rival2Army2MilitiaLost", Field(11, 4), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.VillageState[0], 6);
                                                  EXPECT_EQ(s.People, 970);
                                                  EXPECT_EQ(s.MessageLog.MessageCount1, 1);
                                                  EXPECT_EQ(s.MessageLog.MsgLbl[0], CampaignText(90));
                                                  EXPECT_EQ(s.Rival2.RivalArmyOn[1], On);
                                                  // Diplomacy is still 40 here. The penalty of 10
                                                  // comes with a militia victory and not with the
                                                  // battle as such.
                                                  EXPECT_EQ(s.Rival2.RivalDiplomacy, 40);
                                              }},
                                     KindCase{"CaveWon", Field(12), 1,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.CaveCleared, On);
                                                  // The cave adds 1500 gold and 3300 ore to the 100 of
                                                  // each that SetUp gives.
                                                  EXPECT_EQ(s.Gold, 1600);
                                                  EXPECT_EQ(s.Ore, 3400);
                                              }},
                                     KindCase{"CaveLost", Field(12), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.CaveCleared, Off);
                                                  // The guardians who survive are kept in force 4, so
                                                  // a later attempt would meet the 10 that are left.
                                                  // The ruins do the same with force 5.
                                                  EXPECT_EQ(s.NeutralUnits.Force[4].Paladin, 10);
                                              }},
                                     KindCase{"RuinsWon", Field(13), 1,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.RuinsCleared, On);
                                                  // The ruins give 3000 gold and 2000 ore, so both
                                                  // sums differ from the cave's and a mix-up of the
                                                  // two rewards would fail.
                                                  EXPECT_EQ(s.Gold, 3100);
                                                  EXPECT_EQ(s.Ore, 2100);
                                              }},
                                     KindCase{"RuinsLost", Field(13), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.RuinsCleared, Off);
                                                  EXPECT_EQ(s.Gold, 100);
                                                  EXPECT_EQ(s.Ore, 100);
                                                  EXPECT_EQ(s.NeutralUnits.Force[5].Paladin, 10);
                                              }},
                                     KindCase{"OwnVillageWon", Field(14), 1,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  // The enemy here is the player's own village, so the
                                                  // enemy's 37 losses are taken from the people: 1000
                                                  // becomes 963. The victory then costs 50 happiness,
                                                  // 10 diplomacy and 25 religion, leaving 30, 40 and
                                                  // 35.
                                                  EXPECT_EQ(s.VillageState[0], 6);
                                                  EXPECT_EQ(s.People, 963);
                                                  EXPECT_EQ(s.Happiness, 30);
                                                  EXPECT_EQ(s.Diplomacy, 40);
                                                  EXPECT_EQ(s.Religion, 35);
                                              }},
                                     KindCase{"OwnVillageLost", Field(14), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.VillageState[0], 0);
                                                  // The 37 villagers are dead whoever wins, so the
                                                  // people fall to 963 in both rows while the village
                                                  // keeps its state of 0.
                                                  EXPECT_EQ(s.People, 963);
                                              }},
                                     KindCase{"Rival1VillageWon", Field(15), 1,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.VillageState[1], 6);
                                                  // The dead villagers count against the realm that
                                                  // owns the village: 900 less 37 is 863. The 50
                                                  // happiness are lost by the rival too, while the
                                                  // diplomacy penalty of 10 falls on the player as the
                                                  // aggressor.
                                                  EXPECT_EQ(s.Rival1.RivalPeople, 863);
                                                  EXPECT_EQ(s.Rival1.RivalHappiness, 20);
                                                  EXPECT_EQ(s.Diplomacy, 40);
                                              }},
                                     KindCase{"Rival1VillageLost", Field(15), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.VillageState[1], 0);
                                                  EXPECT_EQ(s.Rival1.RivalPeople, 863);
                                                  // A failed attack costs nobody happiness, diplomacy
                                                  // or religion; the 37 deaths are its only effect on
                                                  // the two realms.
                                                  EXPECT_EQ(s.Rival1.RivalHappiness, 70);
                                                  EXPECT_EQ(s.Diplomacy, 50);
                                                  EXPECT_EQ(s.Religion, 60);
                                              }},
                                     KindCase{"Rival2VillageWon", Field(16), 1,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.VillageState[2], 6);
                                                  EXPECT_EQ(s.Rival2.RivalPeople, 763);
                                                  // SetUp gives the second rival no happiness, so the
                                                  // loss of 50 ends at -50. The value is not held at
                                                  // 0, and a clamp added to the code would break this
                                                  // row.
                                                  EXPECT_EQ(s.Rival2.RivalHappiness, -50);
                                                  EXPECT_EQ(s.Rival1.RivalPeople, 900);
                                                  EXPECT_EQ(s.Diplomacy, 40);
                                                  EXPECT_EQ(s.Religion, 35);
                                              }},
                                     KindCase{"Rival2VillageLost", Field(16), 0,
                                              [](const GameState& s, FakeScenarioView&) {
                                                  EXPECT_EQ(s.VillageState[2], 0);
                                                  EXPECT_EQ(s.Rival2.RivalPeople, 763);
                                              }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BattleConsequencesTest, OnlyTheLostCastleDefenceEndsTheRealm) {
    // Index 1 is the first rival's second army, the one that kind 8 names in the castle battle
    // below. The siege is in place during both battles, so it cannot be what makes the difference
    // between them.
    state.Rival1.RivalArmyState[1] = kRivalArmyBesieging;
    // A lost battle against the cave guardians while the castle is besieged: the realm goes on.
    EXPECT_EQ(Fight(Field(12), 0, 40), ConsequencesEnd::Applied);
    EXPECT_TRUE(state.PlayerAlive.isTrue());
    EXPECT_TRUE(FilesGone());

    // The counter is set one above its resting value of 200, so that the return to 200 after the
    // lost defence is a visible change.
    state.Rival1SiegeCountdown = 201;
    // The castle defence differs from the field battles in its map and its battle kind of 2. Forty
    // men survive it and the realm falls all the same, so the fall does not depend on an empty
    // army.
    EXPECT_EQ(Fight(BattleLaunch{"fort1", 2, 2, 0, 1, 8, 1, 30.0F}, 0, 40), ConsequencesEnd::RealmFell);
    EXPECT_EQ(state.PlayerAlive, Bool16::False());
    // Comparing the whole list proves that event 22 was raised once and that neither battle raised
    // another.
    EXPECT_EQ(host.EventCodes, std::vector<uint8_t>{22});
    EXPECT_EQ(state.Rival1SiegeCountdown, 200);
    EXPECT_FALSE(FilesGone()); // the stage ends here; nothing more is cleaned
}

TEST_F(BattleConsequencesTest, ACampWithoutMenLeavesTheMapWonOrLost) {
    for (uint8_t won : {1, 0}) {
        state.ArmyExists1 = Bool16::True();
        // The first pass leaves the camp empty and off the map, so its men, existence, waypoint
        // and marker are all restored before the second. The whole unit record is cleared first,
        // leaving the 100 archers as its only men.
        state.ArmyUnits1 = ArmyUnits{};
        state.ArmyUnits1.Archer = 100;
        state.ArmyWaypoint1 = 12;
        state.ArmyMarker1 = MapMarker::Waypoint(12);
        EXPECT_EQ(Fight(Field(1), won, 0), ConsequencesEnd::Applied);
        EXPECT_EQ(state.ArmyExists1, Bool16::False()) << int{won};
        // Removing a camp has to reset all its traces together: the flag, the waypoint to 0, the
        // marker to the empty one of its own number, and the picture. A waypoint left behind could
        // still be matched against a siege position.
        EXPECT_EQ(state.ArmyWaypoint1, 0);
        EXPECT_EQ(state.ArmyMarker1, MapMarker::EmptyOf(1));
        EXPECT_FALSE(view.IsShown(Obj(MapControl::ArmyCampImg, 1)));
        EXPECT_FALSE(view.IsShown(Obj(MapControl::SelectorImg, 0)));
    }
}

TEST_F(BattleConsequencesTest, SiegeDialogShowsTheLastBesiegerAndLiftsTheSiege) {
    const SiegePositions sieges = SiegePositionsOf(Stage13Data().Map);
    // A second camp joins the first on waypoint 65, so that reading and lifting the siege have to
    // deal with more than one besieger.
    state.ArmyExists3 = Bool16::True();
    state.ArmyWaypoint3 = 65;
    state.ArmyMarker3 = MapMarker::Waypoint(65);
    state.ArmyUnits1.Enginer = 12;
    state.ArmyUnits3.Enginer = 30;
    state.PlayerSiegeTurns1 = 4;
    view.SetObjectVisible(Obj(MapControl::SiegeImg2), true);

    const SiegeFigures figures = ReadSiegeFigures(state, 1, sieges);
    EXPECT_TRUE(figures.Shown);
    // Camp 1 has 12 Enginer and camp 3 has 30. The dialog shows 30, the figure of the last
    // besieging camp, and not the sum of 42.
    EXPECT_EQ(figures.Engineers, 30);
    EXPECT_EQ(figures.TurnsLeft, 4);
    EXPECT_EQ(BesiegingCamps(state, 1, sieges), (std::vector<uint8_t>{1, 3}));
    // Camp 2 does not exist: its waypoint 0 matches no siege position.
    EXPECT_TRUE(BesiegingCamps(state, 2, sieges).empty());

    // Lifting the siege moves each besieging camp, not only the one whose figures were shown. Both
    // go from waypoint 65 to 64, and the counter jumps from 4 to 200.
    LiftSiege(state, view, 1, sieges);
    EXPECT_EQ(state.PlayerSiegeTurns1, 200);
    EXPECT_EQ(state.ArmyWaypoint1, 64);
    EXPECT_EQ(state.ArmyWaypoint3, 64);
    EXPECT_EQ(state.ArmyMarker3, MapMarker::Waypoint(64));
    EXPECT_FALSE(view.IsShown(Obj(MapControl::SiegeImg2)));
    EXPECT_FALSE(view.IsShown(Obj(MapControl::SelectorImg, 0))); // selector rings off
}

} // namespace
} // namespace thornmere
