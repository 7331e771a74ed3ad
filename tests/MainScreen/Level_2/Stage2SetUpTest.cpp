// Stage 2's new-stage set-up: the first save against the stage's start values at each difficulty (and at a
// difficulty outside 1..3), the load flag cleared, and the map as the stage begins.

#include "support/FakeScenarioView.h"

#include "Level_2/Stage2Scenario.h"
#include "common/CodecTestSupport.h"
#include "core/SaveRecord.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::ScratchFolder;
using test::ToBytes;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

int32_t Half(int32_t n) {
    return static_cast<int32_t>(RoundHalfEven(n / 2.0));
}

// The start state of stage 2 at a difficulty, drawn from the seed in the order gold, wood, stone, ore, crops,
// cattle, people, happiness, health, then the cave's three counts and the ruins' three.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s;
    s.StageNumber = 2;
    s.PlayerAlive = T;
    s.TurnNumber = 1;
    s.Season = 1;
    if (difficulty >= 1 && difficulty <= 3) {
        const int32_t gold = random.Draw(3000, 1000), wood = random.Draw(1000, 500),
                      stone = random.Draw(500, 100), ore = random.Draw(500, 100),
                      crops = random.Draw(5000, 4000), cattle = random.Draw(300, 100),
                      people = random.Draw(3000, 2000);
        s.Happiness = static_cast<int16_t>(random.Draw(60, 40));
        s.Health = static_cast<int16_t>(random.Draw(60, 40));
        s.TaxRate = 10;
        s.Nobility = 1;
        const int d = difficulty;
        s.Morale = std::array<float, 3>{50, 25, 10}[d - 1];
        s.Gold = d == 1 ? 2 * gold : d == 2 ? gold : Half(gold);
        s.Wood = d == 1 ? 2 * wood : d == 2 ? wood : Half(wood);
        s.Stone = d == 1 ? 2 * stone : d == 2 ? stone : Half(stone);
        s.Ore = d == 1 ? 2 * ore : d == 2 ? ore : static_cast<int32_t>(RoundHalfEven(ore / 4.0));
        s.Crops = d == 1 ? 2 * crops : crops;
        s.Cattle = d == 1 ? 2 * cattle : d == 2 ? cattle : Half(cattle);
        s.People = d == 3 ? Half(people) : people;
        const std::array<ArmouryStock, 3> stocks = {{
            {.BowStock = 200,
             .ClubStock = 100,
             .SwordStock = 50,
             .CrossStock = 2,
             .PlateStock = 50,
             .ShieldStock = 60},
            {.BowStock = 145,
             .ClubStock = 60,
             .SwordStock = 42,
             .CrossStock = 1,
             .PlateStock = 12,
             .ShieldStock = 40},
            {.BowStock = 10,
             .ClubStock = 10,
             .SwordStock = 10,
             .CrossStock = 1,
             .PlateStock = 10,
             .ShieldStock = 10},
        }};
        s.ArmouryStock = stocks[d - 1];
        s.Leadership = d == 3 ? 5 : 25;
        s.Diplomacy = d == 3 ? 25 : 50;
        s.Religion = std::array<int16_t, 3>{70, 55, 50}[d - 1];
    }
    s.MeatRations = T, s.CropRations = T;
    s.PrevGold = s.Gold, s.PrevWood = s.Wood, s.PrevStone = s.Stone, s.PrevOre = s.Ore, s.PrevCrops = s.Crops;
    s.PrevCattle = s.Cattle, s.PrevPeople = s.People, s.PrevHappiness = s.Happiness, s.PrevHealth = s.Health;
    s.IdlePeople = s.People;
    s.ChurchTax = 500, s.ScienceLevel = 1, s.ResearchTurns = 200, s.Guards = 1, s.GuardTraining = 200;
    s.AssassinLevel = 1, s.AssassinState = 200, s.ScoutState = 200, s.ConstructionTurns = 200;
    s.TradeGoodSold = 1, s.TradeGoodBought = 1;
    s.VillageState = {200, 100, 100};
    s.WindmillState = {200, 100, 100};
    s.OutpostState = {100, 100};
    s.ChestState = {1, 0, 0};
    s.PlayerSiegeTurns1 = 200, s.Rival1SiegeCountdown = 200, s.Rival2SiegeCountdown = 200;
    s.PlayerSiegeTurns2 = 200;
    s.BuiltFlags = {T, T, F, T, F, F, F, F, F, F}; // blacksmith, barracks, market
    s.Reserved360 = 200;
    s.OutlawArmyOn = {T, T, T};
    s.AlliesWaiting1 = T;
    s.AlliesWaiting2 = T;
    s.ArmyExists1 = T;
    s.ArmyWaypoint1 = 2;
    s.MovesLeft1 = 2;
    s.ArmySize1 = 303;
    s.ArmyUnits1 = {.Monk = 2, .Archer = 88, .ClubMan = 110, .SwordMan = 98, .Enginer = 5};
    s.SelectedArmy = 1;
    s.Rival1 = {
        .RivalAlive = F, .RivalGold = 5000, .RivalMorale = 50, .RivalHappiness = 60, .RivalPeople = 2000};
    s.Rival2 = {.RivalAlive = F,
                .RivalGold = 2000,
                .RivalTax = 50,
                .RivalMorale = 60,
                .RivalHappiness = 74,
                .RivalPeople = 4100};
    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Archer = 65, .ClubMan = 59, .Helebarder = 123, .Enginer = 1};
    forces[2] = {.Archer = 254, .ClubMan = 45, .Helebarder = 300, .Enginer = 2};
    forces[3] = {.Archer = 87, .ClubMan = 275, .SwordMan = 100, .Helebarder = 30, .Enginer = 2};
    for (const auto& [force, monks, span, base] : {std::tuple{4, 1, 300, 100}, std::tuple{5, 3, 500, 200}}) {
        forces[force].Monk = static_cast<uint8_t>(monks);
        forces[force].Archer = static_cast<int16_t>(random.Draw(span, base));
        forces[force].ClubMan = static_cast<int16_t>(random.Draw(span, base));
        forces[force].SwordMan = static_cast<int16_t>(random.Draw(span, base));
    }
    return s;
}

