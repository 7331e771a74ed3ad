// The new-stage set-up of stage 13: the first save's record against the start values by difficulty, the load
// flag's hand-over, and what the map shows when the stage begins.

#include "support/FakeScenarioView.h"

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "common/CodecTestSupport.h"
#include "core/SaveRecord.h"
#include "support/ExpectedStart.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

#include <cstring>

namespace thornmere {
namespace {

using test::ExpectGuardians;
using test::ExpectRealmStart;
using test::FakeObject;
using test::FakeScenarioView;
using test::ScratchFolder;
using test::ToBytes;

// Runs SetUpNewStage on a scratch game folder and compares what it leaves in the game state, in
// the first save and on the fake map. StageStart prepares the folder, the options, the difficulty
// and the seed, which must all be in place before Run. ExpectedStart rebuilds the saved state on
// its own from the same seed, so both sides have to draw their random numbers in the same order.
// The set-up writes the first save, then reads the load flag, closes the loading screen, passes
// the unlock gate and opens the objectives; several tests stop it at one of these steps and check
// what had already happened.
constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

using test::NoRivalLords;

// The start state the Part's tables give for a difficulty, with the random values drawn from the seed in the
// order of the tables: gold, wood, stone, ore, crops, cattle, people, happiness, health, then the cave's
// archers, clubmen and swordsmen and the ruins' three.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    // A generator of its own, seeded like the stage's. The two stay in step only while both draw
    // the same numbers in the same order, so one added or moved draw changes all the values after
    // it.
    VbRandom random;
    random.Seed(seed);

    // Starts from the default values; a field not set below is expected to keep its default in the
    // save.
    SavedState s;
    s.StageNumber = 13;
    s.PlayerAlive = T;
    s.TurnNumber = 1;
    s.Season = 1;
    // Takes its draws from the shared generator and so has to run before the guardians, whose
    // draws follow.
    ExpectRealmStart(s, difficulty, random);
    s.ChestState = {1, 0, 0};
    s.BuiltFlags = {T, T, T, T, F, F, T, F, F, F};
    s.OutlawArmyOn = {T, T, T};
    s.AlliesWaiting1 = T;

    s.ArmyExists1 = T;
    s.ArmyWaypoint1 = 2;
    s.MovesLeft1 = 2;
    // Must equal the sum of the units below: 3 + 200 + 7 x 100 + 2 x 50 + 1 + 10 = 1014. The map
    // test counts them again.
    s.ArmySize1 = 1014;
    s.ArmyUnits1 = {.Monk = 3,
                    .Archer = 200,
                    .ClubMan = 100,
                    .SwordMan = 100,
                    .Helebarder = 100,
                    .TwoHand = 100,
                    .Cavalry = 100,
                    .HCavalry = 100,
                    .Champion = 100,
                    .Templar = 50,
                    .Paladin = 50,
                    .Warlord = 1,
                    .Enginer = 10};
    s.SelectedArmy = 1;

    s.Rival1.RivalAlive = T;
    s.Rival1.RivalGold = 5000, s.Rival1.RivalMorale = 50, s.Rival1.RivalHappiness = 60;
    s.Rival1.RivalPeople = 2000, s.Rival1.RivalLeadership = 30, s.Rival1.RivalNobility = 100;
    s.Rival1.RivalDiplomacy = 20, s.Rival1.RivalReligion = 20, s.Rival1.RivalAssassins = 1;
    s.Rival1.RivalGuards = 1, s.Rival1.RivalGuardTraining = 200;
    // The third level alone is set, and the map shows it as the fort.
    s.Rival1.RivalCastleLevel = {F, F, T, F, F};
    // Only the first army is on, so only the first entry of RivalArmyUnits is filled.
    s.Rival1.RivalArmyOn = {T, F, F};
    s.Rival1.RivalArmyState = {1, 0, 0};
    s.Rival1.RivalArmyUnits[0] = {.Archer = 420,
                                  .ClubMan = 723,
                                  .SwordMan = 400,
                                  .Helebarder = 450,
                                  .TwoHand = 650,
                                  .Cavalry = 1,
                                  .HCavalry = 15,
                                  .Champion = 1,
                                  .Enginer = 5};
    // He is not in play, yet his values are still written. They have to be listed, because the
    // whole record is compared.
    s.Rival2.RivalAlive = F;
    s.Rival2.RivalGold = 2000, s.Rival2.RivalTax = 50, s.Rival2.RivalMorale = 60;
    s.Rival2.RivalHappiness = 74, s.Rival2.RivalPeople = 4100;

