// The army-choice panel: which camp a list click chooses (during a siege only one at the gate), the OK that
// starts at most one battle and none without a chosen camp, the player's siege signs and the outposts.

#include "map/ArmyChoice.h"
#include "Level_13/Stage13Data.h"
#include "core/GameState.h"
#include "support/RecordingSitesView.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::RecordingSitesView;

GameState ThreeCamps() {
    GameState state;
    state.Rival1SiegeCountdown = 200;
    state.Rival2SiegeCountdown = 200;
    state.ArmyExists1 = Bool16::True();
    state.ArmyExists2 = Bool16::False();
    state.ArmyExists3 = Bool16::True();
    state.ArmyMarker1 = MapMarker::Waypoint(2); // at the gate
    state.ArmyMarker2 = MapMarker::EmptyOf(2);
    state.ArmyMarker3 = MapMarker::Waypoint(40);
    return state;
}

TEST(ArmyChoice, ListClickChoosesByTheSiegeRule) {
    struct Row {
        uint8_t siege1, siege2;
        int row;
        uint8_t selectedBefore;
        uint8_t selected;
        std::optional<bool> okShown;
    };
    const Row rows[] = {
        // No siege: an existing camp is chosen, a missing one clears the choice; OK shows either way.
        {200, 200, 0, 0, 1, true},
        {200, 200, 1, 3, 0, true},
        {200, 200, 2, 0, 3, true},
        {200, 200, 5, 3, 3, true}, // outside the rows: the choice stays, OK shows
        // A siege by either rival: only the camp at the gate.
        {4, 200, 0, 0, 1, true},
        {200, 9, 2, 1, 0, false},
        {4, 200, -1, 3, 3, std::nullopt}, // outside the rows: nothing changes
    };
    for (const Row& r : rows) {
        GameState state = ThreeCamps();
        state.Rival1SiegeCountdown = r.siege1;
        state.Rival2SiegeCountdown = r.siege2;
        state.SelectedArmy = r.selectedBefore;
        const std::optional<bool> ok = ArmyLst_Click(state, Stage13Data().ArmyChoice, r.row);
        EXPECT_EQ(ok, r.okShown) << "row " << r.row << " siege " << int(r.siege1) << "/" << int(r.siege2);
        EXPECT_EQ(state.SelectedArmy, r.selected) << "row " << r.row;
    }
}

// A stage whose list selects by its line alone: any of the three lines chooses its camp, existing or not,
// siege or not; elsewhere in the list the choice stays.
TEST(ArmyChoice, ListClickByLineAloneChecksNothing) {
    ArmyChoiceRules rules = Stage13Data().ArmyChoice;
    rules.AnyLineSelects = true;
    struct Row {
        uint8_t siege;
        int row;
        uint8_t selected;
    };
    for (const Row r :
         {Row{200, 1, 2}, Row{200, 2, 3}, Row{4, 1, 2}, Row{4, 2, 3}, Row{200, 3, 1}, Row{4, -1, 1}}) {
        GameState state = ThreeCamps();
        state.Rival1SiegeCountdown = r.siege;
        state.SelectedArmy = 1;
        EXPECT_EQ(ArmyLst_Click(state, rules, r.row), std::optional<bool>(true)) << "row " << r.row;
        EXPECT_EQ(state.SelectedArmy, r.selected) << "row " << r.row << " siege " << int{r.siege};
    }
}

