// The blacksmith's batch, the repair of villages and windmills, and the construction countdown.
#include "turn/ConstructionSteps.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using testing::RecordingTurnHost;

// When Made is false, the amounts after equal those before: a refused batch takes neither
// material, even where one of them would have been enough.
struct SmithRowCase {
    uint8_t Order;
    int32_t Wood, Ore; // before
    bool Made;
    int32_t WoodAfter, OreAfter;
    int16_t StockAfter; // of the item's stock, from 5
};

class Blacksmith : public ::testing::TestWithParam<SmithRowCase> {};

// Maps an order number to its stock through a table of member pointers, from 1 for the bow to 11
// for the shield. The index is not checked, so order must lie within 1 to 11.
int16_t StockOf(const ArmouryStock& stock, uint8_t order) {
    const int16_t ArmouryStock::*const stocks[] = {
        &ArmouryStock::BowStock,      &ArmouryStock::ClubStock,    &ArmouryStock::SwordStock,
        &ArmouryStock::HelebardStock, &ArmouryStock::TwoHandStock, &ArmouryStock::MaceStock,
        &ArmouryStock::PikeStock,     &ArmouryStock::CrossStock,   &ArmouryStock::ChainMailStock,
        &ArmouryStock::PlateStock,    &ArmouryStock::ShieldStock};
    return stock.*stocks[order - 1];
}

TEST_P(Blacksmith, MakesAWholeBatchOrDropsTheOrder) {
    const SmithRowCase& row = GetParam();
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    // With the stocks at 5, StockAfter less 5 is the size of the batch: 30 bows, 20 swords or 40
    // shields, but a single cross.
    state.ArmouryStock = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    state.WeaponOrder = row.Order;
    state.SelectedSmithItem = row.Order;
    state.Wood = row.Wood;
    state.Ore = row.Ore;
    RecordingTurnHost host(state);
    // Sounds are kept out of the trace, so a finished batch can be recognised by an empty one.
    host.RecordSounds = false;
    ProduceWeapons(state, host);
    EXPECT_EQ(state.Wood, row.WoodAfter);
    EXPECT_EQ(state.Ore, row.OreAfter);
    EXPECT_EQ(StockOf(state.ArmouryStock, row.Order), row.StockAfter);
    if (row.Made) {
        EXPECT_EQ(state.WeaponOrder, row.Order);
        EXPECT_TRUE(host.Trace.empty());
    } else {
        // With WeaponOrder back at 0 the next call does nothing, so a refusal is reported once and
        // not every turn.
        EXPECT_EQ(state.WeaponOrder, 0);
        EXPECT_EQ(state.SelectedSmithItem, 0);
        EXPECT_EQ(host.Trace, (std::vector<std::string>{"clear BlacksmithLbl", "clear ProduceWeaponLbl",
                                                        "blacksmith reset", "log 1 68"}));
    }
}

// A cost is an inclusive limit, and both materials are tested before either is charged. A shield
// batch takes 400 wood and 100 ore, so 400 and 100 leave nothing, while 5000 wood with 99 ore
// fails and the wood stays.
INSTANTIATE_TEST_SUITE_P(
    Orders, Blacksmith,
    ::testing::Values(SmithRowCase{1, 500, 0, true, 0, 0, 35}, // exactly a bow's wood
                      SmithRowCase{1, 499, 9000, false, 499, 9000, 5},
                      SmithRowCase{3, 0, 500, true, 0, 0, 25},        // swords need no wood
                      SmithRowCase{3, -50, 600, true, -50, 100, 25},  // nor is wood tested for them
                      SmithRowCase{11, 5000, 99, false, 5000, 99, 5}, // a shield short of ore
                      SmithRowCase{11, 400, 100, true, 0, 0, 45},
                      SmithRowCase{7, 1000, 50, true, 0, 0, 25}, // pike
                      SmithRowCase{8, 0, 100, true, 0, 0, 6},    // holy cross
                      SmithRowCase{10, 0, 1000, true, 0, 0, 40}));