    // These forces are fixed and draw nothing, so their position between the two drawing calls has
    // no effect on the random values.
    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Archer = 200,
                 .ClubMan = 100,
                 .SwordMan = 253,
                 .Helebarder = 100,
                 .TwoHand = 452,
                 .Cavalry = 1,
                 .Enginer = 1};
    forces[2] = {.Archer = 150,
                 .ClubMan = 123,
                 .SwordMan = 432,
                 .Helebarder = 102,
                 .TwoHand = 120,
                 .Cavalry = 1,
                 .HCavalry = 10,
                 .Enginer = 2};
    forces[3] = {.Archer = 320,
                 .ClubMan = 275,
                 .SwordMan = 100,
                 .Helebarder = 146,
                 .TwoHand = 187,
                 .Cavalry = 1,
                 .HCavalry = 10,
                 .Enginer = 1};
    // Last of the drawing steps: the cave's and the ruins' men continue from where the realm's
    // values stopped.
    ExpectGuardians(s, random);
    return s;
}

// A stage program about to set up stage 13: a game folder with the load flag, the options read.
struct StageStart {
    // Holds both the load flag and the save that the set-up writes, so each StageStart works on
    // files of its own.
    ScratchFolder folder;
    GameState state;
    FakeScenarioView view{Stage13Data()};
    NoRivalLords rivals;
    Stage13Scenario scenario{Stage13Data(), rivals};

    // An empty flag text means that no LGame.vx is written at all, which is how a test gets a
    // missing file.
    StageStart(int difficulty, uint32_t seed, std::string_view loadFlag = "0\r\n") {
        if (!loadFlag.empty()) folder.Put("LGame.vx", ToBytes(loadFlag));
        // The flag and the Save Game folder are both found below this path, so it has to be set
        // before Run.
        state.AppPath = folder.Folder();
        state.Difficulty = static_cast<uint8_t>(difficulty);
        state.Random.Seed(seed);
        // All four options are on by default. A test that wants another mix overwrites them after
        // construction and before Run.
        state.GameOptions.ShowSelectors = T;
        state.GameOptions.MapAnimations = T;
        state.GameOptions.ShowStatusIcons = T;
        state.GameOptions.ShowTooltips = T;
    }

    void Run() { scenario.SetUpNewStage(state, view); }
    [[nodiscard]] std::vector<uint8_t> FirstSave() const { return folder.Get("Save Game/FirstSave.s13"); }
};

// A macro because the field's name is needed twice, as a member and as text for the failure
// message. It expects local variables called saved and expected.
#define EXPECT_FIELD(field) EXPECT_EQ(saved.field, expected.field) << #field

class FirstSaveByDifficulty : public ::testing::TestWithParam<std::tuple<int, uint32_t>> {};