TEST(ArmyChoice, OkStartsAtMostOneBattleAndNoneWithoutACamp) {
    struct Row {
        uint8_t selected;
        std::array<uint8_t, 3> r1States; // rival lord 1's armies 1..3
        uint8_t r2Army2;
        bool closes;
        int battles;
        uint8_t kind;
    };
    const Row rows[] = {
        {0, {0, 2, 2}, 2, false, 0, 0}, // no camp chosen: nothing at all, the panel stays
        {2, {0, 0, 0}, 0, true, 0, 0},  // no rival army engaged: no battle, the panel closes
        {2, {2, 0, 0}, 0, true, 0, 0},  // rival lord 1's first army is never fought from here
        {2, {0, 3, 2}, 3, true, 1, 8},  // three engaged: only the first is fought
        {1, {0, 1, 2}, 2, true, 1, 9},  {3, {0, 4, 0}, 3, true, 1, 11},
    };
    for (const Row& r : rows) {
        GameState state = ThreeCamps();
        state.SelectedArmy = r.selected;
        for (size_t a = 0; a < 3; ++a) state.Rival1.RivalArmyState[a] = r.r1States[a];
        state.Rival2.RivalArmyState[1] = r.r2Army2;
        state.Rival1.RivalMorale = 12.5F;
        state.Rival2.RivalMorale = -7.0F;
        RecordingSitesView view;
        EXPECT_EQ(Okanibtn2_Click(state, view, Stage13Data().ArmyChoice), r.closes);
        ASSERT_EQ(view.Battles.size(), static_cast<size_t>(r.battles)) << int(r.selected);
        if (r.battles == 0) continue;
        const BattleLaunch expected{.Battlefield = "field1",
                                    .BattleKind = 0,
                                    .ArmyCount = 2,
                                    .AllianceMode = 0,
                                    .PlayerArmy = r.selected,
                                    .EnemyKind = r.kind,
                                    .RosterMode = 1,
                                    .EnemyMorale = r.kind == 11 ? -7.0F : 12.5F};
        EXPECT_EQ(view.Battles[0], expected);
        EXPECT_EQ(state.EnemyKind, r.kind);
    }
}

TEST(ArmyChoice, SiegeSignsSelectTheFirstCampAtTheirWaypoint) {
    GameState state = ThreeCamps();
    state.ArmyWaypoint1 = 10;
    state.ArmyWaypoint2 = 65;
    state.ArmyWaypoint3 = 65;
    RecordingSitesView view;
    PlayerSiege_Click(state, view, Stage13Data().ArmyChoice, 1);
    EXPECT_EQ(state.SiegeTarget, 1);
    EXPECT_EQ(state.SelectedArmy, 2);
    EXPECT_EQ(view.MarkersHidden, 1);
    EXPECT_EQ(view.Dialogs, std::vector<std::string>{"SiegeFrm"});
    EXPECT_EQ(view.Line(InfoLine::Helper4), (TableText{4, 105}));

    RecordingSitesView none;
    state.SelectedArmy = 1;
    PlayerSiege_Click(state, none, Stage13Data().ArmyChoice, 2); // nobody at 54
    EXPECT_EQ(state.SiegeTarget, 2);
    EXPECT_EQ(state.SelectedArmy, 1);
    EXPECT_TRUE(none.Dialogs.empty());
    EXPECT_EQ(none.Line(InfoLine::Helper4), (TableText{4, 105})) << "the info shows anyway";
}

TEST(ArmyChoice, OutpostsRaiseArmiesOnlyWhenHeldAndAllowed) {
    struct Row {
        uint8_t outpostState;
        bool restrictions, barracks;
        const char* dialog;
        int16_t hint;
    };
    const Row rows[] = {{100, false, true, nullptr, 0},
                        {200, true, false, nullptr, 23},
                        {200, true, true, "ArmyFrm", 0},
                        {200, false, false, "ArmyFrm", 0}};
    for (const Row& r : rows) {
        GameState state;
        state.OutpostState = {100, r.outpostState};
        state.RestrictionsOn = Bool16::From(r.restrictions);
        state.BuiltFlags[1] = Bool16::From(r.barracks);
        RecordingSitesView view;
        OutpostImg_Click(state, view, 2);
        EXPECT_EQ(view.Line(InfoLine::Helper4), (TableText{4, 108}));
        EXPECT_EQ(view.Dialogs.size(), r.dialog ? 1U : 0U);
        EXPECT_EQ(state.RecruitSite, r.dialog ? 2 : 0);
        EXPECT_EQ(view.Helper.Entry, r.hint);
    }
}

} // namespace
} // namespace thornmere
