// The recruiting dialog's model: the counters' limits and refusals, the stocks that follow every man, OK and
// No, and the requirements of the unit types.

#include "army/Recruiting.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::NoRivalLords;

// A state with every stock at `stock`, the people all idle, the stables built.
GameState Stocked(int16_t stock, int32_t idle) {
    GameState state;
    // The loop runs on the numeric order of Stock and includes Shield as its last value, so a
    // stock placed after Shield would keep its default here and escape the tests that compare
    // whole armouries.
    for (int s = 0; s <= static_cast<int>(Stock::Shield); ++s)
        SetStock(state.ArmouryStock, static_cast<Stock>(s), stock);
    // Total and idle people start equal, which means nobody has a job. Raising 100 men must
    // therefore take 100 off both numbers, as the test of the OK button checks.
    state.People = idle;
    state.IdlePeople = idle;
    // Religion 100 at difficulty 2 with the stables built meets each requirement tried below, so a
    // test that is not about requirements can choose its type freely. The requirement test
    // overwrites these three values for each row.
    state.Religion = 100;
    state.Difficulty = 2;
    state.BuiltFlags[kStablesFlag] = Bool16::True();
    return state;
}

// One counting run. The ticks are attempts to add a man and may exceed what is allowed; counted is
// what remains once the refused attempts have changed nothing.
struct LimitRow {
    const char* name;
    UnitType type;
    int16_t stock;
    int32_t idle;
    int ticks;
    int16_t counted;
    int16_t hint; // the hint after the last tick
};

TEST(Recruiting, CountersStopAtEachLimitWithItsHint) {
    // The numbers are picked so that a known limit stops the count. With 5 bows and 7 ticks, the
    // sixth and seventh are refused and the count stays at 5. Hint 18 answers both missing
    // equipment and a type's own cap, 20 the idle people, 21 the army limit. In the last row the
    // 4001st man breaks two limits at once, and hint 20 shows which is tested first.
    for (const LimitRow& row : {
             LimitRow{"five bows count five men", UnitType::Archer, 5, 1000, 7, 5, 18},
             LimitRow{"the sixth Monk", UnitType::Monk, 100, 1000, 6, 5, 18},
             LimitRow{"the 25th Enginer", UnitType::Enginer, 100, 1000, 25, 24, 18},
             LimitRow{"the second Warlord", UnitType::Warlord, 100, 1000, 2, 1, 18},
             LimitRow{"120 idle people", UnitType::Archer, 1000, 120, 130, 120, 20},
             LimitRow{"no idle people", UnitType::Archer, 1000, 0, 3, 0, 20},
             LimitRow{"the army limit", UnitType::Archer, 5000, 5000, 4001, 4000, 21},
             LimitRow{"idle people tested before the limit", UnitType::Archer, 5000, 4000, 4001, 4000, 20},
         }) {
        GameState state = Stocked(row.stock, row.idle);
        RecruitModel model;
        OpenRecruiting(state, model);
        ASSERT_EQ(ChooseUnitType(state, model, row.type), UnitChoice::Chosen) << row.name;
        for (int i = 0; i < row.ticks; ++i) RecruitUp(state, model);
        // RaisedCount covers the chosen type and RecruitTotal the whole scratch army. They agree
        // here only because a single type is counted.
        EXPECT_EQ(RaisedCount(state), row.counted) << row.name;
        EXPECT_EQ(state.TempArmy.RecruitTotal, row.counted) << row.name;
        EXPECT_EQ(model.Hint, row.hint) << row.name;
    }
}