TEST_P(FirstSaveByDifficulty, HoldsTheStartValuesFieldByField) {
    const auto [difficulty, seed] = GetParam();
    StageStart start(difficulty, seed);
    start.Run();

    const std::vector<uint8_t> bytes = start.FirstSave();
    // The length is settled before the bytes are decoded or compared, since both steps rely on it.
    ASSERT_EQ(bytes.size(), kSaveRecordSize);
    const auto decoded = DecodeSaveRecord(bytes);
    // Stops before the optional is dereferenced, which would be undefined if it were empty.
    ASSERT_TRUE(decoded.has_value());
    const SavedState& saved = *decoded;
    const SavedState expected = ExpectedStart(difficulty, seed);

    // Checked one at a time so that a failure names the field. The byte comparison further down
    // would give just an offset.
    EXPECT_FIELD(StageNumber);
    EXPECT_FIELD(PlayerAlive);
    EXPECT_FIELD(TurnNumber);
    EXPECT_FIELD(Season);
    EXPECT_FIELD(Morale);
    EXPECT_FIELD(Gold);
    EXPECT_FIELD(Wood);
    EXPECT_FIELD(Stone);
    EXPECT_FIELD(Ore);
    EXPECT_FIELD(Crops);
    EXPECT_FIELD(Cattle);
    EXPECT_FIELD(People);
    EXPECT_FIELD(Happiness);
    EXPECT_FIELD(Health);
    EXPECT_FIELD(TaxRate);
    EXPECT_FIELD(ArmouryStock);
    EXPECT_FIELD(Leadership);
    EXPECT_FIELD(Nobility);
    EXPECT_FIELD(Diplomacy);
    EXPECT_FIELD(Religion);
    EXPECT_FIELD(MeatRations);
    EXPECT_FIELD(CropRations);
    EXPECT_FIELD(PrevGold);
    EXPECT_FIELD(PrevHealth);
    EXPECT_FIELD(IdlePeople);
    EXPECT_FIELD(ChurchTax);
    EXPECT_FIELD(ScienceLevel);
    EXPECT_FIELD(ResearchTurns);
    EXPECT_FIELD(Guards);
    EXPECT_FIELD(GuardTraining);
    EXPECT_FIELD(AssassinLevel);
    EXPECT_FIELD(AssassinState);
    EXPECT_FIELD(ScoutState);
    EXPECT_FIELD(ConstructionTurns);
    EXPECT_FIELD(TradeGoodSold);
    EXPECT_FIELD(TradeGoodBought);
    EXPECT_FIELD(VillageState);
    EXPECT_FIELD(WindmillState);
    EXPECT_FIELD(OutpostState);
    EXPECT_FIELD(ChestState);
    EXPECT_FIELD(PlayerSiegeTurns1);
    EXPECT_FIELD(Rival1SiegeCountdown);
    EXPECT_FIELD(Rival2SiegeCountdown);
    EXPECT_FIELD(PlayerSiegeTurns2);
    EXPECT_FIELD(BuiltFlags);
    EXPECT_FIELD(Reserved360);
    EXPECT_FIELD(CountyRelation);
    EXPECT_FIELD(OutlawArmyOn);
    EXPECT_FIELD(AlliesWaiting1);
    EXPECT_FIELD(ArmyExists1);
    EXPECT_FIELD(ArmyExists2);
    EXPECT_FIELD(ArmyWaypoint1);
    EXPECT_FIELD(ArmyWaypoint2);
    EXPECT_FIELD(ArmyWaypoint3);
    EXPECT_FIELD(MovesLeft1);
    EXPECT_FIELD(ArmySize1);
    EXPECT_FIELD(ArmyUnits1);
    EXPECT_FIELD(SelectedArmy);
    EXPECT_FIELD(Rival1);
    EXPECT_FIELD(Rival2);
    EXPECT_FIELD(NeutralUnits);

    // Every other byte of the record is the program's start value, zero.
    const SaveRecord expectedBytes = CopyStateToSaveRecord(expected);
    // This form of std::mismatch runs over the length of bytes alone, so the expected record must
    // be at least as long; the size check above sees to that. The distance to the first difference
    // is the offset in the message.
    const auto [mine, theirs] = std::mismatch(bytes.begin(), bytes.end(), expectedBytes.begin());
    EXPECT_EQ(mine, bytes.end()) << "first differing byte at offset " << (mine - bytes.begin());

    // The load flag is cleared, the game state is the saved one.
    EXPECT_EQ(start.folder.Get("LGame.vx"), ToBytes("0\r\n"));
    // The cast narrows the game state to its saved part, leaving out values such as the path and
    // the options that the expected state does not have.
    EXPECT_EQ(static_cast<const SavedState&>(start.state), expected);
    // Not part of the record, so it is checked on the live state. Difficulties 1, 2 and 3 give 60,
    // 80 and 95.
    EXPECT_EQ(start.state.TradeDiplomacyThreshold, (std::array<uint8_t, 3>{60, 80, 95}[difficulty - 1]));
}

// Three difficulties with two seeds each, so six runs.
INSTANTIATE_TEST_SUITE_P(Difficulties, FirstSaveByDifficulty,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(7U, 0xC0FFEEU)));

