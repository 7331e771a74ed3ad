// The realm overview's arithmetic: the lights, the bars, the leader rows, the sites and covert shortcuts each
// stage allows, and the marks of the grid.
#include "realm/RealmOverview.h"
#include "stages/StageOverview.h"
#include "stages/StageRegistry.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

// The baseline for the lights: workers and tax above 0, and people, happiness and health equal to
// their previous values. It is returned by value, so each row of the test spoils a fresh copy.
GameState SteadyRealm() {
    GameState s;
    s.TaxRate = 20;
    s.WoodWorkers = s.StoneWorkers = s.OreWorkers = 5;
    s.CropWorkers = s.CattleWorkers = 100;
    s.People = s.PrevPeople = 1000;
    s.Happiness = s.PrevHappiness = 50;
    s.Health = s.PrevHealth = 60;
    return s;
}

TEST(RealmOverview, EachLightTurnsRedOnItsOwnTest) {
    EXPECT_EQ(RealmLights(SteadyRealm()), (std::array<bool, 9>{true, true, true, true, true, true, true, true,
                                                               true})); // equal to the turn before: green
    struct Row {
        int light;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(GameState&);
    };
    // Each change breaks one condition by the smallest step where it can, such as 999 people
    // against 1000 before. Stone workers at -1 must turn the light red, so the test there is for
    // more than 0, not for other than 0. Light 9 raises the previous health instead of lowering
    // the present one, which proves that the two are compared.
    const Row rows[] = {
        {1, [](GameState& s) { s.TaxRate = 0; }},       {2, [](GameState& s) { s.WoodWorkers = 0; }},
        {3, [](GameState& s) { s.StoneWorkers = -1; }}, {4, [](GameState& s) { s.OreWorkers = 0; }},
        {5, [](GameState& s) { s.CropWorkers = 0; }},   {6, [](GameState& s) { s.CattleWorkers = 0; }},
        {7, [](GameState& s) { s.People = 999; }},      {8, [](GameState& s) { s.Happiness = 49; }},
        {9, [](GameState& s) { s.PrevHealth = 61; }},
    };
    for (const Row& row : rows) {
        GameState s = SteadyRealm();
        row.change(s);
        const std::array<bool, 9> lights = RealmLights(s);
        // All nine lights are checked, so a change that also turned a neighbouring light red would
        // fail.
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(lights[static_cast<size_t>(k - 1)], k != row.light) << row.light;
    }
}

TEST(RealmOverview, BarsScaleEachValueAndLeaveOutTheGoldRowInDebt) {
    GameState s;
    s.Gold = 120; // one pixel
    s.PrevGold = 239;
    s.Wood = 1200;
    s.PrevWood = 0;
    s.Stone = 360;
    s.PrevStone = 480;
    s.Ore = 119;
    s.PrevOre = 121;
    s.Crops = 3300;
    s.PrevCrops = 66;
    s.Cattle = 110;
    s.PrevCattle = 21;
    s.People = 1000;
    s.PrevPeople = 19;
    s.Happiness = 100; // 300 pixels
    s.PrevHappiness = 0;
    s.Health = -10; // leftwards
    s.PrevHealth = 7;
    // The bars come in pairs, the present value and then the previous one 5 further on. The widths
    // fit whole-number division: 120 per pixel for gold, wood, stone and ore, 33 for crops, 11 for
    // cattle and 20 for people, so 119 ore gives 0 and 121 gives 1. Happiness and health are
    // multiplied by 3 instead.
    const std::vector<RealmBar> expected = {
        {295, 1, true},  {300, 1, false},  {322, 10, true},  {327, 0, false},  {350, 3, true},
        {355, 4, false}, {377, 0, true},   {382, 1, false},  {404, 100, true}, {409, 2, false},
        {431, 10, true}, {436, 1, false},  {458, 50, true},  {463, 0, false},  {485, 300, true},
        {490, 0, false}, {512, -30, true}, {517, 21, false},
    };
    EXPECT_EQ(RealmBars(s), expected);

    // A debt of 1 would round to a bar of width 0, so the sign of the gold decides, not the width.
    // The previous gold is still 239, yet its bar goes too.
    s.Gold = -1;
    s.Wood = -240; // any other debt draws leftwards
    const std::vector<RealmBar> bars = RealmBars(s);
    // An assertion that stops the test, because front() on an empty vector would be undefined.
    ASSERT_EQ(bars.size(), expected.size() - 2);
    // With the gold pair gone the wood bar comes first but keeps its own place at 322; -240 / 120
    // gives -2.
    EXPECT_EQ(bars.front(), (RealmBar{322, -2, true}));
}

