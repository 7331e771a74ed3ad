// The army camps' model: the overview's figures, disbanding (what recruiting took comes back), combining
// camps that stand together (cases 1 to 4, the 4000-man limit, the garrison) and splitting (100 men in each
// part, the lowest free slot).

#include "army/ArmyCamps.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "army/Recruiting.h"
#include "core/GameState.h"
#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::NoRivalLords;

// Camp `camp` exists on `waypoint` with the given men.
void PutCamp(GameState& state, uint8_t camp, uint8_t waypoint, const ArmyUnits& units) {
    // The writes to this local must reach the game state, since the tests read the camp back
    // through state. Size is taken from the same units, so the total and the counts agree.
    // GarrisonArmy is not touched: a test that needs a garrison sets it itself.
    CampFields fields = Camp(state, camp);
    fields.Exists = Bool16::True();
    fields.Units = units;
    fields.Size = static_cast<int16_t>(TotalMen(units));
    fields.Waypoint = waypoint;
    fields.Marker = MapMarker::Waypoint(waypoint);
    fields.MovesLeft = 2;
}

// With one type of men the camp's size and its archer count are the same number, so a table row
// can check both against one figure.
ArmyUnits Archers(int16_t men) {
    ArmyUnits units;
    units.Archer = men;
    return units;
}

class ArmyCampsTest : public ::testing::Test {
  protected:
    // Tests that build their own GameState instead of using the fixture's repeat this loop,
    // because it covers the member state alone.
    void SetUp() override {
        for (uint8_t camp = 1; camp <= 3; ++camp) Camp(state, camp).Marker = MapMarker::EmptyOf(camp);
    }
    GameState state;
    // The stage's data gives the waypoint markers their places, which the split test needs when it
    // compares camp 1's picture with marker 30.
    test::FakeScenarioView view{Stage13Data()};
};

TEST_F(ArmyCampsTest, RecruitingThenDisbandingGivesBackExactlyWhatWasTakenInEveryCamp) {
    NoRivalLords rivals;
    Stage13Scenario scenario{Stage13Data(), rivals};
    for (const UnitCatalogueRow& row : UnitCatalogue()) {
        for (uint8_t camp = 1; camp <= 3; ++camp) {
            GameState s;
            for (uint8_t c = 1; c <= 3; ++c) Camp(s, c).Marker = MapMarker::EmptyOf(c);
            // The cast makes the enum's order matter: the loop fills the stocks from value 0 up to
            // and including Shield.
            for (int i = 0; i <= static_cast<int>(Stock::Shield); ++i)
                SetStock(s.ArmouryStock, static_cast<Stock>(i), 200);
            s.People = s.IdlePeople = 1000;
            s.Religion = 100;
            s.BuiltFlags[kStablesFlag] = Bool16::True();
            // Filling the slots below makes RaiseArmy choose the wanted one: for camp 3, slots 1
            // and 2 are taken. Size and Exists are enough for this, so these camps get no men by
            // type.
            for (uint8_t c = 1; c < camp; ++c) {
                Camp(s, c).Size = 100;
                Camp(s, c).Exists = Bool16::True();
            }
            // Taken after the set-up and before the recruiting, so any difference after disbanding
            // comes from that round trip.
            const GameState before = s;
            RecruitModel model;
            OpenRecruiting(s, model);
            ASSERT_EQ(ChooseUnitType(s, model, row.Type), UnitChoice::Chosen);
            // A limit of 0 means the type has none. A type limited to 10, say, gets 10 men here
            // and 90 archers below, so the army reaches the hundred either way.
            const int men = row.Limit > 0 ? row.Limit : 100;
            for (int i = 0; i < men; ++i) RecruitUp(s, model);
            // Limited types make up the hundred with archers.
            (void)ChooseUnitType(s, model, UnitType::Archer);
            while (s.TempArmy.RecruitTotal < 100) RecruitUp(s, model);
            ASSERT_EQ(RaiseArmy(s, model, scenario, view), camp);
            DisbandArmyCamp(s, view, camp);
            EXPECT_EQ(s.ArmouryStock, before.ArmouryStock)
                << "type " << static_cast<int>(row.Type) << " camp " << int{camp};
            // Men of these two types go back to the armoury as ready men and not to the people.
            // With 100 of them, People ends at 900 of the 1000, while the archers who fill up the
            // army return in full.
            const bool fromArmoury = row.Type == UnitType::LongBow || row.Type == UnitType::Warlord;
            EXPECT_EQ(s.People, before.People - (fromArmoury ? men : 0))
                << "type " << static_cast<int>(row.Type);
            EXPECT_FALSE(Camp(s, camp).Exists.isTrue());
        }
    }
}

