/*
 * Checks what answering an event dialog does to the game state and which calls it makes on the
 * host. A table gives each case a code, an answer, a set-up change, an expected change and a host
 * trace; one parameterised test applies them to a common base state and compares the outcome.
 * Separate tests cover what a fixed row can't express: random gifts, flooded plots, tile
 * positions, chest draws and siege lengths. Expected values in the table are worked out from the
 * base state, so changing a base number means recalculating the rows that use it.
 */
#include "dialogs/EventEffects.h"

#include "support/RecordingDialogHosts.h"

#include <gtest/gtest.h>

#include <functional>

namespace thornmere {
namespace {

using test::RecordingEventHost;
using Strings = std::vector<std::string>;
using Change = std::function<void(GameState&)>;

constexpr Bool16 T = Bool16::True();

// A mid-game stage-13 state with round numbers, so each effect shows in the fields it changes.
GameState BaseState() {
    GameState s;
    s.StageNumber = 13;
    s.Gold = 5000;
    s.Wood = 1000;
    s.Stone = 1000;
    s.Ore = 1000;
    s.Crops = 2000;
    s.Cattle = 500;
    s.People = 1000;
    s.Happiness = 50;
    s.Leadership = 50;
    s.Nobility = 50;
    s.Diplomacy = 50;
    s.Religion = 50;
    s.Morale = 60;
    // A countdown of 1 is the value the war rows react to: Ok turns it into 5 and No into 0, while
    // a countdown of 3 is left as it is.
    s.Rival1WarCountdown = 1;
    s.Rival2WarCountdown = 1;
    // Far from the 2 to 6 turns a new siege can be given, so a row that leaves the siege alone
    // can't be mistaken for one that starts it.
    s.PlayerSiegeTurns1 = 200;
    s.PlayerSiegeTurns2 = 200;
    // Army 2 is selected and has 15 engineers, which falls in the band 11 to 20 and gives the 4
    // turns of the siege rows. With no army selected the siege takes 6 turns, the same as for no
    // engineers.
    s.SelectedArmy = 2;
    s.ArmyUnits2.Enginer = 15;
    s.ArmyWaypoint1 = 3;
    // The same waypoint as rival lord 1's castle, so army 2 is the one found there in the siege
    // battle unless a row moves an army.
    s.ArmyWaypoint2 = 65;
    s.Rival1SiegeWaypoint = 65; // rival lord 1's castle
    s.Rival2.RivalCastleLevel[1] = T;
    s.Rival2.RivalMorale = 40;
    // Non-zero, so that the reset done by a No answer is visible.
    s.SplitMode = 1;
    s.EnemyKind = 3;
    s.Random.Seed(7);
    return s;
}

// One answered dialog. The expectation is written as a change and not as a full state, so a field
// that a row doesn't mention is expected to stay as it was.
struct Row {
    const char* name;
    uint8_t code;
    EventAnswer answer;
    Change setUp;  // from the base state; may be empty
    Change expect; // the expected change of the set-up state, before the closing; may be empty
    Strings trace; // before the closing's "hide markers"
};

// Found by GoogleTest through the namespace of Row, so a failing case prints its name in place of
// raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

const EventAnswer Ok = EventAnswer::Ok;
const EventAnswer No = EventAnswer::No;

// Built on the first call and kept for the run. Several rows come in pairs around a limit: 3500
// gold pays a price of 3500 and leaves 0, while 3499 changes nothing. The chest adds 12355 gold,
// and from 2147480000 the sum would pass the 32-bit maximum, so the result is held at 2147483647.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"plain0Ok", 0, Ok, {}, {}, {}},
        {"plain0No", 0, No, {}, {}, {}},
        {"donationOk", 1, Ok, {}, [](GameState& s) { s.TradeMode = 3; }, {"donation"}},
        {"donationNo",
         1,
         No,
         {},
         [](GameState& s) {
             // Refusing costs 9 happiness, 12 nobility, 4 religion and 15 morale, the last from a
             // base of 60.
             s.Happiness = 41;
             s.Nobility = 38;
             s.Religion = 46;
             s.Morale = 45;
         },
         {}},
        {"leaderRise", 2, No, {}, {}, {}},
        {"rebellion", 3, No, {}, {}, {}},
        {"gold3500Ok",
         4,
         Ok,
         {},
         [](GameState& s) {
             // 5000 less the price of 3500.
             s.Gold = 1500;
             s.Leadership = 52;
             s.Diplomacy = 53;
             s.Religion = 55;
         },
         {}},
        {"gold3500OkExactly",
         4,
         Ok,
         [](GameState& s) { s.Gold = 3500; },
         [](GameState& s) {
             s.Gold = 0;
             s.Leadership = 52;
             s.Diplomacy = 53;
             s.Religion = 55;
         },
         {}},
        {"gold3500OkTooPoor", 4, Ok, [](GameState& s) { s.Gold = 3499; }, {}, {}},
        {"gold3500No",
         4,
         No,
         {},
         [](GameState& s) {
             // Gold is missing from this list because a refusal costs none; the price is paid in
             // standing: 6, 13 and 10 points.
             s.Leadership = 44;
             s.Diplomacy = 37;
             s.Religion = 40;
         },
         {}},
        {"gold2700Ok",
         5,
         Ok,
         {},
         [](GameState& s) {
             s.Gold = 2300;
             s.Religion = 59;
         },
         {}},
        {"gold2700OkTooPoor", 5, Ok, [](GameState& s) { s.Gold = 2699; }, {}, {}},
        {"gold2700No", 5, No, {}, [](GameState& s) { s.Religion = 35; }, {}},
        {"news", 6, No, {}, {}, {}},
        {"goods",
         8,
         No,
         {},
         [](GameState& s) {
             // Gains of 450 crops, 13 cattle and 200 each of wood, stone and ore over the base.
             s.Crops = 2450;
             s.Cattle = 513;
             s.Wood = 1200;
             s.Stone = 1200;
             s.Ore = 1200;
         },
         {}},
        {"war1Ok",
         9,
         Ok,
         {},
         [](GameState& s) { s.Rival1WarCountdown = 5; },
         {"show WarwarningImg", "show WarLbl", "hint 1/99", "sound 1 message.wav"}},
        {"war1OkOtherCountdown",
         9,
         Ok,
         [](GameState& s) { s.Rival1WarCountdown = 3; },
         {},
         {"show WarwarningImg", "show WarLbl", "hint 1/99", "sound 1 message.wav"}},
        {"war1No", 9, No, {}, [](GameState& s) { s.Rival1WarCountdown = 0; }, {}},
        {"war1NoOtherCountdown", 9, No, [](GameState& s) { s.Rival1WarCountdown = 3; }, {}, {}},
        {"war2Ok",
         10,
         Ok,
         {},
         [](GameState& s) { s.Rival2WarCountdown = 5; },
         {"show WarwarningImg", "show WarLbl", "hint 1/99", "sound 1 message.wav"}},
        {"war2No", 10, No, {}, [](GameState& s) { s.Rival2WarCountdown = 0; }, {}},
        {"attackOk", 11, Ok, {}, {}, {"battle 1"}},
        {"attackNo", 11, No, {}, {}, {}},
        {"siege1Ok",
         12,
         Ok,
         {},
         [](GameState& s) { s.PlayerSiegeTurns1 = 4; },
         {"hide ArmyCamp2Img", "hide SelectorImg(1)", "show SiegeImg2"}},
        {"siege1OkNoArmySelected",
         12,
         Ok,
         [](GameState& s) { s.SelectedArmy = 0; },
         [](GameState& s) { s.PlayerSiegeTurns1 = 6; },
         {"show SiegeImg2"}},
        {"siege1No", 12, No, {}, {}, {}},
        {"siege2Ok",
         13,
         Ok,
         {},
         [](GameState& s) { s.PlayerSiegeTurns2 = 4; },
         {"hide ArmyCamp2Img", "hide SelectorImg(1)", "show SiegeImg3"}},
        {"siegeBattle1",
         14,
         Ok,
         {},
         [](GameState& s) {
             // The army that fights is looked up by its waypoint, and here the search finds army 2
             // at 65.
             s.EnemyKind = 7;
             s.SelectedArmy = 2;
         },
         {"battle 2"}},
        {"siegeBattle1FirstArmyThere",
         14,
         Ok,
         [](GameState& s) {
             // Armies 1 and 2 now both stand at 65 while army 3 is selected. The battle takes army
             // 1, so the earlier selection has no say and the first match wins.
             s.ArmyWaypoint1 = 65;
             s.SelectedArmy = 3;
         },
         [](GameState& s) {
             s.EnemyKind = 7;
             s.SelectedArmy = 1;
         },
         {"battle 2"}},
        // Nobody stands at the castle: no battle with stale arguments, the siege is over.
        {"siegeBattle1NoArmy", 14, Ok, [](GameState& s) { s.ArmyWaypoint2 = 64; }, {}, {"hide SiegeImg2"}},
        {"siegeBattle2",
         15,
         Ok,
         [](GameState& s) {
             // Brings the castle and army 3 together at waypoint 40, away from armies 1 and 2 at 3
             // and 65, so army 3 is the one match.
             s.Rival2SiegeWaypoint = 40;
             s.ArmyWaypoint3 = 40;
         },
         [](GameState& s) {
             s.EnemyKind = 10;
             s.SelectedArmy = 3;
         },
         {"start bailey2 1 2 0 3 10 1 40"}},
        {"siegeBattle2NoCastleLevel",
         15,
         Ok,
         [](GameState& s) {
             s.Rival2SiegeWaypoint = 40;
             s.ArmyWaypoint3 = 40;
             // With no castle level set there is no program to start: the trace stays empty, yet
             // the enemy kind and the selected army are still updated.
             s.Rival2.RivalCastleLevel = {};
         },
         [](GameState& s) {
             s.EnemyKind = 10;
             s.SelectedArmy = 3;
         },
         {}},
        // Rival lord 2's castle has no waypoint on any stage: an army without a camp (waypoint 0) is not
        // there.
        {"siegeBattle2NoWaypoint",
         15,
         Ok,
         [](GameState& s) { s.PlayerSiegeTurns2 = 0; },
         [](GameState& s) { s.PlayerSiegeTurns2 = 200; },
         {"hide SiegeImg3"}},
        {"chestLeader",
         16,
         No,
         {},
         [](GameState& s) {
             // Gains of 15, 13, 26 and 17 on a base of 50.
             s.Leadership = 65;
             s.Nobility = 63;
             s.Diplomacy = 76;
             s.Religion = 67;
         },
         {}},
        {"chestMorale", 17, No, {}, [](GameState& s) { s.Morale = 85; }, {}},
        {"chestGold", 18, No, {}, [](GameState& s) { s.Gold = 17355; }, {}},
        {"chestGoldNearTheTop",
         18,
         No,
         [](GameState& s) { s.Gold = 2147480000; },
         [](GameState& s) { s.Gold = 2147483647; },
         {}},
        {"countyGift", 19, No, {}, {}, {}},
        {"villageBurns",
         20,
         No,
         {},
         [](GameState& s) {
             // The fire takes 250 of the 1000 people and 12 happiness.
             s.VillageState[0] = 3;
             s.People = 750;
             s.Happiness = 38;
         },
         {"picture VillageImg1 VillageRes2"}},
        {"villageBurnsFewPeople",
         20,
         No,
         [](GameState& s) { s.People = 3; },
         [](GameState& s) {
             // People is not listed: with 3 inhabitants the count is expected to stay at 3, while
             // the village still burns.
             s.VillageState[0] = 3;
             s.Happiness = 38;
         },
         {"picture VillageImg1 VillageRes2"}},
        {"flood",
         21,
         No,
         {},
         [](GameState& s) {
             // Leaves 35 percent of the 500 cattle and 58 percent of the 2000 crops.
             s.Cattle = 175;
             s.Crops = 1160;
         },
         {}},
        {"floodSmallStocks",
         21,
         No,
         [](GameState& s) {
             // Small stocks show the rounding: 35 percent of 99 is 34.65 and is expected as 35,
             // while 58 percent of 100 is exactly 58.
             s.Cattle = 99;
             s.Crops = 100;
         },
         [](GameState& s) {
             s.Cattle = 35;
             s.Crops = 58;
         },
         {}},
        {"defeat", 22, No, {}, {}, {"objectives"}},
        {"rivalSiege", 23, No, {}, {}, {}},
        {"rivalWar", 24, No, {}, {}, {}},
        // Codes no event uses, and the quit confirmation's, are plain messages.
        {"code25Ok", 25, Ok, {}, {}, {}},
        {"code25No", 25, No, {}, {}, {}},
        {"quit105", 105, No, {}, {}, {}},
        {"title106Ok", 106, Ok, {}, {}, {}},
        {"code255", 255, No, {}, {}, {}},
    };
    return rows;
}