// The stage program about to set up stage 2 in a game folder whose load flag is clear.
struct StageStart {
    ScratchFolder folder;
    GameState state;
    FakeScenarioView view{Stage2Data()};
    Stage2Scenario scenario;

    StageStart(int difficulty, uint32_t seed) {
        folder.Put("LGame.vx", ToBytes("0\r\n"));
        state.AppPath = folder.Folder();
        state.Difficulty = static_cast<uint8_t>(difficulty);
        state.Random.Seed(seed);
        state.GameOptions.ShowSelectors = T;
        state.GameOptions.MapAnimations = T;
        state.GameOptions.ShowStatusIcons = T;
        scenario.SetUpNewStage(state, view);
    }
};

TEST(Stage2SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    struct Row {
        int difficulty;
        int16_t bows;
        uint8_t tradeThreshold;
    };
    for (const Row row : {Row{1, 200, 60}, Row{2, 145, 80}, Row{3, 10, 95}, Row{0, 0, 0}}) {
        for (const uint32_t seed : {7U, 0xC0FFEEU}) {
            SCOPED_TRACE("difficulty " + std::to_string(row.difficulty) + ", seed " + std::to_string(seed));
            const StageStart start(row.difficulty, seed);
            const std::vector<uint8_t> bytes = start.folder.Get("Save Game/FirstSave.s2_");
            ASSERT_EQ(bytes.size(), kSaveRecordSize);
            const auto saved = DecodeSaveRecord(bytes);
            ASSERT_TRUE(saved.has_value());
            const SavedState expected = ExpectedStart(row.difficulty, seed);
            EXPECT_EQ(saved->ArmouryStock.BowStock, row.bows);
            EXPECT_EQ(saved->ArmySize1, 303);
            EXPECT_EQ(saved->Reserved360, 200) << "the spare byte after the county stocks";
            EXPECT_EQ(saved->Gold, expected.Gold);
            EXPECT_EQ(saved->Ore, expected.Ore);
            EXPECT_EQ(saved->NeutralUnits, expected.NeutralUnits);
            EXPECT_EQ(saved->Rival1, expected.Rival1);
            // Every other byte as the tables give it.
            const SaveRecord expectedBytes = CopyStateToSaveRecord(expected);
            const auto [mine, theirs] = std::mismatch(bytes.begin(), bytes.end(), expectedBytes.begin());
            EXPECT_EQ(mine, bytes.end()) << "first differing byte at offset " << (mine - bytes.begin());
            EXPECT_EQ(static_cast<const SavedState&>(start.state), expected);
            EXPECT_EQ(start.state.TradeDiplomacyThreshold, row.tradeThreshold);
            EXPECT_EQ(start.folder.Get("LGame.vx"), ToBytes("0\r\n"));
        }
    }
}