TEST(RealmOverview, LeaderRowsFollowTheStageAndRivalLordOnesLife) {
    struct Row {
        uint8_t stage;
        bool alive;
        LeaderRow rival1, rival2;
    };
    // Stage 4 shows both rows even with the first rival dead, while at stages 7 and 13 his death
    // hides the row. Stages 1, 17 and 18 show neither row although he lives.
    const Row rows[] = {
        {4, false, {true, {5, 19}}, {true, {5, 20}}},
        {6, true, {true, {5, 20}}, {}},
        {7, false, {false, {5, 20}}, {}},
        {9, true, {true, {5, 21}}, {}},
        {11, true, {true, {5, 22}}, {}},
        {13, true, {true, {5, 23}}, {}},
        {13, false, {false, {5, 23}}, {}},
        {1, true, {}, {}},
        {17, true, {}, {}},
        {18, true, {}, {}},
    };
    for (const Row& row : rows) {
        GameState s;
        s.StageNumber = row.stage;
        s.Rival1.RivalAlive = Bool16::From(row.alive);
        const LeaderRows rowsShown = LeaderRowsFor(s, StageOverviewOf(row.stage));
        EXPECT_EQ(rowsShown.Rival1.Shown, row.rival1.Shown) << int(row.stage);
        EXPECT_EQ(rowsShown.Rival2.Shown, row.rival2.Shown) << int(row.stage);
        // A caption is compared only when its row is shown, so the captions listed for hidden rows
        // are not enforced.
        if (row.rival1.Shown) {
            EXPECT_EQ(rowsShown.Rival1.Caption, row.rival1.Caption) << int(row.stage);
        }
        if (row.rival2.Shown) {
            EXPECT_EQ(rowsShown.Rival2.Caption, row.rival2.Caption) << int(row.stage);
        }
    }
}

TEST(RealmOverview, TheCovertShortcutsActFromStage6To16) {
    for (uint8_t stage = 1; stage <= 18; ++stage)
        EXPECT_EQ(StageOverviewOf(stage).CovertUnits, stage >= 6 && stage <= 16) << int(stage);
}

TEST(RealmOverview, MarksShowWorkedSitesCovertUnitsHeldMonumentsAndExistingArmies) {
    GameState s;
    s.WoodWorkers = 2;
    s.OreWorkers = -1; // not 0: marked
    s.AssassinLevel = 3;
    s.ScoutState = 200;
    s.Guards = 12;
    // Only owner 1 earns a mark; 2 and 3 leave the cell as empty as 0 does.
    s.MonumentOwner = {1, 2, 3, 0, 1, 0, 0, 0, 0, 1};
    s.ArmyExists1 = Bool16::True();
    s.ArmyExists3 = Bool16::True();
    RealmMarks marks = RealmMarksFor(s);
    // Two wood cutters still give "1": the work sites are merely flagged, whereas the assassin and
    // guard labels print their actual number.
    EXPECT_EQ(marks.WoodCutterLbl, "1");
    EXPECT_EQ(marks.StoneCutterLbl, "");
    EXPECT_EQ(marks.OreCutterLbl, "1");
    EXPECT_EQ(marks.AssassinLbl, "3");
    EXPECT_EQ(marks.ScoutLbl, "");
    EXPECT_EQ(marks.GuardLbl, "12");
    EXPECT_EQ(marks.Monuments, (std::array<std::string, 10>{"1", "", "", "", "1", "", "", "", "", "1"}));
    s.ScoutState = 3;
    EXPECT_EQ(RealmMarksFor(s).ScoutLbl, "1");
    // The missing second army leaves an empty text in its own slot, so the third name does not
    // move up.
    EXPECT_EQ(ArmyRowNames(s), (std::array<TableText, 3>{TableText{4, 112}, TableText{}, TableText{4, 114}}));
}

} // namespace
} // namespace thornmere
