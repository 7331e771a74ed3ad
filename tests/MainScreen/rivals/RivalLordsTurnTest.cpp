// The frame of the rival lords' turn: its phases with and without rival lords, the clamping, the fall of the
// realm in mid-turn, and the sieges, attacks and rebels whose original rules misbehaved.

#include "core/RestoreGame.h"
#include "core/SaveRecord.h"
#include "rivals/RivalWar.h"
#include "support/RecordingRestoreView.h"
#include "support/RivalTestHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace thornmere::testing {
namespace {

// Gives each test a fresh stage 13 realm with a host and the stage's rules. Tests change single
// values of the state and then play one turn, so whatever they do not set comes from StartStage13.
class RivalTurnTest : public ::testing::Test {
  protected:
    RivalTurnTest() { StartStage13(state); }

    // The turn number has to be set before the run, because many of the rival lords' rules are
    // tied to fixed turns. It is not advanced afterwards, so a test that needs two turns calls
    // this twice with its own numbers.
    void PlayTurn(uint8_t turnNumber) {
        state.TurnNumber = turnNumber;
        rivals.RunRivalLordsTurn(state, host);
    }

    // Compares whole trace lines, so a changed text number or hidden button in an event line makes
    // the search fail.
    [[nodiscard]] bool Traced(const std::string& line) const {
        return std::find(host.Trace.begin(), host.Trace.end(), line) != host.Trace.end();
    }

    // The state has to be declared before the host, which is constructed from it; members are
    // initialised in the order of declaration.
    GameState state;
    RivalTestHost host{state};
    RivalLords rivals{Stage13RivalRules()};
};

TEST_F(RivalTurnTest, WithoutRivalLordsTheCountiesAndWarCountdownsStillMove) {
    state.Rival1.RivalAlive = Bool16::False();
    state.Rival1WarCountdown = 200;
    state.Rival2WarCountdown = 3;
    // A copy of the whole rival state, so that the comparison at the end catches a change in any
    // compared value of a rival who is out of the game.
    const RivalState<3> before = state.Rival1;
    PlayTurn(5);
    // The growth is checked as a span of 500 for each county instead of an exact stock, so the
    // test does not depend on one particular amount.
    EXPECT_GE(state.CountyStock[0], 6000);
    EXPECT_LT(state.CountyStock[0], 6500);
    EXPECT_GE(state.CountyStock[1], 4000);
    EXPECT_LT(state.CountyStock[1], 4500);
    EXPECT_GE(state.CountyStock[2], 2000);
    EXPECT_LT(state.CountyStock[2], 2500);
    EXPECT_EQ(state.Rival1WarCountdown, 199);
    EXPECT_EQ(state.Rival2WarCountdown, 2);
    EXPECT_EQ(host.Lines("WarLbl"), (std::vector<std::string>{"WarLbl 199", "WarLbl 2"}));
    EXPECT_EQ(state.Rival1, before);
}

// A stage that changes one phase overrides it alone; here the rival's turn leaves values out of range.
class OutOfRangeRival final : public RivalLords {
  public:
    OutOfRangeRival() : RivalLords(Stage13RivalRules()) {}