// Counting up and then down again must be an exact round trip for each type. Ten SwordMan take 10
// swords, 10 plates and 10 shields, so those three stocks read 40 while the others stay at 50.
TEST(Recruiting, EachManTakesHisEquipmentAndGivesItBackWhenCountedDown) {
    // Stocks taken by one man of each type, in ArmouryStock order (bow .. shield).
    struct Row {
        UnitType type;
        std::array<int, 14> taken;
    };
    //                                 Bow LB Wl En Cl Sw He TH Ma Pi Cr CM Pl Sh
    for (const Row& row : {Row{UnitType::Monk, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
                           Row{UnitType::Archer, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                           Row{UnitType::ClubMan, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                           Row{UnitType::SwordMan, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1}},
                           Row{UnitType::Helebarder, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}},
                           Row{UnitType::TwoHand, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}},
                           Row{UnitType::Cavalry, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}},
                           Row{UnitType::HCavalry, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1}},
                           Row{UnitType::Champion, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}},
                           Row{UnitType::Templar, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
                           Row{UnitType::Paladin, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0}},
                           Row{UnitType::Enginer, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                           Row{UnitType::LongBow, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                           Row{UnitType::Warlord, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}) {
        GameState state = Stocked(50, 1000);
        RecruitModel model;
        OpenRecruiting(state, model);
        ASSERT_EQ(ChooseUnitType(state, model, row.type), UnitChoice::Chosen);
        // The catalogue limit is held between 1 and 10: a limit of 24 gives ten men, a limit of 1
        // gives one. Ten men stay well below the 50 pieces in stock, so no tick is refused for
        // want of equipment and the subtraction below holds.
        const int men = std::min<int>(10, std::max<int>(1, CatalogueRow(row.type).Limit));
        for (int i = 0; i < men; ++i) RecruitUp(state, model);
        for (int s = 0; s < 14; ++s)
            EXPECT_EQ(StockOf(state.ArmouryStock, static_cast<Stock>(s)), 50 - men * row.taken[s])
                << "type " << static_cast<int>(row.type) << " stock " << s;
        // Three more ticks down than there were up. At a count of 0 a further tick must do
        // nothing, otherwise the stocks would climb above 50 and the total below 0.
        for (int i = 0; i < men + 3; ++i) RecruitDown(state, model);
        // Only the armoury is compared, so the idle count of 0 given to the reference state has no
        // effect.
        EXPECT_EQ(state.ArmouryStock, Stocked(50, 0).ArmouryStock) << "type " << static_cast<int>(row.type);
        EXPECT_EQ(state.TempArmy.RecruitTotal, 0);
    }
}

TEST(Recruiting, CountsStayPerTypeAndTheBarFollowsTheTotal) {
    GameState state = Stocked(500, 1000);
    RecruitModel model;
    OpenRecruiting(state, model);
    (void)ChooseUnitType(state, model, UnitType::Archer);
    // 60 archers and 39 ClubMan make 99 together, one short of the hundred that Ready needs. Ready
    // and the bar follow this sum and not the count of the type on show.
    for (int i = 0; i < 60; ++i) RecruitUp(state, model);
    (void)ChooseUnitType(state, model, UnitType::ClubMan);
    for (int i = 0; i < 39; ++i) RecruitUp(state, model);
    EXPECT_EQ(model.BarWidth, 99);
    EXPECT_FALSE(model.Ready);
    RecruitUp(state, model);
    EXPECT_TRUE(model.Ready);
    EXPECT_EQ(model.BarWidth, 99) << "the 100th man leaves the bar";
    // One man up to 101 and one down to 100. The bar now reads 100, although the same total read
    // 99 when it was reached from below, so the width depends on the direction of the last steps.
    RecruitUp(state, model);
    RecruitDown(state, model);
    EXPECT_EQ(model.BarWidth, 100);
    EXPECT_TRUE(model.Ready);
    RecruitDown(state, model);
    EXPECT_FALSE(model.Ready);
    (void)ChooseUnitType(state, model, UnitType::Archer);
    EXPECT_EQ(RaisedCount(state), 60) << "switching back shows the type's count again";
    EXPECT_EQ(state.TempArmy.RecruitTotal, 99);
}

TEST(Recruiting, NoRestoresEveryStockAndRaisesNothing) {
    GameState state = Stocked(300, 1000);
    // A full copy taken before the dialog opens. It is the reference for what No has to give back.
    const GameState before = state;
    RecruitModel model;
    // Whatever the scratch army held before, the dialog opens at 0.
    state.TempArmy.Units.Archer = 77;
    state.TempArmy.RecruitTotal = 77;
    OpenRecruiting(state, model);
    EXPECT_EQ(state.TempArmy.Units, ArmyUnits{});
    // Several types are counted before No, so the refund has to cover all of them and not just the
    // type chosen last. The Warlord stops at one man in spite of 40 ticks, and the refused ticks
    // must not be refunded.
    for (UnitType type : {UnitType::Archer, UnitType::SwordMan, UnitType::Warlord}) {
        (void)ChooseUnitType(state, model, type);
        for (int i = 0; i < 40; ++i) RecruitUp(state, model);
    }
    CancelRecruiting(state, model);
    EXPECT_EQ(state.ArmouryStock, before.ArmouryStock);
    EXPECT_EQ(state.TempArmy.RecruitTotal, 0);
    EXPECT_EQ(state.TempArmy.RecruitType, UnitType::None);
    EXPECT_EQ(state.People, before.People);
    EXPECT_FALSE(state.ArmyExists1.isTrue());
}

