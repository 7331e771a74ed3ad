// Stage 2's new-stage set-up: the first save against the stage's start values at each difficulty (and at a
// difficulty outside 1..3), the load flag cleared, and the map as the stage begins.

#include "support/ExpectedStart.h"
#include "support/FakeScenarioView.h"
#include "support/StageStart.h"

#include "Level_2/Stage2Scenario.h"
#include "common/CodecTestSupport.h"
#include "core/SaveRecord.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::ExpectGuardians;
using test::ExpectStageStart;
using test::ToBytes;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

// The start state of stage 2 at a difficulty, drawn from the seed in the order gold, wood, stone, ore, crops,
// cattle, people, happiness, health, then the cave's three counts and the ruins' three.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(2, difficulty, random);
    s.ChestState = {1, 0, 0};
    s.BuiltFlags = {T, T, F, T, F, F, F, F, F, F}; // blacksmith, barracks, market
    s.OutlawArmyOn = {T, T, T};
    s.AlliesWaiting1 = T;
    s.AlliesWaiting2 = T;
    s.ArmySize1 = 303;
    s.ArmyUnits1 = {.Monk = 2, .Archer = 88, .ClubMan = 110, .SwordMan = 98, .Enginer = 5};
    test::ExpectIdleRivalLords(s);
    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Archer = 65, .ClubMan = 59, .Helebarder = 123, .Enginer = 1};
    forces[2] = {.Archer = 254, .ClubMan = 45, .Helebarder = 300, .Enginer = 2};
    forces[3] = {.Archer = 87, .ClubMan = 275, .SwordMan = 100, .Helebarder = 30, .Enginer = 2};
    ExpectGuardians(s, random);
    return s;
}

// The stage program about to set up stage 2 in a game folder whose load flag is clear, the map's animations
// on.
struct StageStart : test::StageStart<Stage2Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage2Scenario>(Stage2Data(), difficulty, seed, {.mapAnimations = true}) {}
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