// Needs no set-up of its own; the state is built in the test body from the row.
class EventAnswers : public ::testing::TestWithParam<Row> {};

TEST_P(EventAnswers, ChangeTheStateAsTheCodeSays) {
    const Row& row = GetParam();
    GameState state = BaseState();
    if (row.setUp) row.setUp(state);
    // Set after setUp and before the call, so that the later check for 0 proves the answer cleared
    // it.
    state.PendingEvent = row.code;

    // Copied once the set-up is complete, so expect applies its changes to the same starting point
    // as the call under test.
    GameState expected = state;
    if (row.expect) row.expect(expected);
    Strings trace = row.trace;
    // The closing belongs to the No answer alone: it resets SplitMode and hides the markers last.
    // An Ok leaves SplitMode at 1 and adds nothing to the trace.
    if (row.answer == EventAnswer::No) {
        expected.SplitMode = 0;
        trace.emplace_back("hide markers");
    }

    RecordingEventHost host;
    AnswerEventDialog(state, host, row.code, row.answer);

    // Compares the saved part as a whole, which catches changes a row doesn't list but can't say
    // which field differs. The checks below print both values for the fields they name.
    EXPECT_TRUE(static_cast<const SavedState&>(state) == static_cast<const SavedState&>(expected));
    EXPECT_EQ(state.Gold, expected.Gold);
    EXPECT_EQ(state.Leadership, expected.Leadership);
    EXPECT_EQ(state.Religion, expected.Religion);
    EXPECT_EQ(state.Morale, expected.Morale);
    EXPECT_EQ(state.PlayerSiegeTurns1, expected.PlayerSiegeTurns1);
    EXPECT_EQ(state.PlayerSiegeTurns2, expected.PlayerSiegeTurns2);
    // Compared with 0 and not with expected, whose copy still holds the row's code.
    EXPECT_EQ(state.PendingEvent, 0);
    EXPECT_EQ(state.SplitMode, expected.SplitMode);
    EXPECT_EQ(state.TradeMode, expected.TradeMode);
    EXPECT_EQ(state.EnemyKind, expected.EnemyKind);
    EXPECT_EQ(state.SelectedArmy, expected.SelectedArmy);
    EXPECT_EQ(host.Trace, trace);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, EventAnswers, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& row) {
                             // The row's name becomes part of the test name, so it must be unique
                             // in the table and made of letters, digits and underscores.
                             return std::string(row.param.name);
                         });