  protected:
    RivalTurnEnd PlayRival1(RivalTurn& turn) override {
        RivalState<3>& r = turn.state.Rival1;
        // People have a cap of 5000. Morale may go down to -100, while happiness, leadership and
        // nobility stop at 0. Diplomacy at 100 and religion at 0 already sit on their limits and
        // must come through unchanged.
        r.RivalPeople = 5400;
        r.RivalMorale = -130;
        r.RivalHappiness = -4;
        r.RivalLeadership = 140;
        r.RivalNobility = -3;
        r.RivalDiplomacy = 100;
        r.RivalReligion = 0;
        r.RivalGold = -900; // gold is not clamped
        // The frame has to go on for the clamping to be reached; a turn that ends early, as after
        // a successful assassination, leaves the values as they are.
        return RivalTurnEnd::GoesOn;
    }
};

TEST_F(RivalTurnTest, ClampsTheRivalsValuesAtTheEnd) {
    OutOfRangeRival rival;
    state.TurnNumber = 5;
    rival.RunRivalLordsTurn(state, host);
    const RivalState<3>& r = state.Rival1;
    EXPECT_EQ(r.RivalPeople, 5000);
    EXPECT_EQ(r.RivalMorale, -100);
    EXPECT_EQ(r.RivalHappiness, 0);
    EXPECT_EQ(r.RivalLeadership, 100);
    EXPECT_EQ(r.RivalNobility, 0);
    EXPECT_EQ(r.RivalDiplomacy, 100);
    EXPECT_EQ(r.RivalReligion, 0);
    EXPECT_EQ(r.RivalGold, -900);
}

TEST_F(RivalTurnTest, APassivePlayerIsAssassinatedOnTurn24AndTheTurnStops) {
    // Without guards the three assassins meet no resistance; a guard count equal to theirs would
    // already save the player.
    state.Guards = 0;
    state.Rival1.RivalAssassins = 2; // three after the training of turn 24, which already counts
    state.Rival1WarCountdown = 3;
    state.Rival1SiegeCountdown = 0;
    state.Rival1.RivalPeople = 5400;
    state.Rival1.RivalHappiness = 10; // rebels would rise
    PlayTurn(24);
    EXPECT_FALSE(state.PlayerAlive.isSet());
    EXPECT_EQ(host.EventCodes.back(), 22);
    // Both ways to lose the realm raise event 22; text 93 tells the assassination from the fall in
    // a siege, which uses text 94.
    EXPECT_TRUE(Traced("event 22 text 93 hide OkAniBtn"));
    EXPECT_EQ(state.Rival1.RivalAssassins, 3);
    // Nothing after the attempt: no army steps, rebels, countdowns, clamping or siege battle.
    EXPECT_EQ(state.Rival1WarCountdown, 3);
    EXPECT_EQ(state.Rival1SiegeCountdown, 0);
    EXPECT_FALSE(state.RebelArmyOn[1].isSet());
    // Only the missing cap is checked, not the exact 5400, so the test holds even if the rival's
    // own play moves the number before the attempt.
    EXPECT_GT(state.Rival1.RivalPeople, 5000);
    EXPECT_TRUE(host.map.battles.empty());
}

// Rival lord 2's assassin: stage 13's ends the realm as rival lord 1's does; the shared rival lord 2 shows
// the objectives screen's defeat view and plays on (his rebels rise, the countdowns run, the values are
// clamped).
TEST_F(RivalTurnTest, Rival2sAssassinEndsTheRealmOrShowsTheDefeatByTheRules) {
    struct Row {
        const char* name;
        AssassinationDefeat defeat;
        bool turnEnds;
    };
    // The defeat rule is read from the two real rule sets, so the rows also pin which of them ends
    // the turn and which plays on.
    for (const Row& row : {Row{"stage 13", Stage13RivalRules().rival2.assassinationDefeat, true},
                           Row{"shared", SharedRival2Economy().assassinationDefeat, false}}) {
        SCOPED_TRACE(row.name);
        // Each row needs its own state and host, because the first row leaves a fallen realm
        // behind.
        GameState s;
        StartStage13(s);
        s.Rival1.RivalAlive = Bool16::False();
        s.Rival2.RivalAlive = Bool16::True();
        s.Rival2.RivalPeople = 5400;
        s.Rival2.RivalHappiness = 10; // rebels would rise after the attempt
        s.Rival2.RivalAssassins = 3;
        s.Guards = 0;
        s.Rival1WarCountdown = 3;
        s.TurnNumber = 45;
        RivalTestHost h{s};
        // Only the defeat rule is exchanged and the rest stays stage 13's, so any difference
        // between the rows comes from that one value.
        RivalRules rules = Stage13RivalRules();
        rules.rival2.assassinationDefeat = row.defeat;
        RivalLords(rules).RunRivalLordsTurn(s, h);

        // The player is dead in both rows. What differs is how it is shown, event 22 or the
        // objectives screen, and whether the later phases still run.
        EXPECT_FALSE(s.PlayerAlive.isSet());
        const bool objectives =
            std::find(h.map.calls.begin(), h.map.calls.end(), "ShowObjectives") != h.map.calls.end();
        EXPECT_EQ(objectives, !row.turnEnds);
        EXPECT_EQ(!h.EventCodes.empty() && h.EventCodes.back() == 22, row.turnEnds);
        // A turn that stops leaves the countdown at 3, and one that plays on takes it to 2. The
        // rebels and the cap on people are told apart in the same way.
        EXPECT_EQ(s.Rival1WarCountdown, row.turnEnds ? 3 : 2);
        EXPECT_EQ(s.RebelArmyOn[2].isSet(), !row.turnEnds);
        EXPECT_EQ(s.Rival2.RivalPeople <= 5000, !row.turnEnds);
    }
}

TEST_F(RivalTurnTest, GuardsEqualToTheAssassinsSaveThePlayer) {
    // Rival 1's two assassins become three by the training of turn 24, so this is a tie, and a tie
    // goes to the guards.
    state.Guards = 3;
    state.Rival1.RivalAssassins = 2;
    PlayTurn(24);
    EXPECT_TRUE(state.PlayerAlive.isTrue());
    EXPECT_EQ(host.Lines("log 2 105").size(), 1U);
    EXPECT_EQ(state.PendingMovie[0], 2);
}

TEST_F(RivalTurnTest, ASiegeWithoutADefenderEndsTheRealmAndTheOtherSiegeWaits) {
    state.ArmyWaypoint1 = 40; // the army is in the field, not in the castle
    state.Rival1.RivalArmyOn[1] = Bool16::True();
    state.Rival1.RivalArmyState[1] = kRivalArmyBesieging;
    state.Rival1SiegeCountdown = 0;
    // Rival 2's siege is due in the same turn as well. That its countdown is still 0 afterwards
    // shows that the realm's fall stopped the turn before his siege was settled.
    state.Rival2.RivalAlive = Bool16::True();
    state.Rival2.RivalArmyState[1] = kRivalArmyBesieging;
    state.Rival2SiegeCountdown = 0;
    PlayTurn(5);
    EXPECT_FALSE(state.PlayerAlive.isSet());
    EXPECT_TRUE(Traced("event 22 text 94 hide OkAniBtn"));
    // A siege that ends in the fall or in a battle leaves 201 here, while one that ends without
    // either leaves 200, as the sieges without a besieger or a fortification show.
    EXPECT_EQ(state.Rival1SiegeCountdown, 201);
    EXPECT_EQ(state.Rival2SiegeCountdown, 0);
    EXPECT_TRUE(host.map.battles.empty());
}

TEST_F(RivalTurnTest, ASiegeRunsOutIntoTheBattleAtThePlayersFortification) {
    // Waypoint 1 is the castle, so the player's second army is the defender and the siege leads to
    // a battle instead of the fall of the realm.
    state.ArmyWaypoint2 = 1;
    state.ArmyExists2 = Bool16::True();
    state.Rival1.RivalArmyOn = {Bool16::True(), Bool16::True(), Bool16::True()};
    state.Rival1.RivalArmyState = {kRivalArmyAtCamp, kRivalArmyBesieging, kRivalArmyBesieging};
    state.Rival1SiegeCountdown = 1;
    // The fortification level decides the battlefield. The flags of the other levels are cleared
    // so that only the stronghold is left to choose.
    state.BuiltFlags[5] = Bool16::False();
    state.BuiltFlags[6] = Bool16::False();
    state.BuiltFlags[8] = Bool16::True(); // the stronghold
    // The siege picture is switched on by hand, so finding it hidden at the end proves that the
    // end of the siege removed it.
    host.map.SetObjectVisible(Map(MapControl::SiegeImg), true);
    PlayTurn(5);
    // The countdown reaching 0 does not yet start the battle. It is fought on the following turn,
    // which finds the 0 already there.
    EXPECT_EQ(state.Rival1SiegeCountdown, 0);
    EXPECT_TRUE(host.map.battles.empty());
    PlayTurn(6);
    ASSERT_EQ(host.map.battles.size(), 1U);
    // The morale is read from the state after the turn, so the expectation follows whatever the
    // turn itself did to it.
    EXPECT_EQ(host.map.battles[0], (BattleLaunch{"stronghold1", 2, 2, 0, 2, 9, 1, state.Rival1.RivalMorale}));
    EXPECT_EQ(state.Rival1SiegeCountdown, 201);
    EXPECT_FALSE(host.map.Object(Map(MapControl::SiegeImg)).visible);
}

TEST_F(RivalTurnTest, ASiegeWithoutABesiegerEndsWithoutBattleOrFall) {
    state.ArmyWaypoint1 = 40; // no defender either: still no fall
    state.Rival1SiegeCountdown = 0;
    state.EnemyKind = 3; // the last battle's enemy, never to be fought again here
    host.map.SetObjectVisible(Map(MapControl::SiegeImg), true);
    PlayTurn(5);
    EXPECT_TRUE(state.PlayerAlive.isTrue());
    EXPECT_TRUE(host.map.battles.empty());
    EXPECT_EQ(state.Rival1SiegeCountdown, 200);
    EXPECT_EQ(state.EnemyKind, 3);
    EXPECT_FALSE(host.map.Object(Map(MapControl::SiegeImg)).visible);
}

TEST_F(RivalTurnTest, ASiegeOfAnUnfortifiedCastleSendsTheBesiegerHome) {
    // The defender is at home, so the realm cannot fall for want of one, and the missing
    // fortification is the only thing that keeps the battle from starting.
    state.ArmyWaypoint1 = 1;
    state.BuiltFlags[6] = Bool16::False(); // no level at all
    state.Rival1.RivalArmyOn[1] = Bool16::True();
    state.Rival1.RivalArmyState[1] = kRivalArmyBesieging;
    state.Rival1SiegeCountdown = 0;
    PlayTurn(5);
    EXPECT_TRUE(state.PlayerAlive.isTrue());
    EXPECT_TRUE(host.map.battles.empty());
    EXPECT_EQ(state.Rival1SiegeCountdown, 200);
    EXPECT_EQ(state.Rival1.RivalArmyState[1], kRivalArmyOffMap);
}

TEST_F(RivalTurnTest, AVillageAttackWithoutItsArmyStartsNoBattle) {
    state.Rival1WarCountdown = 1;
    state.Rival1.RivalArmyOn[1] = Bool16::False(); // beaten before the attack
    state.EnemyKind = 3;
    PlayTurn(37);
    EXPECT_TRUE(host.map.battles.empty());
    EXPECT_EQ(state.EnemyKind, 3);
    EXPECT_EQ(state.Rival1WarCountdown, 199); // the attack is under way all the same
    // The siege is set three turns after the attack: 37 + 3 = 40.
    EXPECT_EQ(state.Rival1SiegeTurn, 40);
}

TEST_F(RivalTurnTest, RebelsBurnTheRivalsVillageAndTheRealmGainsNothing) {
    state.Rival1.RivalHappiness = 0; // stays below 20 after the turn's gains
    state.Rival1.RivalLeadership = 0;
    state.Rival1.RivalNobility = 0;
    // Diplomacy, religion and gold are noted before the turn, because the burning of a rival's
    // village must not pay the player anything.
    state.Diplomacy = 50;
    state.Religion = 50;
    const int32_t gold = state.Gold;
    PlayTurn(5);
    EXPECT_TRUE(state.RebelArmyOn[1].isTrue());
    // The numbering differs between the fields: the village is 2 for the selection, the trace, the
    // picture and this size, but index 1 in VillageState and in RebelArmyOn.
    EXPECT_GE(state.RebelArmySize[2], 20);
    EXPECT_EQ(state.VillageState[1], 3);
    EXPECT_EQ(state.SelectedVillage, 2);
    EXPECT_TRUE(Traced("plundered 2"));
    EXPECT_TRUE(Traced("sound 1 event01.wav"));
    EXPECT_TRUE(host.map.Object(Map(MapControl::RebelionArmyImg, 2)).visible);
    EXPECT_EQ(state.Gold, gold);
    EXPECT_EQ(state.Diplomacy, 50);
    EXPECT_EQ(state.Religion, 50);
}

TEST_F(RivalTurnTest, AnArmyCampAtTheVillageKeepsTheRebelsDown) {
    state.Rival1.RivalHappiness = 0;
    state.Rival1.RivalLeadership = 0;
    state.Rival1.RivalNobility = 0;
    // The rival is as unhappy as in the test where the rebels rise, so the player's army at the
    // village is what keeps them down. The village then stays at its full 100 instead of the 3 of
    // a burnt one.
    state.ArmyWaypoint2 = 60;
    PlayTurn(5);
    EXPECT_FALSE(state.RebelArmyOn[1].isSet());
    EXPECT_EQ(state.VillageState[1], 100);
}

TEST_F(RivalTurnTest, Rival2BesiegesByItsEngineers) {
    state.Rival1.RivalAlive = Bool16::False();
    state.Rival2.RivalAlive = Bool16::True();
    state.Rival2.RivalArmyOn[1] = Bool16::True();
    // The siege begins when the turn number equals this value, so it has to match the turn played.
    state.Rival2SiegeTurn = 85;
    state.Rival2WarCountdown = 200;
    PlayTurn(85);
    // These engineers are the besieger's strength: 17 lies in the band from 11 to 20 of
    // SiegeTurnsFor, which gives four turns.
    EXPECT_EQ(state.Rival2.RivalArmyUnits[1].Enginer, 17);
    EXPECT_EQ(state.Rival2.RivalArmyState[1], kRivalArmyBesieging);
    EXPECT_EQ(state.Rival2SiegeCountdown, 3); // 4, counted down once in the same turn
    EXPECT_EQ(state.Rival2WarCountdown, 0);
    EXPECT_TRUE(Traced("event 23 text 91 hide OkAniBtn"));
}

TEST_F(RivalTurnTest, AnyWarOnTurn33CallsRival1sDeclarationOff) {
    // A running countdown of rival 2 counts as a war, which is enough to stop rival 1 from
    // declaring his own on turn 33.
    state.Rival2WarCountdown = 3;
    state.Rival1.RivalArmyOn[1] = Bool16::True();
    PlayTurn(33);
    EXPECT_EQ(state.Rival1WarCountdown, 0);
    // Other events may still come up in this turn; only event 24, the declaration of war, must be
    // missing.
    EXPECT_TRUE(host.EventCodes.empty() ||
                std::find(host.EventCodes.begin(), host.EventCodes.end(), 24) == host.EventCodes.end());
}

TEST_F(RivalTurnTest, BothFieldArmiesJoinForTheSiege) {
    RivalState<3>& r = state.Rival1;
    r.RivalArmyOn = {Bool16::True(), Bool16::True(), Bool16::True()};
    // Units that are not named start at zero. The archers simply add up, 100 + 50 = 150, but the
    // heavy cavalry gives only 3 + 11 = 14, so the other 17 of the expected 31 join during the
    // turn.
    r.RivalArmyUnits[1] = RivalArmyUnits{.Archer = 100, .HCavalry = 3};
    r.RivalArmyUnits[2] = RivalArmyUnits{.Archer = 50, .HCavalry = 11, .Enginer = 2};
    state.Rival1SiegeTurn = 40;
    // This continues an attack begun on turn 37: the countdown stands at 199 after that turn, 198
    // after turn 38 and 197 after turn 39.
    state.Rival1WarCountdown = 197;
    PlayTurn(40);
    EXPECT_FALSE(r.RivalArmyOn[2].isSet());
    EXPECT_EQ(r.RivalArmyState[1], kRivalArmyBesieging);
    EXPECT_EQ(r.RivalArmyState[2], kRivalArmyOffMap);
    EXPECT_EQ(r.RivalArmyUnits[1].Archer, 150);
    EXPECT_EQ(r.RivalArmyUnits[1].HCavalry, 31);
    EXPECT_EQ(r.RivalArmyUnits[1].Enginer, 2);
    // A strength of 31 gives the two turns; 14 would have given four.
    EXPECT_EQ(state.Rival1SiegeCountdown, 1); // two turns, counted down once already
    EXPECT_EQ(state.Rival1WarCountdown, 0);
    EXPECT_TRUE(host.map.Object(Map(MapControl::SiegeImg)).visible);
}

TEST_F(RivalTurnTest, Rival2FortifiesOnlyOnItsTurnsAndNeverTwice) {
    struct Row {
        uint8_t turn;
        int presetLevel; // -1 none
        int expectedLevel;
    };
    // A level may be skipped, as from none to 2 on turn 40 or from 2 to 4 on turn 95. Turn 72
    // finds its level already built and turn 73 is no building turn, so neither changes anything.
    const Row rows[] = {{9, -1, 0}, {16, 0, 1}, {40, -1, 2}, {72, 3, 3}, {73, -1, -1}, {95, 2, 4}};
    for (const Row& row : rows) {
        GameState s;
        StartStage13(s);
        s.Rival1.RivalAlive = Bool16::False();
        s.Rival2.RivalAlive = Bool16::True();
        // Gold and people are the same and plentiful in each row, which leaves the turn and the
        // level already built to decide the outcome.
        s.Rival2.RivalGold = 50000;
        s.Rival2.RivalPeople = 2000;
        if (row.presetLevel >= 0)
            s.Rival2.RivalCastleLevel[static_cast<std::size_t>(row.presetLevel)] = Bool16::True();
        RivalTestHost h(s);
        s.TurnNumber = row.turn;
        rivals.RunRivalLordsTurn(s, h);
        // Exactly one level may be set, so a new level has to clear the one it replaces: on turn
        // 16 level 0 goes when level 1 comes.
        for (int level = 0; level < 5; ++level) {
            EXPECT_EQ(s.Rival2.RivalCastleLevel[static_cast<std::size_t>(level)].isSet(),
                      level == row.expectedLevel)
                << "turn " << int{row.turn} << " level " << level;
        }
        const bool upgraded = row.expectedLevel != row.presetLevel;
        EXPECT_EQ(h.map.Object(Map(MapControl::WarBuilding3)).picture != -1, upgraded)
            << "turn " << int{row.turn};
    }
}

// The rival lords raise an army again only when its camp is not on the map; a load must show the camps its
// army states decide, or the loaded game raises (and pays for) an army that the same game played on did not.
TEST_F(RivalTurnTest, ALoadedGameRaisesNoArmyThatTheGamePlayedOnDoesNot) {
    state.StageNumber = 13;
    state.TurnNumber = 40; // no scripted army
    RivalState<3>& r = state.Rival1;
    r.RivalArmyOn[1] = Bool16::True();
    r.RivalArmyState[1] = kRivalArmyOnField;
    ShowEnemyCamp(state, host.map, 2, true); // as the war's declaration left it
    // At this countdown the war phase checks whether to raise the army again, so both games face
    // the decision right away.
    state.Rival1WarCountdown = Stage13RivalRules().war1.raiseAgainAt;
    // The copy has to be made before the war phase runs, so that both games start it from the same
    // point.
    const SaveRecord saved = CopyStateToSaveRecord(state);

    RivalTurn played{state, host, host.map, Stage13RivalRules()};
    PlayRival1War(played);

    GameState loaded;
    // The stage number is filled in before the restore, as the new state does not have it yet.
    loaded.StageNumber = state.StageNumber;
    test::RecordingRestoreView loadedMap;
    ASSERT_EQ(RestoreStateFromSaveRecord(saved, loaded, loadedMap), RestoreResult::Restored);
    EXPECT_TRUE(EnemyCampShown(loaded, 1));
    EXPECT_TRUE(EnemyCampShown(loaded, 2));
    EXPECT_FALSE(EnemyCampShown(loaded, 3));
    EXPECT_TRUE(loadedMap.visible["EnemyCamp2Img"]);
    RivalTestHost loadedHost(loaded);
    // The war phase gets a fresh map instead of the one the load drew on, so what it knows about
    // the camps can only come from the loaded state.
    RivalTurn afterLoad{loaded, loadedHost, loadedHost.map, Stage13RivalRules()};
    PlayRival1War(afterLoad);

    for (const RivalTestHost* h : {&host, &loadedHost}) EXPECT_TRUE(h->Lines("log 2 92").empty());
    EXPECT_FALSE(loaded.Rival1.RivalArmyOn[2].isTrue());
    // The whole rival state is compared, so an army that was paid for would show up in the gold as
    // well.
    EXPECT_TRUE(loaded.Rival1 == state.Rival1);
}

TEST_F(RivalTurnTest, Rival2sGarrisonShowsAndOnlyASpyReportsIt) {
    state.Rival1.RivalAlive = Bool16::False();
    state.Rival2.RivalAlive = Bool16::True();
    PlayTurn(15);
    EXPECT_TRUE(host.map.Object(Map(MapControl::EnemyGarisonImg2)).visible);
    EXPECT_TRUE(EnemyCampShown(state, 4));
    EXPECT_EQ(state.Rival2.RivalArmyUnits[0].Archer, 200);
    EXPECT_EQ(state.Rival2.RivalArmyState[0], kRivalArmyAtCamp);
    EXPECT_TRUE(host.Lines("log 2 88").empty());

    GameState spied;
    StartStage13(spied);
    spied.Rival1.RivalAlive = Bool16::False();
    spied.Rival2.RivalAlive = Bool16::True();
    // A relation of 100 means a spy at rival 2's court. It is the only difference from the first
    // game, so the report in the log comes from it alone.
    spied.Rival2Relation = 100;
    RivalTestHost spyHost(spied);
    spied.TurnNumber = 15;
    rivals.RunRivalLordsTurn(spied, spyHost);
    EXPECT_EQ(spyHost.Lines("log 2 88").size(), 1U);
}

} // namespace
} // namespace thornmere::testing