// The first save of a fixed seed, byte for byte, at each difficulty: a guard that moving the stage's tables
// and procedures about changes nothing that a player's files hold. The seed is one of
// FirstSaveByDifficulty's, whose records are built field by field from the stage's tables, so the
// fingerprints are those records'.
TEST(SetUpNewStage, TheFirstSaveOfAFixedSeedKeepsItsBytesAtEachDifficulty) {
    // FNV-1a over the record's 792 bytes.
    const auto fingerprint = [](const std::vector<uint8_t>& bytes) {
        uint64_t hash = 14695981039346656037ULL;
        // Each byte is mixed in before the multiplication, and the product is meant to wrap at 64
        // bits. Swapping the two operations would give a different hash.
        for (const uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ULL;
        return hash;
    };
    struct Row {
        int difficulty;
        uint64_t fingerprint;
    };
    // A difference here says that some byte moved but not which one. The field-by-field test,
    // which also runs with seed 7, names it.
    for (const Row row :
         {Row{1, 0x9b53551b7a643077ULL}, Row{2, 0x89857ebe374f1bc7ULL}, Row{3, 0x29226bbf22e1a168ULL}}) {
        StageStart start(row.difficulty, 7U);
        start.Run();
        const std::vector<uint8_t> bytes = start.FirstSave();
        ASSERT_EQ(bytes.size(), kSaveRecordSize) << "difficulty " << row.difficulty;
        // The message prints the actual value in hexadecimal, in the form used in the table above.
        EXPECT_EQ(fingerprint(bytes), row.fingerprint)
            << "difficulty " << row.difficulty << ": 0x" << std::hex << fingerprint(bytes);
    }
}

// The ranges of the drawn values by difficulty, over many seeds.
TEST(SetUpNewStage, DrawnValuesStayInTheirRangesAtEachDifficulty) {
    // Both ends belong to the range. The even mark is for values that are doubled after the draw.
    struct Range {
        int32_t low, high;
        bool even;
    };
    struct Row {
        int difficulty;
        Range gold, wood, stone, ore, crops, cattle, people;
    };
    // Difficulty 2 shows gold as drawn, 1000 to 3999. Doubling it gives 2000 to 7998, even numbers
    // only, for difficulty 1. Halving it gives 500 to 2000 for difficulty 3, as 3999 / 2 = 1999.5
    // rounds to 2000. People are the same at difficulties 1 and 2.
    const Row rows[] = {
        {1,
         {2000, 7998, true},
         {1000, 2998, true},
         {200, 1198, true},
         {200, 1198, true},
         {8000, 17998, true},
         {200, 798, true},
         {2000, 4999, false}},
        {2,
         {1000, 3999, false},
         {500, 1499, false},
         {100, 599, false},
         {100, 599, false},
         {4000, 8999, false},
         {100, 399, false},
         {2000, 4999, false}},
        {3,
         {500, 2000, false},
         {250, 750, false},
         {50, 300, false},
         {25, 150, false},
         {4000, 8999, false},
         {50, 200, false},
         {1000, 2500, false}},
    };
    for (const Row& row : rows) {
        // Forty seeds are a sample: they can show that a value leaves its range, but not that the
        // ends are reached.
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            GameState state;
            ScratchFolder folder;
            folder.Put("LGame.vx", ToBytes("0\r\n"));
            state.AppPath = folder.Folder();
            state.Difficulty = static_cast<uint8_t>(row.difficulty);
            // The factor spreads the seeds apart instead of using forty neighbouring numbers.
            state.Random.Seed(seed * 104729U);
            FakeScenarioView view(Stage13Data());
            NoRivalLords rivals;
            Stage13Scenario(Stage13Data(), rivals).SetUpNewStage(state, view);
            // Captures the row for the message, so a failure shows both the value's name and the
            // difficulty.
            const auto check = [&](const char* name, int32_t value, Range range) {
                EXPECT_GE(value, range.low) << name << " difficulty " << row.difficulty;
                EXPECT_LE(value, range.high) << name << " difficulty " << row.difficulty;
                if (range.even) {
                    EXPECT_EQ(value % 2, 0) << name;
                }
            };
            check("Gold", state.Gold, row.gold);
            check("Wood", state.Wood, row.wood);
            check("Stone", state.Stone, row.stone);
            check("Ore", state.Ore, row.ore);
            check("Crops", state.Crops, row.crops);
            check("Cattle", state.Cattle, row.cattle);
            check("People", state.People, row.people);
            // Happiness and health have the same range at all three difficulties, so they are not
            // in the table.
            check("Happiness", state.Happiness, {40, 99, false});
            check("Health", state.Health, {40, 99, false});
        }
    }
}