TEST(Recruiting, OkRaisesTheFirstFreeCampFromAHundredMen) {
    NoRivalLords rivals;
    Stage13Scenario scenario{Stage13Data(), rivals};
    test::FakeScenarioView view(Stage13Data());
    GameState state = Stocked(500, 1000);
    state.GameOptions.ShowStatusIcons = Bool16::True();
    // Camp 1 is already taken, which makes camp 2 the first free one. After the first OK camp 2 is
    // taken as well, and the second army goes to camp 3.
    state.ArmySize1 = 300;
    state.ArmyExists1 = Bool16::True();
    RecruitModel model;
    OpenRecruiting(state, model);
    (void)ChooseUnitType(state, model, UnitType::Archer);
    for (int i = 0; i < 99; ++i) RecruitUp(state, model);
    // RaiseArmy returns the number of the camp it filled, or 0 when it refuses. With 99 men it
    // refuses with hint 19 and leaves the scratch army alone, so a single further man is enough
    // for the next OK.
    EXPECT_EQ(RaiseArmy(state, model, scenario, view), 0);
    EXPECT_EQ(model.Hint, 19);
    EXPECT_EQ(state.TempArmy.RecruitTotal, 99) << "a refused OK keeps the count";
    RecruitUp(state, model);
    EXPECT_EQ(RaiseArmy(state, model, scenario, view), 2);
    EXPECT_EQ(state.ArmySize2, 100);
    EXPECT_TRUE(state.ArmyExists2.isTrue());
    EXPECT_EQ(state.ArmyUnits2.Archer, 100);
    EXPECT_EQ(state.MovesLeft2, 2);
    EXPECT_EQ(state.ArmyWaypoint2, 2) << "the castle gate";
    EXPECT_EQ(state.ArmyMarker2, MapMarker::Waypoint(2));
    EXPECT_EQ(state.People, 900);
    EXPECT_EQ(state.IdlePeople, 900);
    // A successful OK empties the scratch army; its men now live in the camp's own record.
    EXPECT_EQ(state.TempArmy.Units, ArmyUnits{});
    EXPECT_TRUE(view.IsShown(Map(MapControl::ArmyCampImg, 2)));
    EXPECT_TRUE(view.IsShown(Map(MapControl::CampStatusImg, 2)));
    const MapRect marker = view.ObjectRect(Map(MapControl::WalkTo, 2));
    EXPECT_EQ(view.ObjectRect(Map(MapControl::ArmyCampImg, 2)).top, marker.top - 25);

    // Raised at outpost 1, the camp stands on the outpost's waypoint.
    RecruitModel again;
    // The recruiting site is set after the dialog opens and before OK, and the new camp is placed
    // by it. Sites count from 1 and the waypoint list from 0, so site 1 reads entry 0.
    OpenRecruiting(state, again);
    state.RecruitSite = 1;
    (void)ChooseUnitType(state, again, UnitType::Archer);
    for (int i = 0; i < 100; ++i) RecruitUp(state, again);
    EXPECT_EQ(RaiseArmy(state, again, scenario, view), 3);
    EXPECT_EQ(state.ArmyWaypoint3, Stage13Data().Map.RecruitWaypoints[0]);
}

// One requirement case. The choice and the hover value are expected separately because they do not
// move together: a Monk at difficulty 1 with religion 55 can be chosen while the hover value is
// still 137.
struct RequirementRow {
    const char* name;
    UnitType type;
    uint8_t difficulty;
    int16_t religion;
    bool restrictions;
    bool stables;
    UnitChoice choice;
    int hover;
};

