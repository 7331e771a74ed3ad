/*
 * Checks how a saved game is put back into the running state and onto the map. MidGame supplies a
 * state and MapWithPlaces a recording view with known sizes; RedrawRestoredState turns the two
 * into view calls, which the tests read back as an ordered list or as the last visibility,
 * picture, caption and place. Further tests go through a save record or a real save file and
 * compare the state before and after. The redraw also changes the state itself: it rebuilds the
 * rules table from difficulty and research, and it drops the armies of a dead rival lord.
 */
#include "core/RestoreGame.h"

#include "core/RulesTable.h"
#include "core/SaveGameModule.h"
#include "core/SaveRecord.h"
#include "support/RecordingRestoreView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;
using test::RecordingRestoreView;

// Gives the record as a vector, a form that a test can shorten by one byte and still hand to
// RestoreStateFromSaveRecord.
std::vector<uint8_t> RecordBytes(const SavedState& state) {
    const SaveRecord record = CopyStateToSaveRecord(state);
    return {record.begin(), record.end()};
}

// The pictures and the map's controls, with sizes that make every computed place tell.
RecordingRestoreView MapWithPlaces() {
    RecordingRestoreView view;
    // Each entry is left, top, width and height. No two pictures share a width or a height, so a
    // place worked out from the wrong picture shows up. Buildings are centred on the castle
    // position: at 400, 300 the 60 by 50 keep goes to 400 - 30 = 370 and 300 - 25 = 275, and the
    // 80 by 70 fort to 360, 265.
    view.pictureSizes = {{"HutRes", {0, 0, 40, 30}},    {"KeepRes", {0, 0, 60, 50}},
                         {"BailyRes", {0, 0, 70, 60}},  {"FortRes", {0, 0, 80, 70}},
                         {"BunkerRes", {0, 0, 90, 80}}, {"CastleRes", {0, 0, 100, 90}},
                         {"BuildRes", {0, 0, 20, 10}}};
    // A ring goes 30 below the top of its camp: camp 2 at 200, 150 gives 200, 180. A rival camp
    // goes 25 above its anchor: WalkTo65 with top 260 gives 235, the battlefield with top 500
    // gives 475. The garrison is 30 by 20 and stands on the bailey, whose top is at 200 - 30 =
    // 170, so it lands at 900 - 15 = 885 and 170 - 20 = 150.
    view.places = {{"ArmyCamp1Img", {100, 100, 40, 40}},
                   {"ArmyCamp2Img", {200, 150, 40, 40}},
                   {"EnemyGarisonImg", {0, 0, 30, 20}},
                   {"WalkTo65", {880, 260, 20, 20}},
                   {"BattleFieldImg", {500, 500, 50, 50}}};
    return view;
}