// A seed whose first draw of Int(r x 3000 + 1000) is the given gold.
uint32_t SeedDrawingGold(int32_t gold) {
    // Tries up to 16,777,216 seeds in turn and returns the first that fits.
    for (uint32_t seed = 0; seed < (1U << 24); ++seed) {
        // A new generator for each seed, since what counts is its first draw.
        VbRandom random;
        random.Seed(seed);
        if (random.Draw(3000, 1000) == gold) return seed;
    }
    // Records the failure and goes on. The 0 returned afterwards is just a value to carry on with,
    // not a seed that fits.
    ADD_FAILURE() << "no seed draws " << gold;
    return 0;
}

TEST(SetUpNewStage, HalvedGoldRoundsHalvesToTheEvenNeighbour) {
    // 1001 / 2 = 500.5 goes down to 500 and 1003 / 2 = 501.5 goes up to 502. Both are needed:
    // cutting off the fraction would give 501 for the second, and rounding halves up would give
    // 501 for the first.
    for (const auto& [drawn, halved] : {std::pair{1001, 500}, std::pair{1003, 502}}) {
        // Gold is the first value the set-up draws, so a seed chosen by its first draw decides it.
        StageStart start(3, SeedDrawingGold(drawn));
        start.Run();
        EXPECT_EQ(start.state.Gold, halved) << "drawn " << drawn;
    }
}

TEST(SetUpNewStage, AnUnknownDifficultySetsNoneOfTheDifficultyValues) {
    // Difficulty 0 matches none of the three levels. The values that depend on it keep their zeros
    // and nothing stops the set-up.
    StageStart start(0, 99);
    start.Run();
    EXPECT_EQ(start.state.Gold, 0);
    EXPECT_EQ(start.state.Health, 0);
    EXPECT_EQ(start.state.Morale, 0);
    EXPECT_EQ(start.state.TaxRate, 0);
    EXPECT_EQ(start.state.ArmouryStock, ArmouryStock{});
    EXPECT_EQ(start.state.TradeDiplomacyThreshold, 0);
    // The guardians are the first draws then.
    VbRandom random;
    random.Seed(99);
    // With no realm values drawn, the cave's archers get the first number of seed 99. At a known
    // difficulty the same seed would give them a later one.
    EXPECT_EQ(start.state.NeutralUnits.Force[kCaveGuardians].Archer, random.Draw(300, 100));
    // Set without regard to the difficulty, so it is there even now.
    EXPECT_EQ(start.state.ChurchTax, 500);
}

// ---- The load flag

TEST(SetUpNewStage, ASetLoadFlagOpensTheLoadDialogBeforeTheStageBeginsAndIsCleared) {
    StageStart start(2, 5, "1\r\n");
    bool firstSaveWritten = false;
    // Looks for the file at the moment the dialog opens. A check after Run would find it in either
    // order and prove nothing about the sequence.
    start.view.onLoadGameDialog = [&] { firstSaveWritten = start.folder.Exists("Save Game/FirstSave.s13"); };
    start.Run();

    EXPECT_TRUE(firstSaveWritten) << "the first save is written before the load dialog opens";
    const FakeScenarioView& view = start.view;
    // The positions compared below mean something only if the call was made.
    ASSERT_TRUE(view.Called("ShowLoadGameDialog"));
    // The order of the calls is the load dialog, then the end of the loading screen, then the
    // objectives.
    EXPECT_LT(view.CallIndex("ShowLoadGameDialog"), view.CallIndex("CloseLoadingScreen"));
    EXPECT_LT(view.CallIndex("CloseLoadingScreen"), view.CallIndex("ShowObjectives"));
    EXPECT_EQ(start.state.LoadGameFlag, 0);
    // Cleared in the file as well as in the state, so that the next start does not open the dialog
    // again.
    EXPECT_EQ(start.folder.Get("LGame.vx"), ToBytes("0\r\n"));
}

TEST(SetUpNewStage, AClearLoadFlagOpensNoLoadDialog) {
    StageStart start(2, 5, "0\r\n");
    start.Run();
    EXPECT_FALSE(start.view.Called("ShowLoadGameDialog"));
    EXPECT_TRUE(start.view.Called("ShowObjectives"));
}