// Being a plain TEST, this runs in the suite EventAnswers, while the table's rows run as
// EveryCode/EventAnswers.
TEST(EventAnswers, WarPostsItsMessageToTheMilitaryList) {
    GameState state = BaseState();
    RecordingEventHost host;
    AnswerEventDialog(state, host, 9, EventAnswer::Ok);
    EXPECT_EQ(state.MessageLog.MessageCount2, 1);
    EXPECT_EQ(state.MessageLog.MsgLbl2[0], CampaignText(89));
}

TEST(EventAnswers, GiftOfArmsStaysInItsRanges) {
    // Both bounds are inclusive. The member pointer lets one loop check the twelve stocks.
    struct Range {
        int16_t ArmouryStock::*stock;
        int low;
        int high;
    };
    // The first eight stocks receive a random amount; the four with the range 0 to 0 must stay
    // empty.
    const std::vector<Range> ranges = {
        {&ArmouryStock::BowStock, 10, 39},   {&ArmouryStock::ClubStock, 10, 79},
        {&ArmouryStock::SwordStock, 10, 39}, {&ArmouryStock::HelebardStock, 10, 39},
        {&ArmouryStock::MaceStock, 5, 14},   {&ArmouryStock::ChainMailStock, 30, 129},
        {&ArmouryStock::PlateStock, 30, 89}, {&ArmouryStock::ShieldStock, 50, 149},
        {&ArmouryStock::TwoHandStock, 0, 0}, {&ArmouryStock::PikeStock, 0, 0},
        {&ArmouryStock::CrossStock, 0, 0},   {&ArmouryStock::LongBowStock, 0, 0},
    };
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        GameState state;
        state.Random.Seed(seed);
        const uint32_t before = state.Random.State();
        RecordingEventHost host;
        AnswerEventDialog(state, host, 7, EventAnswer::No);
        for (const Range& range : ranges) {
            // The state was freshly made, so the stock after the answer is the gift itself.
            const int gained = state.ArmouryStock.*range.stock;
            EXPECT_GE(gained, range.low) << "seed " << seed;
            EXPECT_LE(gained, range.high) << "seed " << seed;
        }
        // Eight draws on the running generator, no reseed: the same seed gives the same gift.
        GameState again;
        again.Random.Seed(seed);
        AnswerEventDialog(again, host, 7, EventAnswer::No);
        EXPECT_EQ(again.ArmouryStock, state.ArmouryStock);
        // The generator must have moved on, which shows that the gift drew from the state's own
        // generator.
        EXPECT_NE(state.Random.State(), before);
    }
}