// The camp holds 986 + 3 + 1 + 10 = 1000 men, but 996 return to the people: the archers and the
// Enginer men. The long bowmen and the warlord come back as stock alone, while the Enginer men
// count in both places.
TEST_F(ArmyCampsTest, DisbandingReturnsPeopleAndReadyMenAndLeavesTheMap) {
    ArmyUnits units = Archers(986);
    units.LongBow = 3;
    units.Warlord = 1;
    units.Enginer = 10;
    PutCamp(state, 2, 20, units);
    state.GarrisonArmy = 1;
    state.ArmouryStock.WarlordStock = 254;
    // Shown first, so that the check at the end proves that disbanding hid the picture.
    view.SetObjectVisible(Map(MapControl::ArmyCampImg, 2), true);
    DisbandArmyCamp(state, view, 2);
    EXPECT_EQ(state.People, 996);
    EXPECT_EQ(state.IdlePeople, 996);
    EXPECT_EQ(state.ArmouryStock.LongBowStock, 3);
    EXPECT_EQ(state.ArmouryStock.WarlordStock, 255);
    EXPECT_EQ(state.ArmouryStock.EnginerStock, 10);
    EXPECT_EQ(state.ArmouryStock.BowStock, 986);
    EXPECT_EQ(state.GarrisonArmy, 1) << "another camp's garrison stays";
    EXPECT_EQ(state.ArmyMarker2, MapMarker::EmptyOf(2));
    EXPECT_EQ(state.ArmyWaypoint2, 0);
    EXPECT_FALSE(view.IsShown(Map(MapControl::ArmyCampImg, 2)));

    // A wide refund is clamped to the field: the Warlord stock holds 255 at most.
    ArmyUnits lords;
    lords.Warlord = 9;
    PutCamp(state, 1, 1, lords);
    DisbandArmyCamp(state, view, 1);
    EXPECT_EQ(state.ArmouryStock.WarlordStock, 255);
    EXPECT_EQ(state.GarrisonArmy, 0) << "the disbanded garrison is given up";
}

TEST_F(ArmyCampsTest, OverviewStoresTheSizeAndCountsTheEquipmentAsRecruitingGaveIt) {
    ArmyUnits units;
    units.SwordMan = 10;
    units.Cavalry = 20;
    units.Templar = 3;
    units.LongBow = 4;
    units.Warlord = 1;
    PutCamp(state, 1, 5, units);
    // A deliberately wrong size: the overview must replace it with the sum of the counts, 10 + 20
    // + 3 + 4 + 1 = 38.
    state.ArmySize1 = 7;
    state.Morale = 63.9F;
    const CampInfo info = ShowArmyCampInfo(state, 1);
    EXPECT_EQ(state.ArmySize1, 38);
    // The fraction is cut off, not rounded: 63.9 reads as 63.
    EXPECT_EQ(info.Morale, 63);
    // Swordsmen, cavalry and templars carry the weapons: 10 + 20 + 3 = 33. Plate is 10 swordsmen +
    // 3 templars = 13, and the 20 horses and 20 chain mails are the cavalry's. Long bowmen and the
    // warlord add to none of these figures.
    EXPECT_EQ(info.Weapons, 33);
    EXPECT_EQ(info.Shields, 10);
    EXPECT_EQ(info.ChainMail, 20);
    EXPECT_EQ(info.Plate, 13);
    EXPECT_EQ(info.Horses, 20);
}