TEST(SetUpNewStage, AMissingOrUnreadableLoadFlagEndsTheProgramWithAnErrorBox) {
    struct Case {
        std::string_view content; // empty: no file
        HandOverState state;
    };
    // 300 is a number but does not fit in a byte, so it is reported as NoNumber just like the
    // text.
    for (const Case& c : {Case{"", HandOverState::Missing}, Case{"yes\r\n", HandOverState::NoNumber},
                          Case{"300\r\n", HandOverState::NoNumber}}) {
        StageStart start(1, 3, c.content);
        start.Run();
        const FakeScenarioView& view = start.view;
        // The fake view logs the call with the file's name and the state as a number, hence the
        // conversion.
        EXPECT_TRUE(
            view.Called("EndWithHandOverError \\LGame.vx " + std::to_string(static_cast<int>(c.state))))
            << c.content;
        EXPECT_FALSE(view.Called("ShowLoadGameDialog"));
        EXPECT_FALSE(view.Called("CloseLoadingScreen"));
        EXPECT_FALSE(view.Called("ShowObjectives"));
        // The first save comes before the flag is read, so it is on disk even when the set-up ends
        // on the error.
        EXPECT_TRUE(start.folder.Exists("Save Game/FirstSave.s13"));
    }
}

TEST(SetUpNewStage, AFailedFirstSaveIsToldAndTheStageGoesOn) {
    StageStart start(1, 3);
    // A plain file takes the folder's name, so the folder cannot be made and the save fails.
    start.folder.Put("Save Game", ToBytes("a file where the folder should be"));
    start.Run();
    ASSERT_EQ(start.view.resultMessages.size(), 1U);
    EXPECT_EQ(start.view.resultMessages[0], CampaignText(127));
    EXPECT_TRUE(start.view.Called("ShowObjectives"));
    // The flag is still cleared after the failed save.
    EXPECT_EQ(start.folder.Get("LGame.vx"), ToBytes("0\r\n"));
}

TEST(SetUpNewStage, TheStageUnlockGateEndingTheProgramStopsTheSetUp) {
    StageStart start(1, 3);
    // The gate comes after the loading screen has closed and before the objectives, so a refusal
    // leaves the screen closed, the objectives unopened and the bars hidden.
    start.view.gatePasses = false;
    start.Run();
    EXPECT_TRUE(start.view.Called("CloseLoadingScreen"));
    EXPECT_FALSE(start.view.Called("ShowObjectives"));
    EXPECT_FALSE(start.view.IsShown(Map(MapControl::MenuTop)));
}

// ---- The map at the start