TEST(EventAnswers, FloodEmptiesOnlyItsPlots) {
    GameState state;
    state.People = 500;
    // Plots are numbered from 1 and the array from 0, so plot 8 is index 7. The mixed values show
    // that the flood goes by plot number: plot 7 and plot 8 both hold 2, but plot 8 alone is
    // emptied.
    state.FieldState = {1, 1, 1, 0, 0, 0, 2, 2, 0, 4};
    state.CropWorkers = 60;
    state.CattleWorkers = 40;
    state.HiredPlots = 1;
    RecordingEventHost host;
    AnswerEventDialog(state, host, 21, EventAnswer::No);
    // Plots 1, 3, 8 and 10 are emptied; 2 and 7 are not on the flood's list.
    const std::array<uint8_t, 10> fields = {0, 1, 0, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(state.FieldState, fields);
    EXPECT_EQ(host.Trace, (Strings{"plot 1", "plot 3", "plot 8", "plot 10", "hide markers"}));
    // Falls from 1 to 0, so the count of hired plots is brought up to date along with the fields.
    EXPECT_EQ(state.HiredPlots, 0);
}

TEST(EventTiles, EveryEventHasItsTileAndPlainMessagesNone) {
    for (const int code : {0, 25, 105, 106, 255}) EXPECT_FALSE(EventTileOf(static_cast<uint8_t>(code)));
    for (uint8_t code = 1; code <= 24; ++code) {
        const std::optional<EventTile> tile = EventTileOf(code);
        // Stops before the tile is dereferenced. The code is widened to int because a uint8_t
        // would be printed as a character.
        ASSERT_TRUE(tile) << int{code};
        // Tiles lie in the strip's three columns and five rows.
        EXPECT_TRUE(tile->x == 773 || tile->x == 1117 || tile->x == 1461) << int{code};
        EXPECT_EQ(tile->y % kEventTileHeight, 0) << int{code};
        // 908 is four times 227, the top of the fifth row when the first starts at 0.
        EXPECT_LE(tile->y, 908) << int{code};
    }
    EXPECT_EQ(EventTileOf(1), (EventTile{773, 227}));
    EXPECT_EQ(EventTileOf(14), (EventTile{1117, 681}));
    EXPECT_EQ(EventTileOf(22), (EventTile{773, 908}));
    EXPECT_EQ(EventTileOf(24), (EventTile{1461, 681}));
}

TEST(EventAnswers, ChestDrawsChooseTheEvent) {
    // Tests the edges of the bands: 99 still gives code 16, 100 to 149 give 17, and 150 up to 249
    // give 18. The second number of each pair changes together with the code.
    const std::vector<std::pair<int, ChestEvent>> rows = {{50, {16, 119}},  {99, {16, 119}},
                                                          {100, {17, 120}}, {149, {17, 120}},
                                                          {150, {18, 121}}, {249, {18, 121}}};
    for (const auto& [draw, event] : rows) EXPECT_EQ(ChestEventOf(draw), event) << draw;
    VbRandom random;
    // A fixed clock keeps the draws from depending on the time of the run.
    random.SetClock([] { return 1234.5; });
    for (int i = 0; i < 100; ++i) {
        const ChestEvent event = DrawChestEvent(random);
        EXPECT_TRUE(event.Code >= 16 && event.Code <= 18);
    }
}

TEST(EventAnswers, SiegeTurnsByEngineers) {
    // Each band is tested at both ends: up to 10 engineers need 6 turns, 11 to 20 need 4, 21 to 30
    // need 3, and from 31 on it stays at 2.
    const std::vector<std::pair<int, int>> rows = {{0, 6},  {10, 6}, {11, 4}, {20, 4},
                                                   {21, 3}, {30, 3}, {31, 2}, {500, 2}};
    for (const auto& [engineers, turns] : rows) EXPECT_EQ(SiegeTurnsFor(engineers), turns) << engineers;
}

} // namespace
} // namespace thornmere