// The arrays are indexed by camp number less one. After holds the expected size and also the
// expected archer count, as the camps are made of archers.
struct CombineRow {
    const char* name;
    std::array<uint8_t, 3> waypoints; // 0: no camp
    std::array<int16_t, 3> sizes;
    std::array<bool, 3> ticked;
    CombineOutcome outcome;
    std::array<int16_t, 3> after;
};

// The limit itself is allowed: 2500 + 1500 = 4000 combines, 2500 + 1501 = 4001 is refused and
// leaves the camps as they were. The lowest ticked camp receives the men, so in case 4 camp 2 ends
// with 600 + 700 = 1300 and camp 1 keeps its 500.
TEST_F(ArmyCampsTest, CombineCasesAndTheFourThousandLimit) {
    using enum CombineOutcome;
    for (const CombineRow& row : {
             CombineRow{"case 1", {7, 7, 7}, {1000, 1000, 1000}, {true, true, true}, Combined, {3000, 0, 0}},
             CombineRow{
                 "case 2", {7, 7, 9}, {2500, 1500, 300}, {true, true, false}, Combined, {4000, 0, 300}},
             CombineRow{"case 2 over the limit",
                        {7, 7, 0},
                        {2500, 1501, 0},
                        {true, true, false},
                        OverLimit,
                        {2500, 1501, 0}},
             CombineRow{"case 3", {7, 9, 7}, {500, 600, 700}, {true, false, true}, Combined, {1200, 600, 0}},
             CombineRow{"case 4", {7, 7, 7}, {500, 600, 700}, {false, true, true}, Combined, {500, 1300, 0}},
             CombineRow{"case 1 over the limit",
                        {7, 7, 7},
                        {2000, 1000, 1001},
                        {true, true, true},
                        OverLimit,
                        {2000, 1000, 1001}},
             CombineRow{"one ticked",
                        {7, 7, 7},
                        {500, 600, 700},
                        {false, true, false},
                        TooFewTicked,
                        {500, 600, 700}},
         }) {
        GameState s;
        for (uint8_t camp = 1; camp <= 3; ++camp) {
            Camp(s, camp).Marker = MapMarker::EmptyOf(camp);
            if (row.waypoints[camp - 1U] != 0)
                PutCamp(s, camp, row.waypoints[camp - 1U], Archers(row.sizes[camp - 1U]));
        }
        const CombineResult result = CombineArmyCamps(s, view, row.ticked);
        EXPECT_EQ(result.Outcome, row.outcome) << row.name;
        for (uint8_t camp = 1; camp <= 3; ++camp) {
            EXPECT_EQ(Camp(s, camp).Size, row.after[camp - 1U]) << row.name << " camp " << int{camp};
            EXPECT_EQ(Camp(s, camp).Units.Archer, row.after[camp - 1U]) << row.name << " camp " << int{camp};
        }
        if (row.outcome != Combined) continue;
        const uint8_t receiver = result.Receiver;
        // PutCamp gave the camp 2 moves, so 0 shows that combining uses them up.
        EXPECT_EQ(Camp(s, receiver).MovesLeft, 0) << row.name;
        EXPECT_EQ(Camp(s, receiver).Waypoint, 7) << row.name;
        // The receiver is the lowest ticked camp, so the dissolved ones lie above it. Camps
        // without a tick are skipped, as they stay on the map.
        for (uint8_t camp = receiver + 1; camp <= 3; ++camp) {
            if (!row.ticked[camp - 1U]) continue;
            EXPECT_FALSE(Camp(s, camp).Exists.isTrue()) << row.name;
            EXPECT_EQ(Camp(s, camp).Waypoint, 0) << row.name;
            EXPECT_EQ(Camp(s, camp).Marker, MapMarker::EmptyOf(camp)) << row.name;
        }
    }
}