TEST(SetUpNewStage, PlacesTheCastlesTheFirstArmyAndTheRivalCamp) {
    StageStart start(2, 11);
    start.Run();
    const GameState& state = start.state;
    FakeScenarioView& view = start.view;

    // The castle site's design left and top are the point the bailey's picture is centred on.
    EXPECT_EQ(state.CastlePosition, (std::array<int16_t, 2>{520, 1200}));
    const FakeObject& castle = view.Object(Map(MapControl::WarBuilding));
    EXPECT_EQ(castle.picture, static_cast<int>(MapPicture::BailyRes));
    EXPECT_TRUE(castle.visible);
    // The exact corner is 454.5 and 1151.5. Rounding halves to the even neighbour gives 454 and
    // 1152, one down and one up.
    EXPECT_EQ(castle.rect, (MapRect{454, 1152, 131, 97})) << "520 - 65.5 and 1200 - 48.5, halves to even";
    // The remembered view and the point the map is scrolled to must agree, here both 0 and -700.
    EXPECT_EQ(state.CastleView, (std::array<int16_t, 2>{0, -700}));
    EXPECT_EQ(view.scrolledTo, (MapPoint{0, -700}));
    EXPECT_EQ(state.ScrollSpeed, 1.0F);
    EXPECT_EQ(state.SelectedFieldImg, 1);
    EXPECT_EQ(state.SaveExtension, ".s13");
    EXPECT_EQ(state.SaveListPattern, "*.s13");
    EXPECT_TRUE(state.RestrictionsOn.isTrue());

    // Camp 1 stands on the gate's marker (625, 1280); camps 2 and 3 on their own empty markers.
    EXPECT_EQ(state.ArmyMarker1, MapMarker::Waypoint(2));
    EXPECT_EQ(state.ArmyMarker2, MapMarker::EmptyOf(2));
    EXPECT_EQ(state.ArmyMarker3, MapMarker::EmptyOf(3));
    const FakeObject& camp = view.Object(Map(MapControl::ArmyCampImg, 1));
    EXPECT_EQ(camp.rect.left, 625);
    // 25 pixels above the gate's marker: 1280 - 25 = 1255.
    EXPECT_EQ(camp.rect.top, 1255);
    EXPECT_TRUE(camp.visible);
    EXPECT_EQ(camp.picture, static_cast<int>(MapPicture::SoldierRes2));
    int32_t men = 0;
    // The lambda takes auto because the counts do not all have the same width. They are added up
    // in 32 bits so that the total cannot wrap.
    ForEachUnit(state.ArmyUnits1, [&](UnitType, auto count) { men += count; });
    EXPECT_EQ(men, state.ArmySize1);

    // Rival lord 1's castle at the fort level, his garrison mark over it, his first camp on waypoint 65.
    EXPECT_EQ(state.Rival1CastlePos, (std::array<int16_t, 2>{990, 540}));
    const FakeObject& rivalCastle = view.Object(Map(MapControl::WarBuilding2));
    EXPECT_EQ(rivalCastle.picture, static_cast<int>(MapPicture::FortRes));
    // Centred on 990, 540 with a size of 150 x 110: 990 - 75 = 915 and 540 - 55 = 485.
    EXPECT_EQ(rivalCastle.rect, (MapRect{915, 485, 150, 110}));
    const FakeObject& garrison = view.Object(Map(MapControl::EnemyGarisonImg));
    EXPECT_TRUE(garrison.visible);
    // Placed by the same rule as the player's mark: 15 left of the castle's centre, here 975, and
    // 36 above its top, here 449.
    EXPECT_EQ(garrison.rect.left, 915 + 75 - 15);
    EXPECT_EQ(garrison.rect.top, 485 - 36);
    const FakeObject& rivalCamp = view.Object(Map(MapControl::EnemyCampImg, 1));
    EXPECT_TRUE(rivalCamp.visible);
    EXPECT_EQ(rivalCamp.rect.left, 1065);
    EXPECT_EQ(rivalCamp.rect.top, 620 - 25);

    // The stage's places that are not saved.
    EXPECT_EQ(state.Rival1SiegeWaypoint, 65);
    EXPECT_EQ(state.Rival1CampMarker, 65);
    EXPECT_EQ(state.FallbackWaypoint1, 64);
    // Rival lord 2 is not alive in this stage, and his places stay at 0.
    EXPECT_EQ(state.Rival2SiegeWaypoint, 0);
    EXPECT_EQ(state.FallbackWaypoint2, 0);
    EXPECT_EQ(state.VillageWaypoint1, 17);
    EXPECT_EQ(state.VillageWaypoint2, 60);
    EXPECT_EQ(state.VillageWaypoint3, 0);
    EXPECT_EQ(state.PendingEvent, 0);
    // The rules tables are filled for the difficulty.
    RulesTable rules;
    // A second table filled for the same difficulty serves as the expected one, so no constants
    // are repeated here.
    ApplyDifficultyConstants(rules, 2);
    for (std::size_t kind = 0; kind < rules.ProductionRules.size(); ++kind) {
        EXPECT_EQ(state.RulesTable.ProductionRules[kind].Output, rules.ProductionRules[kind].Output) << kind;
    }
    EXPECT_EQ(state.RulesTable.ScoutPrice, rules.ScoutPrice);
    // Without this, two tables left at zero would compare equal and the check above it would pass
    // for nothing.
    EXPECT_NE(rules.ScoutPrice, 0);
}