// A stage-13 game in the middle of things; each value picks one branch of the restore.
GameState MidGame() {
    GameState state;
    state.StageNumber = 13;
    state.Difficulty = 2;
    state.Season = 2;
    // The values 0 to 4 each have a picture. The 5 has none, so the sixth plot gets no call and
    // the expected list goes from FieldImg5 straight to FieldImg7.
    state.FieldState = {0, 1, 2, 3, 4, 5, 0, 0, 0, 0};
    state.ArmyExists1 = Bool16::True();
    // No moves left changes the status picture to CampStatusRes2, while camp 2 with two moves
    // keeps CampStatusRes1. The picture goes by the moves and the visibility by the army: camp 3
    // has no army, so it gets CampStatusRes2 as well but stays hidden.
    state.MovesLeft1 = 0;
    state.ArmyWaypoint1 = 65;
    state.ArmyExists2 = Bool16::True();
    state.MovesLeft2 = 2;
    state.ArmyWaypoint2 = 10;
    // With these two options on, icons and rings are first hidden for the three camps and then
    // shown for the two that have an army.
    state.GameOptions.ShowStatusIcons = Bool16::True();
    state.GameOptions.ShowSelectors = Bool16::True();
    // Camp 1 stands on this same waypoint and the siege counter below is 5, so its ring is shown
    // at first and then hidden together with the camp, and SiegeImg2 takes their place.
    state.Rival1SiegeWaypoint = 65;
    state.PlayerSiegeTurns1 = 5;
    // In this counter and in the assassin's, 200 means that nothing is under way, so neither gets
    // a picture. The scout's 3 shows his icon.
    state.PlayerSiegeTurns2 = 200;
    state.AssassinState = 200;
    state.ScoutState = 3;
    // The hut is placed at this point itself, not centred on it. The buildings flagged below are
    // then drawn over it in rising order, keep before fort, and the site for the building under
    // construction comes last, so the last picture set is the one that stays.
    state.CastlePosition = {400, 300};
    state.BuiltFlags[5] = Bool16::True(); // keep
    state.BuiltFlags[7] = Bool16::True(); // fort
    state.ConstructionIndex = 9;
    // The values lie on both sides of the limit: 99 gives the second village picture, 100 and 200
    // give the first. The windmills follow the same limit.
    state.VillageState = {200, 99, 100};
    state.WindmillState = {200, 3, 100};
    // The three chests are shown first, and the state 2 then hides the second one again.
    state.ChestState = {1, 2, 1};
    state.Rival2WarCountdown = 5;
    state.Rival1.RivalAlive = Bool16::True();
    state.Rival1.RivalCastleLevel[1] = Bool16::True(); // bailey
    // Three states, three outcomes: the first army is drawn at the camp marker, the second at the
    // battlefield, and the third gets no camp picture because SiegeImg stands for it.
    state.Rival1.RivalArmyState = {kRivalArmyAtCamp, kRivalArmyOnField, kRivalArmyBesieging};
    state.Rival1CastlePos = {900, 200};
    state.Rival1CampMarker = 65;
    state.Rival2.RivalAlive = Bool16::False();
    // This lord is dead, so his gold has to survive the redraw while the archers in the next line
    // have to go. The end of the first test compares both.
    state.Rival2.RivalGold = 500;
    state.Rival2.RivalArmyUnits[1].Archer = 7;
    state.RebelArmyOn[0] = Bool16::True();
    state.OutlawArmyOn[1] = Bool16::True();
    state.OutlawArmyOn[2].raw = 1; // only -1 shows a force
    state.AlliesWaiting1 = Bool16::True();
    return state;
}