TEST(Recruiting, RequirementsByDifficultyReligionAndStables) {
    using enum UnitChoice;
    // The rows stand in pairs on both sides of a threshold. A Monk needs religion 55, 70 or 90 at
    // difficulty 1, 2 or 3. Turning the restrictions off lifts this and the need for stables, yet
    // a Templar with religion 49 is refused even then.
    for (const RequirementRow& row : {
             RequirementRow{"Monk, difficulty 1, religion 54", UnitType::Monk, 1, 54, true, true, Refused,
                            137},
             RequirementRow{"Monk, difficulty 1, religion 55", UnitType::Monk, 1, 55, true, true, Chosen,
                            137},
             RequirementRow{"Monk, difficulty 2, religion 69", UnitType::Monk, 2, 69, true, true, Refused,
                            137},
             RequirementRow{"Monk, difficulty 2, religion 70", UnitType::Monk, 2, 70, true, true, Chosen, 77},
             RequirementRow{"Monk, difficulty 3, religion 89", UnitType::Monk, 3, 89, true, true, Refused,
                            77},
             RequirementRow{"Monk, difficulty 3, religion 90", UnitType::Monk, 3, 90, true, true, Chosen, 77},
             RequirementRow{"Monk without restrictions", UnitType::Monk, 3, 0, false, true, Chosen, 0},
             RequirementRow{"Cavalry without stables", UnitType::Cavalry, 2, 100, true, false, StablesMissing,
                            137},
             RequirementRow{"Champion with stables", UnitType::Champion, 2, 100, true, true, Chosen, 77},
             RequirementRow{"HCavalry without restrictions", UnitType::HCavalry, 2, 0, false, false, Chosen,
                            0},
             RequirementRow{"Templar, religion 49", UnitType::Templar, 2, 49, false, true, Refused, 77},
             RequirementRow{"Paladin, religion 50", UnitType::Paladin, 2, 50, true, true, Chosen, 77},
             RequirementRow{"Archer, religion 0", UnitType::Archer, 3, 0, true, false, Chosen, 77},
         }) {
        GameState state = Stocked(10, 100);
        state.Difficulty = row.difficulty;
        state.Religion = row.religion;
        state.RestrictionsOn = Bool16::From(row.restrictions);
        state.BuiltFlags[kStablesFlag] = Bool16::From(row.stables);
        RecruitModel model;
        OpenRecruiting(state, model);
        EXPECT_EQ(ChooseUnitType(state, model, row.type), row.choice) << row.name;
        // A choice that fails must leave no type selected. Only missing stables bring a hint,
        // number 23; a refusal over religion leaves the hint at 0.
        EXPECT_EQ(state.TempArmy.RecruitType, row.choice == Chosen ? row.type : UnitType::None) << row.name;
        EXPECT_EQ(model.Hint, row.choice == StablesMissing ? 23 : 0) << row.name;
        EXPECT_EQ(HoverPatch(state, row.type), row.hover) << row.name;
    }
}

// The marks stand in the order weapon, shield, chain mail, plate. A mark needs both a stock of 0
// and a type that uses the piece: a SwordMan with 5 swords, no shields and 3 plates gets the
// shield mark alone, though the chain mail is at 0 too.
TEST(Recruiting, EquipmentMarksCompareTheTextsAsText) {
    struct Row {
        const char* name;
        UnitType type;
        int16_t weapon, shield, chainMail, plate;
        std::array<bool, 4> marks;
    };
    for (const Row& row : {
             Row{"archer without bows", UnitType::Archer, 0, 0, 0, 0, {true, false, false, false}},
             Row{"archer with 12 bows", UnitType::Archer, 12, 0, 0, 0, {false, false, false, false}},
             Row{"swordman without shields", UnitType::SwordMan, 5, 0, 0, 3, {false, true, false, false}},
             Row{"heavy cavalry: chain mail reads \" 0\"",
                 UnitType::HCavalry,
                 0,
                 0,
                 0,
                 0,
                 {true, true, false, true}},
             Row{"helebarder without chain mail",
                 UnitType::Helebarder,
                 9,
                 0,
                 0,
                 0,
                 {false, false, true, false}},
         }) {
        GameState state = Stocked(0, 100);
        RecruitModel model;
        OpenRecruiting(state, model);
        (void)ChooseUnitType(state, model, row.type);
        // The weapon's stock depends on the type, so it is found through the catalogue. All four
        // stocks are written after the choice, so the marks have to reflect the armoury as it
        // stands when they are asked for.
        SetStock(state.ArmouryStock, CatalogueRow(row.type).Weapon, row.weapon);
        state.ArmouryStock.ShieldStock = row.shield;
        state.ArmouryStock.ChainMailStock = row.chainMail;
        state.ArmouryStock.PlateStock = row.plate;
        EXPECT_EQ(EquipmentMarks(state), row.marks) << row.name;
    }
}

} // namespace
} // namespace thornmere