TEST(Blacksmith, NoOrderDoesNothingAtAll) {
    // Orders outside 1 to 11 are passed over, not refused: 12 and 255 stay in WeaponOrder, where a
    // batch short of material would set it to 0.
    for (const uint8_t order : {0, 12, 255}) {
        GameState state;
        ApplyDifficultyConstants(state.RulesTable, 2);
        state.WeaponOrder = order;
        RecordingTurnHost host(state);
        ProduceWeapons(state, host);
        EXPECT_TRUE(host.Trace.empty());
        EXPECT_EQ(state.WeaponOrder, order);
    }
}

TEST(Blacksmith, AFullListStillDropsTheOrder) {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    state.WeaponOrder = 2;
    // Eight lines fill the first message list, so the log line is left out. Clearing the order and
    // the labels must not depend on whether that line found room.
    state.MessageLog.MessageCount1 = 8;
    RecordingTurnHost host(state);
    ProduceWeapons(state, host);
    EXPECT_EQ(state.WeaponOrder, 0);
    EXPECT_EQ(host.Trace, (std::vector<std::string>{"clear BlacksmithLbl", "clear ProduceWeaponLbl",
                                                    "blacksmith reset"}));
}

TEST(Blacksmith, AStockStopsAtItsLargestValue) {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    state.WeaponOrder = 1;
    state.Wood = 1000;
    // 32760 + 30 bows is 32790, above the int16_t limit of 32767. Without the clamp the stock
    // would wrap to -32746.
    state.ArmouryStock.BowStock = 32760;
    RecordingTurnHost host(state);
    ProduceWeapons(state, host);
    EXPECT_EQ(state.ArmouryStock.BowStock, 32767);
}

TEST(Construction, AFortificationLevelReplacesTheLowerOnes) {
    GameState state;
    // A flag's position is its construction index less 1. Positions 5 to 8 are the lower
    // fortification levels and must go when index 10 is finished; position 0 is another kind of
    // building and must survive.
    state.BuiltFlags = {Bool16::True(), Bool16{},       Bool16{},       Bool16{},       Bool16{},
                        Bool16::True(), Bool16::True(), Bool16::True(), Bool16::True(), Bool16{}};
    state.ConstructionIndex = 10;
    state.ConstructionTurns = 0;
    state.CastlePosition = {610, 820};
    state.CastleView = {0, -700};
    state.GameOptions.ShowSelectors = Bool16::True();
    // The values 200 and 100 are not counted down as repairs, so the trace holds the calls of the
    // construction alone.
    state.VillageState = {200, 100, 100};
    state.WindmillState = {200, 100, 100};
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    AdvanceConstruction(state, host);
    for (std::size_t flag = 5; flag < 9; ++flag) EXPECT_FALSE(state.BuiltFlags[flag].isSet()) << flag;
    EXPECT_TRUE(state.BuiltFlags[9].isTrue());
    EXPECT_TRUE(state.BuiltFlags[0].isTrue());
    // Index 0 stands for nothing under construction, which keeps the next call from finishing the
    // same building again. The turn count is set to 200 and does not stay at zero.
    EXPECT_EQ(state.ConstructionIndex, 0);
    EXPECT_EQ(state.ConstructionTurns, 200);
    EXPECT_EQ(host.Trace,
              (std::vector<std::string>{"castle CastleRes 610,820", "scroll 0,-700", "clear BuildLbl",
                                        "clear SeassonLbl", "flash WarBuilding", "log 1 72"}));
}

TEST(Construction, EveryBuildingSetsItsFlag) {
    const char* const levels[] = {"KeepRes", "BailyRes", "FortRes", "BunkerRes", "CastleRes"};
    for (uint8_t index = 1; index <= 10; ++index) {
        GameState state;
        state.ConstructionIndex = index;
        state.ConstructionTurns = 0;
        RecordingTurnHost host(state);
        AdvanceConstruction(state, host);
        // The state starts with no flags, so exactly one may be set after the call: index 3 sets
        // position 2 and no other.
        for (std::size_t flag = 0; flag < 10; ++flag)
            EXPECT_EQ(state.BuiltFlags[flag].isTrue(), flag + 1 == index);
        // Indexes 6 to 10 are the fortifications, which redraw the castle, so levels[0] belongs to
        // index 6. The 0,0 is the castle position of a fresh state.
        if (index >= 6) {
            EXPECT_EQ(host.Lines("castle"),
                      (std::vector<std::string>{std::string("castle ") + levels[index - 6] + " 0,0"}));
        } else {
            EXPECT_TRUE(host.Lines("castle").empty());
            EXPECT_TRUE(host.Lines("clear").empty()) << "the labels keep their captions";
        }
    }
}