// The camp's size is the sum of its units, and the hardest difficulty's quarter rounds half to even.
TEST(Stage2SetUp, TheArmyCountsAddUpAndTheOreQuarterRoundsToEven) {
    const ArmyUnits& units = Stage2Data().Start.ArmyUnits1;
    int sum = 0;
    ForEachUnit(units, [&](UnitType, const auto& count) { sum += count; });
    EXPECT_EQ(sum, Stage2Data().Start.ArmySize1);
    EXPECT_EQ(RoundHalfEven(102 / 4.0), 26); // 25.5 goes to 26
    EXPECT_EQ(RoundHalfEven(1001 / 2.0), 500);
    EXPECT_EQ(RoundHalfEven(1003 / 2.0), 502);
}

TEST(Stage2SetUp, TheMapOpensLowWithCampOneAtTheGateAndTheForcesPlaced) {
    StageStart start(2, 11);
    const GameState& s = start.state;
    EXPECT_EQ(start.view.scrolledTo, (MapPoint{0, -1000}));
    EXPECT_EQ(s.CastleView, (std::array<int16_t, 2>{0, -1000}));
    EXPECT_EQ(s.SaveExtension, ".s2_");
    EXPECT_EQ(s.SaveListPattern, "*.s2_");
    EXPECT_EQ(s.ArmyMarker1, MapMarker::Waypoint(2));
    EXPECT_EQ(s.ArmyMarker2, MapMarker::EmptyOf(2));
    EXPECT_EQ(s.ArmyMarker3, MapMarker::EmptyOf(3));
    const MapRect gate = start.scenario.Graph().MarkerRect(2);
    const MapRect camp = start.view.Object(Map(MapControl::ArmyCampImg, 1)).rect;
    EXPECT_EQ(camp.left, gate.left);
    EXPECT_EQ(camp.top, gate.top - 25);
    EXPECT_TRUE(start.view.IsShown(Map(MapControl::ArmyCampImg, 1)));
    EXPECT_TRUE(start.view.IsShown(Map(MapControl::SelectorImg, 0)));
    EXPECT_FALSE(start.view.IsShown(Map(MapControl::SelectorImg, 1)));
    EXPECT_EQ((std::array{s.VillageWaypoint1, s.VillageWaypoint2, s.VillageWaypoint3}),
              (std::array<uint8_t, 3>{42, 79, 70}));
    EXPECT_EQ(s.RestrictionsOn, T);
    EXPECT_TRUE(start.view.Called("ShowObjectives"));
    ASSERT_TRUE(start.view.Called("Flash WarBuilding1_2"));
    EXPECT_GT(start.view.CallIndex("Flash WarBuilding1_2"), start.view.CallIndex("ShowObjectives"))
        << "the castle flashes once the objectives have closed";
    // No rival lord plays: no rival castle, camp or garrison is placed.
    EXPECT_FALSE(start.view.IsShown(Map(MapControl::EnemyCampImg, 1)));
    EXPECT_FALSE(start.view.IsShown(Map(MapControl::EnemyGarisonImg)));
}

} // namespace
} // namespace thornmere