TEST(SetUpNewStage, TheOptionsDecideRingsIconFlashAndTooltips) {
    struct Case {
        bool selectors, animations, icons, tooltips;
    };
    // The second case has selectors without animations and the third the reverse, which separates
    // the ring from its timer.
    for (const Case c : {Case{true, true, true, true}, Case{true, false, false, false},
                         Case{false, true, true, false}, Case{false, false, false, true}}) {
        StageStart start(1, 2);
        // Overwrites the defaults of StageStart, which has to happen before Run reads them.
        start.state.GameOptions.ShowSelectors = Bool16::From(c.selectors);
        start.state.GameOptions.MapAnimations = Bool16::From(c.animations);
        start.state.GameOptions.ShowStatusIcons = Bool16::From(c.icons);
        start.state.GameOptions.ShowTooltips = Bool16::From(c.tooltips);
        start.Run();
        FakeScenarioView& view = start.view;
        // Four digits in the order of the case, so 1000 in a failure means that just the selectors
        // were on.
        const std::string label = std::to_string(c.selectors) + std::to_string(c.animations) +
                                  std::to_string(c.icons) + std::to_string(c.tooltips);

        // The rings count from 0, so element 0 belongs to camp 1. The status icons below count
        // from 1.
        const FakeObject& ring = view.Object(Map(MapControl::SelectorImg, 0));
        EXPECT_EQ(ring.visible, c.selectors) << label;
        if (c.selectors) {
            EXPECT_EQ(ring.rect.left, 625) << label;
            // The ring lies 30 pixels below the camp's top: 1255 + 30 = 1285.
            EXPECT_EQ(ring.rect.top, 1255 + 30) << label;
        }
        EXPECT_FALSE(view.Object(Map(MapControl::SelectorImg, 1)).visible) << "camp 2 does not exist";
        // The timer needs both options: without a ring there is nothing to animate, and without
        // animations the ring stands still.
        EXPECT_EQ(view.TimerOn(AnimationTimer::RingSelectorTimer), c.selectors && c.animations) << label;
        const FakeObject& icon = view.Object(Map(MapControl::CampStatusImg, 1));
        EXPECT_EQ(icon.visible, c.icons) << label;
        // -1 is the picture of an object that has not been given one, so with the option off the
        // icon is not even prepared.
        EXPECT_EQ(icon.picture, c.icons ? static_cast<int>(MapPicture::CampStatusRes1) : -1) << label;
        EXPECT_FALSE(view.Object(Map(MapControl::CampStatusImg, 2)).visible) << label;
        EXPECT_EQ(view.Called("Flash WarBuilding"), c.selectors) << label;
        EXPECT_EQ(view.Called("StartTooltipsTimer"), c.tooltips) << label;
        if (c.selectors) {
            // The flash has to wait until the objectives have been shown.
            EXPECT_GT(view.CallIndex("Flash WarBuilding"), view.CallIndex("ShowObjectives"));
        }

        // The map's bars show once the objectives screen has closed.
        EXPECT_TRUE(view.IsShown(Map(MapControl::MenuTop))) << label;
        EXPECT_TRUE(view.IsShown(Map(MapControl::MenuBottom))) << label;
        EXPECT_TRUE(view.IsShown(Map(MapControl::MapSurface))) << label;
        EXPECT_TRUE(view.Called("StopRandomizeTimer")) << label;
    }
}

// A stage that does more at the start hooks into the set-up instead of copying it.
TEST(SetUpNewStage, AStageHooksInAfterTheObjectivesAndForItsStartView) {
    // Overrides the two hooks and inherits the rest of stage 13's set-up, constructors included.
    class HookedStage : public Stage13Scenario {
      public:
        using Stage13Scenario::Stage13Scenario;
        // Null until the test sets it. AfterObjectives dereferences it without a check, so it must
        // be assigned before the set-up runs.
        std::vector<std::string>* calls = nullptr;

      protected:
        MapPoint StartView(const GameState& state, ScenarioView&) override {
            // Computed from the castle's place, so CastlePosition must already be set when the
            // hook is called: 400 - 520 = -120.
            return MapPoint{static_cast<int16_t>(400 - state.CastlePosition[0]), -900};
        }
        void AfterObjectives(GameState&, ScenarioView&) override { calls->push_back("AfterObjectives"); }
    };
    StageStart start(1, 2);
    HookedStage stage(Stage13Data(), start.rivals);
    // The hook writes into the view's own log, which puts its entry in sequence with the view's
    // calls.
    stage.calls = &start.view.calls;
    stage.SetUpNewStage(start.state, start.view);
    EXPECT_EQ(start.view.scrolledTo, (MapPoint{-120, -900}));
    // The hook's point is both scrolled to and remembered, just as the standard one is.
    EXPECT_EQ(start.state.CastleView, (std::array<int16_t, 2>{-120, -900}));
    // Exactly one further on: no other logged call comes between the objectives and the hook.
    EXPECT_EQ(start.view.CallIndex("AfterObjectives"), start.view.CallIndex("ShowObjectives") + 1);
}

} // namespace
} // namespace thornmere