TEST(Construction, CountsDownAndShowsTheTurnsLeft) {
    GameState state;
    state.ConstructionIndex = 3;
    state.ConstructionTurns = 2;
    RecordingTurnHost host(state);
    // Zero is tested before the count goes down, so 2 turns take three calls: the first shows 1,
    // the second shows 0, and the third completes the building.
    AdvanceConstruction(state, host);
    AdvanceConstruction(state, host);
    EXPECT_EQ(host.Trace, (std::vector<std::string>{"label SeassonLbl 1", "label SeassonLbl 0"}));
    AdvanceConstruction(state, host);
    EXPECT_TRUE(state.BuiltFlags[2].isTrue());
}

TEST(Construction, NothingUnderConstructionClearsTheLabels) {
    GameState state;
    state.ConstructionIndex = 0;
    state.ConstructionTurns = 0;
    RecordingTurnHost host(state);
    AdvanceConstruction(state, host);
    EXPECT_EQ(host.Trace, (std::vector<std::string>{"clear BuildLbl", "clear SeassonLbl"}));
    // With nothing being built, a count of zero must not be taken one lower.
    EXPECT_EQ(state.ConstructionTurns, 0);

    // An index above 10 is ignored altogether, without even the clearing of labels that index 0
    // gets.
    state.ConstructionIndex = 11;
    host.Trace.clear();
    AdvanceConstruction(state, host);
    EXPECT_TRUE(host.Trace.empty());
}

TEST(Repairs, VillagesAndWindmillsCountDownAndComeBack) {
    GameState state;
    state.VillageState = {1, 1, 6};
    state.WindmillState = {1, 3, 7};
    state.MessageLog.MessageCount2 = 8; // the village's line is lost, its flash is not
    state.GameOptions.ShowSelectors = Bool16::True();
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    AdvanceConstruction(state, host);
    // A value of 1 means the repair ends in this call; higher ones up to 6 drop by one. The first
    // village and the first windmill come back as 200, the second village as 100. A windmill at 7
    // lies outside the countdown and stays.
    EXPECT_EQ(state.VillageState, (std::array<uint8_t, 3>{200, 100, 5}));
    EXPECT_EQ(state.WindmillState, (std::array<uint8_t, 3>{200, 2, 7}));
    // Villages come first, then windmills, then the construction, which is why the labels are
    // cleared last. The second village gets its picture but no flash. The windmill's line goes to
    // the first list, which still has room.
    EXPECT_EQ(host.Trace, (std::vector<std::string>{
                              "picture VillageImg1 VillageRes1", "flash VillageImg1",
                              "picture VillageImg2 VillageRes1", "picture WindmillImg1 WindMillRes1",
                              "log 1 7", "flash WindmillImg1", "clear BuildLbl", "clear SeassonLbl"}));
}

TEST(Repairs, AVillageDamagedWithSixIsRepairedAtTheSixthTurn) {
    GameState state;
    state.VillageState = {6, 100, 200};
    RecordingTurnHost host(state);
    // Five calls bring 6 down to 1, which still counts as damaged; the call that finds 1 restores
    // 200. The neighbours at 100 and 200 take no part in the countdown.
    for (int turn = 1; turn <= 5; ++turn) AdvanceConstruction(state, host);
    EXPECT_EQ(state.VillageState[0], 1);
    AdvanceConstruction(state, host);
    EXPECT_EQ(state.VillageState[0], 200);
    EXPECT_EQ(state.VillageState[1], 100);
    EXPECT_EQ(state.VillageState[2], 200);
}

} // namespace
} // namespace thornmere