// Both counts would be 200 + 200 = 400 and stop at 255. The two camps have 800 men together, well
// below the 4000 limit, so the clamp is what is tested.
TEST_F(ArmyCampsTest, CombiningClampsByteCountsAndHandsTheGarrisonOn) {
    ArmyUnits monks;
    monks.Monk = 200;
    monks.Warlord = 200;
    PutCamp(state, 1, 1, monks);
    PutCamp(state, 2, 1, monks);
    state.GarrisonArmy = 2;
    ASSERT_EQ(CombineArmyCamps(state, view, {true, true, false}).Outcome, CombineOutcome::Combined);
    EXPECT_EQ(state.ArmyUnits1.Monk, 255);
    EXPECT_EQ(state.ArmyUnits1.Warlord, 255);
    EXPECT_EQ(state.GarrisonArmy, 1) << "never a dissolved camp";
}

TEST_F(ArmyCampsTest, CombineListsTheCampsThatStandTogether) {
    PutCamp(state, 1, 4, Archers(100));
    PutCamp(state, 2, 5, Archers(100));
    PutCamp(state, 3, 4, Archers(100));
    EXPECT_EQ(CombineRows(state), (std::array<bool, 3>{true, false, true}));
    EXPECT_FALSE(CombineClosesAtOnce(state));
    // Camp 3 still exists on waypoint 4 and so stays listed, but with no size.
    state.ArmySize3 = 0;
    EXPECT_TRUE(CombineClosesAtOnce(state)) << "a listed camp reading \"0\" closes the dialog";
    EXPECT_TRUE(StandTogether(state, 1, 3));
    EXPECT_FALSE(StandTogether(state, 1, 2));
}

struct SplitRow {
    const char* name;
    int16_t size;
    int moved;
    bool made;
};

// Both sides of the boundary are tried: 199 men cannot give two hundreds whichever part is short,
// 200 can be split in one way, and moving 101 leaves 99. A refusal sets hint 19 and leaves the old
// camp's size alone.
TEST_F(ArmyCampsTest, SplitNeedsAHundredMenInEachPart) {
    for (const SplitRow& row :
         {SplitRow{"199: 99 stay", 199, 100, false}, SplitRow{"199: 99 go", 199, 99, false},
          SplitRow{"200: 100 and 100", 200, 100, true}, SplitRow{"200: 101 go", 200, 101, false}}) {
        GameState s;
        for (uint8_t camp = 1; camp <= 3; ++camp) Camp(s, camp).Marker = MapMarker::EmptyOf(camp);
        PutCamp(s, 1, 30, Archers(row.size));
        s.SelectedArmy = 1;
        s.SplitMode = 1;
        SplitModel model;
        OpenSplit(s, model);
        // Set directly in place of a choice in the dialog; SplitUp then moves one man of this type
        // per call.
        s.TempArmy.RecruitType = UnitType::Archer;
        for (int i = 0; i < row.moved; ++i) SplitUp(s, model);
        EXPECT_EQ(ConfirmSplit(s, model, view), row.made) << row.name;
        EXPECT_EQ(model.Hint, row.made ? 0 : 19) << row.name;
        EXPECT_EQ(s.ArmyExists2.isTrue(), row.made) << row.name;
        EXPECT_EQ(s.ArmySize1, row.made ? row.size - row.moved : row.size) << row.name;
    }
}