// The calls are compared one for one, repeats included, because the restore first hides a group
// and then shows the members that apply. SiegeImg, for example, is hidden in the siege step and
// shown later by rival lord 1's besieging army; with those steps swapped the sign would be lost.
TEST(RestoreGameTest, TheMapIsRedrawnStepByStepInTheGamesOrder) {
    GameState state = MidGame();
    RecordingRestoreView view = MapWithPlaces();
    RedrawRestoredState(state, view);

    const std::vector<std::string> expected = {
        // the plots
        "SetPicture FieldImg1 EmptyRes", "SetPicture FieldImg2 CropsRes2", "SetPicture FieldImg3 CattleRes",
        "SetPicture FieldImg4 FloodRes", "SetPicture FieldImg5 HireRes", "SetPicture FieldImg7 EmptyRes",
        "SetPicture FieldImg8 EmptyRes", "SetPicture FieldImg9 EmptyRes", "SetPicture FieldImg10 EmptyRes",
        // the blacksmith dialog
        "ResetBlacksmithOrder",
        // the player's camps
        "RestoreArmyPositions 1",
        // status icons and rings
        "SetVisible SelectorImg(0) false", "SetVisible SelectorImg(1) false",
        "SetVisible SelectorImg(2) false", "SetVisible Camp1StatusImg false",
        "SetVisible Camp2StatusImg false", "SetVisible Camp3StatusImg false",
        "SetPicture Camp1StatusImg CampStatusRes1", "SetPicture Camp2StatusImg CampStatusRes1",
        "SetPicture Camp3StatusImg CampStatusRes1", "SetVisible Camp1StatusImg true",
        "SetPicture Camp1StatusImg CampStatusRes2", "SetVisible Camp2StatusImg true",
        "SetPicture Camp3StatusImg CampStatusRes2", "Move SelectorImg(0) 100 130",
        "SetVisible SelectorImg(0) true", "Move SelectorImg(1) 200 180", "SetVisible SelectorImg(1) true",
        // sieges: camp 1 and its ring stand on rival lord 1's siege waypoint while the siege counts; no
        // siege of rival lord 2's castle counts
        "SetVisible ArmyCamp1Img false", "SetVisible SelectorImg(0) false", "SetVisible SiegeImg false",
        "SetVisible SiegeImg2 false", "SetVisible SiegeImg3 false", "SetVisible SiegeImg2 true",
        // covert units
        "SetVisible AssassinStatusImg false", "SetVisible ScoutStatusImg true",
        // the player's castle: keep, then fort over it, then the building site
        "SetPicture WarBuilding HutRes", "Move WarBuilding 400 300", "SetPicture WarBuilding KeepRes",
        "Move WarBuilding 370 275", "SetVisible WarBuilding true", "SetPicture WarBuilding FortRes",
        "Move WarBuilding 360 265", "SetVisible WarBuilding true", "SetPicture WarBuilding BuildRes",
        "Move WarBuilding 390 295", "SetVisible WarBuilding true",
        // the flags
        "RestoreArmyPositions 2",
        // villages and windmills
        "SetPicture VillageImg1 VillageRes1", "SetPicture VillageImg2 VillageRes2",
        "SetPicture VillageImg3 VillageRes1", "SetPicture WindmillImg1 WindMillRes1",
        "SetPicture WindmillImg2 WindMillRes2", "SetPicture WindmillImg3 WindMillRes1",
        // chests
        "SetVisible ChestImg1 true", "SetVisible ChestImg2 true", "SetVisible ChestImg3 true",
        "SetVisible ChestImg2 false",
        // the war warning: "5" sorts after "10"
        "SetVisible WarLbl false", "ClearLabel WarLbl", "SetVisible WarwarningImg false",
        "SetLabelNumber WarLbl 5", "SetVisible WarLbl true", "SetVisible WarwarningImg true",
        "SetVisible WarLbl false", "ClearLabel WarLbl",
        // rival lord 1
        "SetPicture WarBuilding2 HutRes", "Move WarBuilding2 900 200", "SetVisible WarBuilding2 true",
        "SetPicture WarBuilding2 BailyRes", "Move WarBuilding2 865 170", "SetVisible EnemyGarisonImg false",
        "Move EnemyGarisonImg 885 150", "SetVisible EnemyGarisonImg true", "Move EnemyCamp1Img 880 235",
        "Move EnemyCamp2Img 500 475", "SetVisible SiegeImg true",
        // its camps as the army states decide: the besieging third army is drawn by the siege sign
        "SetVisible EnemyCamp1Img true", "SetVisible EnemyCamp2Img true", "SetVisible EnemyCamp3Img false",
        // rival lord 2, dead
        "SetVisible WarBuilding3 false", "SetVisible EnemyGarisonImg2 false",
        "SetVisible EnemyCamp4Img false", "SetVisible EnemyCamp5Img false",
        // rebels, outlaws, allies
        "SetVisible RebelionArmyImg1 false", "SetVisible RebelionArmyImg2 false",
        "SetVisible RebelionArmyImg3 false", "SetVisible RebelionArmyImg1 true",
        "SetVisible OutLawArmyImg1 false", "SetVisible OutLawArmyImg2 false",
        "SetVisible OutLawArmyImg3 false", "SetVisible OutLawArmyImg2 true",
        "SetVisible AlliesArmyImg1 false", "SetVisible AlliesArmyImg2 false",
        "SetVisible AlliesArmyImg1 true"};
    // The sizes have to agree before the loop, since it reads both lists up to the expected
    // length. ASSERT_EQ ends the test here, where EXPECT_EQ would let the loop run past the
    // recorded calls.
    ASSERT_EQ(view.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(view.calls[i], expected[i]) << "call " << i;

    // Built from a new MidGame, because the redraw has already changed the state under test.
    // Emptying the units is enough, as MidGame sets no other army field for this lord.
    RivalState<2> disbanded = MidGame().Rival2;
    disbanded.RivalArmyUnits = {};
    EXPECT_TRUE(state.Rival2 == disbanded) << "a dead rival lord keeps his realm and loses his armies";
    EXPECT_TRUE(state.Rival1.RivalAlive.isTrue());
}

// A camp on a siege waypoint is drawn by the siege sign only while that siege counts (1 to 199 turns, as the
// sign): otherwise it stands in sight with its ring, as the garrison of a stage whose siege waypoint is its
// own castle does. A camp elsewhere, and a siege waypoint of 0, hide nothing.
TEST(RestoreGameTest, ACampOnASiegeWaypointHidesOnlyWhileThatSiegeCounts) {
    struct Case {
        const char* name;
        uint8_t siegeWaypoint1, turns1, siegeWaypoint2, turns2, campWaypoint;
        bool hidden;
    };
    // A waypoint is judged with the turns of the same lord: a camp at 40 is hidden when turns2 is
    // 3, but not when turns2 is 200 and turns1 is 5. The value 1 still hides the camp, while 0 and
    // 200 do not.
    const Case cases[] = {
        {"rival 1's siege under way", 65, 5, 0, 200, 65, true},
        {"its last turn", 65, 1, 0, 200, 65, true},
        {"no siege of rival 1", 65, 200, 0, 200, 65, false},
        {"its battle is due", 65, 0, 0, 200, 65, false},
        {"rival 2's siege under way", 65, 200, 40, 3, 40, true},
        {"rival 2's waypoint, rival 1's siege", 65, 5, 40, 200, 40, false},
        {"the castle named as a siege waypoint, no siege", 21, 200, 0, 200, 21, false},
        {"elsewhere during a siege", 65, 5, 0, 200, 10, false},
        {"waypoint 0 during a siege", 0, 5, 0, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = MidGame();
        state.ArmyExists2 = Bool16::False();
        state.ArmyWaypoint1 = c.campWaypoint;
        state.Rival1SiegeWaypoint = c.siegeWaypoint1;
        state.PlayerSiegeTurns1 = c.turns1;
        state.Rival2SiegeWaypoint = c.siegeWaypoint2;
        state.PlayerSiegeTurns2 = c.turns2;
        RecordingRestoreView view = MapWithPlaces();
        // The SetVisible calls of the redraw turn this camp off but not on. Without true as the
        // start value, the cases in which the camp stays in sight would read false.
        view.visible["ArmyCamp1Img"] = true; // where the camp positions put it
        RedrawRestoredState(state, view);
        EXPECT_EQ(view.visible["ArmyCamp1Img"], !c.hidden);
        EXPECT_EQ(view.visible["SelectorImg(0)"], !c.hidden);
    }
}

TEST(RestoreGameTest, TheRulesAreRebuiltForTheDifficultyAndEveryResearchDone) {
    RulesTable base;
    ApplyDifficultyConstants(base, 3);

    GameState state = MidGame();
    state.Difficulty = 3;
    state.ScienceLevel = 3;
    // The table has to be filled from the difficulty before the research gains are added. A bow
    // batch of 30 then becomes 36 each time; adding to what was there would give 999 + 6 = 1005
    // now, and a second redraw adding to 36 would give 42.
    state.RulesTable.SmithItems[kBowRow].BatchSize = 999; // whatever the running game had
    RecordingRestoreView view = MapWithPlaces();
    RedrawRestoredState(state, view);
    RedrawRestoredState(state, view); // twice gives the same

    const auto batch = [&](SmithRow row) { return state.RulesTable.SmithItems[row].BatchSize; };
    const auto baseBatch = [&](SmithRow row) { return base.SmithItems[row].BatchSize; };
    EXPECT_EQ(batch(kBowRow), baseBatch(kBowRow) + 6);
    EXPECT_EQ(batch(kClubRow), baseBatch(kClubRow) + 6);
    EXPECT_EQ(batch(kMaceRow), baseBatch(kMaceRow) + 3);
    EXPECT_EQ(batch(kPlateRow), baseBatch(kPlateRow) + 3);
    EXPECT_EQ(batch(kCrossRow), baseBatch(kCrossRow));
    // Research raises batch sizes and leaves production alone, so the outputs must equal those of
    // a table filled for difficulty 3 without research.
    for (std::size_t kind = 0; kind < base.ProductionRules.size(); ++kind)
        EXPECT_EQ(state.RulesTable.ProductionRules[kind].Output, base.ProductionRules[kind].Output);
}

// The countdown is compared with "10" as text, character by character. "1" and "10" pass, while
// "2", "9", "11" and "200" sort after it and lose the label, although the warning picture stays.
// Rival lord 2's countdown decides when it is not 0: 5/1 ends with the label showing 1, and 1/5
// ends without a label.
TEST(RestoreGameTest, TheWarLabelStaysOnlyForCountdownsThatSortUpToTen) {
    struct Case {
        uint8_t rival1;
        uint8_t rival2;
        bool label;
        bool warning;
    };
    for (const Case c : {Case{0, 0, false, false}, Case{1, 0, true, true}, Case{2, 0, false, true},
                         Case{9, 0, false, true}, Case{10, 0, true, true}, Case{11, 0, false, true},
                         Case{200, 0, false, true}, Case{5, 1, true, true}, Case{1, 5, false, true}}) {
        SCOPED_TRACE(std::to_string(c.rival1) + "/" + std::to_string(c.rival2));
        GameState state = MidGame();
        state.Rival1WarCountdown = c.rival1;
        state.Rival2WarCountdown = c.rival2;
        RecordingRestoreView view = MapWithPlaces();
        RedrawRestoredState(state, view);
        EXPECT_EQ(view.visible["WarLbl"], c.label);
        EXPECT_EQ(view.visible["WarwarningImg"], c.warning);
        // Hiding the label also empties it, so a countdown of 2 leaves an empty caption and not a
        // hidden "2".
        EXPECT_EQ(view.captions["WarLbl"], c.label ? std::to_string(c.rival2 ? c.rival2 : c.rival1) : "");
    }
}

TEST(RestoreGameTest, NoStalePictureStaysAfterALoad) {
    struct Case {
        uint8_t state;
        const char* village;
        const char* windmill;
        bool unitOut;
    };
    // Two different limits apply. Villages and windmills change picture at 100, but a covert unit
    // is still out at 100 and no longer out at 200. The row with 100 keeps the two apart: first
    // picture, unit out.
    for (const Case c :
         {Case{99, "VillageRes2", "WindMillRes2", true}, Case{100, "VillageRes1", "WindMillRes1", true},
          Case{200, "VillageRes1", "WindMillRes1", false}, Case{3, "VillageRes2", "WindMillRes2", true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        GameState state = MidGame();
        state.VillageState = {c.state, c.state, c.state};
        state.WindmillState = {c.state, c.state, c.state};
        state.AssassinState = c.state;
        state.ScoutState = c.state;
        RecordingRestoreView view = MapWithPlaces();
        // What the game before the load showed.
        view.visible["AssassinStatusImg"] = true;
        view.visible["ScoutStatusImg"] = true;
        // The first picture has to be set outright as well. If a state of 100 or more made no
        // call, this windmill would keep the picture of the game before.
        view.pictures["WindmillImg2"] = "WindMillRes2";
        RedrawRestoredState(state, view);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(view.pictures["VillageImg" + std::to_string(n)], c.village);
            EXPECT_EQ(view.pictures["WindmillImg" + std::to_string(n)], c.windmill);
        }
        EXPECT_EQ(view.visible["AssassinStatusImg"], c.unitOut);
        EXPECT_EQ(view.visible["ScoutStatusImg"], c.unitOut);
    }
}

TEST(RestoreGameTest, TheCastleSitesAndTheRivalArmiesAreDrawnFromTheState) {
    // Rival lord 1's third army on the battlefield, the second one home.
    GameState state = MidGame();
    state.Rival1.RivalArmyState = {kRivalArmyOffMap, kRivalArmyOffMap, kRivalArmyOnField};
    RecordingRestoreView view = MapWithPlaces();
    // Starting from hidden, a camp that is visible afterwards can have been shown by the redraw
    // alone.
    view.visible["EnemyCamp3Img"] = false;
    RedrawRestoredState(state, view);
    EXPECT_FALSE(view.visible["EnemyCamp1Img"]);
    EXPECT_FALSE(view.visible["EnemyCamp2Img"]);
    EXPECT_TRUE(view.visible["EnemyCamp3Img"]);
    // The third army uses the same place as the second one does in the first test: the
    // battlefield's left, and its top less 25, which is 500 - 25 = 475.
    EXPECT_EQ(view.places["EnemyCamp3Img"].left, 500);
    EXPECT_EQ(view.places["EnemyCamp3Img"].top, 475);

    // Both other camps at rival lord 1's siege waypoint are drawn by the siege sign.
    GameState siege = MidGame();
    siege.ArmyExists3 = Bool16::True();
    // Waypoint 1 is not the siege waypoint, so this camp stays. The other two share waypoint 65
    // and both must go, so the check has to run for each camp and may not stop at the first match.
    siege.ArmyWaypoint1 = 1;
    siege.ArmyWaypoint2 = 65;
    siege.ArmyWaypoint3 = 65;
    RecordingRestoreView map = MapWithPlaces();
    map.visible = {{"ArmyCamp1Img", true}, {"ArmyCamp2Img", true}, {"ArmyCamp3Img", true}};
    RedrawRestoredState(siege, map);
    EXPECT_TRUE(map.visible["ArmyCamp1Img"]);
    EXPECT_FALSE(map.visible["ArmyCamp2Img"]);
    EXPECT_FALSE(map.visible["ArmyCamp3Img"]);
    EXPECT_TRUE(map.visible["SiegeImg2"]);
}

TEST(RestoreGameTest, ARecordOfAnotherStageOrAShortOneChangesNothingAndDrawsNothing) {
    GameState saved = MidGame();
    // This record is whole and differs in its stage, which gives a result of its own, apart from
    // the one for a record of the wrong length.
    saved.StageNumber = 12;
    std::vector<uint8_t> shortRecord = RecordBytes(MidGame());
    shortRecord.pop_back();

    for (const auto& [record, result] : {std::pair{RecordBytes(saved), RestoreResult::OtherStage},
                                         std::pair{shortRecord, RestoreResult::NotASave}}) {
        GameState running;
        running.StageNumber = 13;
        running.Gold = 5;
        // Filling the table would set this price to 4150, so the 1 shows that the rules were not
        // rebuilt before the record was refused.
        running.RulesTable.AssassinPrice = 1;
        RecordingRestoreView view;
        EXPECT_EQ(RestoreStateFromSaveRecord(record, running, view), result);
        EXPECT_EQ(running.StageNumber, 13);
        EXPECT_EQ(running.Gold, 5);
        EXPECT_EQ(running.RulesTable.AssassinPrice, 1);
        EXPECT_TRUE(view.calls.empty());
    }
}

// A state with a different value in nearly every byte of its record.
SavedState ScrambledState() {
    std::vector<uint8_t> bytes(kSaveRecordSize);
    uint32_t seed = 12345;
    // A linear congruential sequence: the unsigned product wraps at 32 bits, which is well
    // defined, and the fixed seed gives the same bytes in each run. The byte comes from bits 16 to
    // 23, because the lowest bits of such a sequence repeat after a few steps.
    for (auto& byte : bytes) {
        seed = seed * 1103515245U + 12345U;
        byte = static_cast<uint8_t>(seed >> 16U);
    }
    // The first byte holds the stage. With any other value a stage-13 game would refuse the
    // record.
    bytes[0] = 13;
    SavedState state = *DecodeSaveRecord(bytes);
    // Numbers that compare equal to themselves, and rival lords who play (a dead one's armies go at a load).
    state.Morale = 63.25F;
    // Arbitrary bytes can form a NaN, which is unequal even to itself and would fail the
    // comparison of two identical states. The values used here are exact in binary.
    state.Rival1.RivalMorale = -12.5F;
    state.Rival2.RivalMorale = 40.75F;
    state.Rival1.RivalAlive = Bool16::True();
    // A lord with 7 in this field counts as alive just as one with the usual true value, so his
    // armies stay, and the 7 itself has to come back unchanged.
    state.Rival2.RivalAlive.raw = 7;
    return state;
}

TEST(RestoreGameTest, ASavedGameLoadedIntoAFreshStateGivesEveryFieldBack) {
    const fs::path root = fs::temp_directory_path() / ("thornmere-roundtrip-" + std::to_string(::getpid()));
    // Removes what an earlier process with the same id may have left, so that the save starts in
    // an empty folder.
    fs::remove_all(root);
    fs::create_directories(root);

    GameState playing;
    // Assigns the saved part of the state. The folder and the extension, which the writer needs to
    // build the file's path, are set separately below.
    static_cast<SavedState&>(playing) = ScrambledState();
    playing.AppPath = GameFolder(root);
    playing.SaveExtension = ".s13";
    ASSERT_EQ(WriteSaveGame(playing, "Round trip"), SaveResult::Saved);

    // Apart from stage, folder and extension this state takes nothing from the one that was saved,
    // so a field that the load passes over keeps its start value and is found by the comparison
    // below.
    GameState fresh;
    fresh.StageNumber = 13;
    fresh.Difficulty = 1;
    fresh.AppPath = GameFolder(root);
    fresh.SaveExtension = ".s13";
    RecordingRestoreView view = MapWithPlaces();
    ASSERT_EQ(LoadSaveGame(fresh, "Round trip", view), LoadResult::Loaded);

    const SaveRecord before = CopyStateToSaveRecord(playing);
    const SaveRecord after = CopyStateToSaveRecord(fresh);
    // Comparing byte by byte and stopping at the first difference gives the offset of the field
    // that was lost, which the comparison of whole states afterwards cannot tell.
    for (std::size_t offset = 0; offset < kSaveRecordSize; ++offset)
        ASSERT_EQ(after[offset], before[offset]) << "first difference at record offset " << offset;
    EXPECT_TRUE(static_cast<const SavedState&>(fresh) == static_cast<const SavedState&>(playing));
    fs::remove_all(root);
}

// Rival lords out of the game, as on the stages where none or one plays: a load gives their realms back as
// they were saved, since villages 2 and 3 take their militia and their plunder from those people; only their
// armies, none of which is on the map any more, are gone.
TEST(RestoreGameTest, ARivalLordOutOfTheGameKeepsHisRealmAndLosesHisArmies) {
    SavedState saved = ScrambledState();
    saved.Rival1.RivalAlive = Bool16::False();
    saved.Rival2.RivalAlive = Bool16::False();
    const SaveRecord record = CopyStateToSaveRecord(saved);

    GameState fresh;
    fresh.StageNumber = 13;
    fresh.Difficulty = 1;
    RecordingRestoreView view = MapWithPlaces();
    ASSERT_EQ(RestoreStateFromSaveRecord(record, fresh, view), RestoreResult::Restored);

    // Takes the lord by value, so that the saved state keeps its armies, and by auto, so that it
    // serves both lords whatever their types. What it does not clear has to match the saved realm
    // exactly.
    const auto disbanded = [](auto rival) {
        rival.RivalArmyOn = {};
        rival.RivalArmyState = {};
        rival.RivalArmyUnits = {};
        return rival;
    };
    EXPECT_TRUE(fresh.Rival1 == disbanded(saved.Rival1));
    EXPECT_TRUE(fresh.Rival2 == disbanded(saved.Rival2));
    EXPECT_EQ(fresh.Rival1.RivalPeople, saved.Rival1.RivalPeople) << "village 2's people";
    EXPECT_EQ(fresh.Rival2.RivalPeople, saved.Rival2.RivalPeople) << "village 3's people";
    // The recorded calls are searched, not the final visibility, because a camp that the redraw
    // never touched would read as hidden too.
    for (const char* camp :
         {"EnemyCamp1Img", "EnemyCamp2Img", "EnemyCamp3Img", "EnemyCamp4Img", "EnemyCamp5Img"}) {
        const std::string hidden = "SetVisible " + std::string(camp) + " false";
        EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), hidden), view.calls.end()) << camp;
    }
}

} // namespace
} // namespace thornmere