TEST_F(ArmyCampsTest, SplitMakesTheLowestFreeSlotOnTheOldPlaceWithEveryCount) {
    ArmyUnits units;
    units.TwoHand = 200;
    units.LongBow = 10;
    units.Warlord = 1;
    PutCamp(state, 2, 30, units);
    state.MovesLeft2 = 1;
    const ArmouryStock stock = state.ArmouryStock;
    state.SelectedArmy = 2;
    SplitModel model;
    OpenSplit(state, model);
    EXPECT_EQ(model.NewCamp, 1) << "below the camp being split";
    // Three calls for the one warlord: the two beyond the count move nobody, so the new total is
    // 100 + 10 + 1 = 111 and not 113. The old camp keeps 211 - 111 = 100, just enough.
    for (const auto& [type, men] : {std::pair{UnitType::TwoHand, 100}, std::pair{UnitType::LongBow, 10},
                                    std::pair{UnitType::Warlord, 3}}) {
        state.TempArmy.RecruitType = type;
        for (int i = 0; i < men; ++i) SplitUp(state, model);
    }
    // Down on a type of which nothing was moved changes nothing.
    state.TempArmy.RecruitType = UnitType::Monk;
    SplitDown(state, model);
    EXPECT_EQ(model.NewTotal, 111);
    ASSERT_TRUE(ConfirmSplit(state, model, view));
    EXPECT_EQ(state.ArmySize1, 111);
    EXPECT_EQ(state.ArmyUnits1.TwoHand, 100);
    EXPECT_EQ(state.ArmyUnits1.LongBow, 10);
    EXPECT_EQ(state.ArmyUnits1.Warlord, 1);
    EXPECT_EQ(state.ArmySize2, 100);
    EXPECT_EQ(state.ArmyUnits2.LongBow, 0);
    EXPECT_EQ(state.ArmyWaypoint1, 30);
    EXPECT_EQ(state.ArmyMarker1, state.ArmyMarker2);
    // The new camp has 2 moves, although the camp it came from has 1 left and keeps it.
    EXPECT_EQ(state.MovesLeft1, 2);
    EXPECT_EQ(state.MovesLeft2, 1);
    EXPECT_EQ(state.SplitMode, 0);
    EXPECT_EQ(state.ArmouryStock, stock);
    EXPECT_EQ(state.TempArmy.RecruitTotal, 0);
    const MapRect marker = view.ObjectRect(Map(MapControl::WalkTo, 30));
    const MapRect image = view.ObjectRect(Map(MapControl::ArmyCampImg, 1));
    EXPECT_TRUE(view.IsShown(Map(MapControl::ArmyCampImg, 1)));
    EXPECT_EQ(image.left, marker.left);
    EXPECT_EQ(image.top + image.height, marker.top + marker.height) << "bottom edges level";
}

TEST_F(ArmyCampsTest, SplitIsRefusedWithoutAFreeSlotAndNoChangesNothing) {
    PutCamp(state, 1, 30, Archers(400));
    PutCamp(state, 2, 31, Archers(400));
    PutCamp(state, 3, 32, Archers(400));
    EXPECT_FALSE(SplitSlotFree(state));
    state.SelectedArmy = 1;
    state.SplitMode = 1;
    SplitModel model;
    OpenSplit(state, model);
    state.TempArmy.RecruitType = UnitType::Archer;
    // 150 go and 250 stay, so both parts are large enough and the missing slot is the one reason
    // to refuse, with hint 28 instead of 19.
    for (int i = 0; i < 150; ++i) SplitUp(state, model);
    const GameState before = state;
    EXPECT_FALSE(ConfirmSplit(state, model, view));
    EXPECT_EQ(model.Hint, 28);
    EXPECT_EQ(state.ArmySize1, 400);
    EXPECT_EQ(state.ArmyUnits1.Archer, 400);
    // The moved men were counted in the temporary army and not yet taken from the camp, so
    // cancelling clears that army and the camp still has its 400. SplitMode ends at 2 here, but at
    // 0 after a confirmed split.
    CancelSplit(state, model);
    EXPECT_EQ(state.SplitMode, 2);
    EXPECT_EQ(state.ArmySize1, 400);
    EXPECT_EQ(state.TempArmy.RecruitTotal, 0);
    EXPECT_EQ(state.TempArmy.RecruitType, UnitType::None);
}

} // namespace
} // namespace thornmere
