// The diplomacy rules: the tabs by stage, what county and rival rows show, the confirm's prices and refusals,
// the gift's event and the war declaration.
#include "realm/Diplomacy.h"

#include "core/GameState.h"
#include "stages/StageDiplomacy.h"
#include "stages/StageRegistry.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

// An empty text, used in the row tables below where a status label is expected to carry nothing.
// The checks compare by value, so a view that leaves stale text in a label fails against it.
constexpr TableText kNone{};

TEST(Diplomacy, EachStageOffersItsTabsAndRivalList) {
    struct Row {
        uint8_t stage;
        bool rivals, counties;
        int16_t list;
    };
    // Stage numbers 0 and 19 lie outside 1 to 18 and still expect a plain answer, no tabs and list
    // 0, so the lookup has to cope with them. Stages 17 and 18 offer the rivals tab with list 0,
    // which means a list of 0 does not imply that the tab is off.
    const Row rows[] = {
        {1, false, false, 0}, {2, false, false, 0}, {3, false, false, 0}, {4, true, false, 2},
        {5, false, true, 0},  {6, true, true, 3},   {7, true, true, 3},   {8, false, true, 0},
        {9, true, true, 4},   {10, false, true, 0}, {11, true, true, 5},  {12, false, true, 0},
        {13, true, true, 6},  {14, false, true, 0}, {15, false, true, 0}, {16, false, true, 0},
        {17, true, true, 0},  {18, true, true, 0},  {0, false, false, 0}, {19, false, false, 0}};
    for (const Row& row : rows) {
        const DiploTabs tabs = StageDiplomacyOf(row.stage).Tabs;
        // The cast makes a failure print the stage as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(tabs.Rivals, row.rivals) << int(row.stage);
        EXPECT_EQ(tabs.Counties, row.counties) << int(row.stage);
        EXPECT_EQ(tabs.RivalList, row.list) << int(row.stage);
    }
}

// Only stage 4 keeps its rival lords open to talks.
TEST(Diplomacy, OnlyStage4KeepsItsRivalsOpen) {
    for (int stage = 1; stage <= 18; ++stage) {
        const auto number = static_cast<uint8_t>(stage);
        EXPECT_EQ(StageDiplomacyOf(number).RivalsAlwaysOpen, stage == 4) << stage;
    }
}

TEST(Diplomacy, TheConfirmKnowsTheActionByThePriceShown) {
    // A round trip for the three actions that a price can identify: the price ActionLook gives
    // must lead ActionByPrice back to the same action. This holds only while the three prices
    // differ from one another, so changing one to match another breaks the confirm.
    for (const DiploAction action : {DiploAction::Ambassador, DiploAction::Envoy, DiploAction::Spy}) {
        const DiploActionLook look = ActionLook(action);
        EXPECT_EQ(look.GiftChosen, 0);
        EXPECT_EQ(ActionByPrice(look.Price, false), action);
    }
    EXPECT_EQ(ActionLook(DiploAction::Gift).GiftChosen, 1);
    EXPECT_EQ(ActionByPrice(4700, false), DiploAction::None); // the gift's price alone is no action
    // The flag outranks the price: 3300 is what an ambassador costs, yet with the flag set the
    // answer is Gift.
    EXPECT_EQ(ActionByPrice(3300, true), DiploAction::Gift);
    EXPECT_EQ(ActionLook(DiploAction::Spy).Picture, "diplo3res");
    EXPECT_EQ(ActionLook(DiploAction::Gift).Name, (TableText{3, 21}));
}

TEST(Diplomacy, CountyRowsShowTheRelationAndTheTradeButtonFromDiplomacyEighty) {
    struct Row {
        int row;
        uint8_t relation;
        int16_t diplomacy;
        bool ambassador, envoy;
        TableText status1, status2, description;
        int bar;
        Shown trade;
    };
    // The bar widths fit a base set by the relation plus 30 once diplomacy reaches 80. The base is
    // 30 at relation 0, 60 from 1 to 99 and 120 from 100 on, so relation 99 with diplomacy 85
    // gives 60 + 30 = 90. The heading has no bar at all. Below 80 the trade button expects Keep,
    // not Hide, which is reserved here for the heading.
    const Row rows[] = {
        {0, 0, 90, true, true, {4, 128}, kNone, {2, 55}, 0, Shown::Hide}, // the heading: never trade
        {1, 0, 79, true, true, {4, 124}, kNone, {2, 66}, 30, Shown::Keep},
        {1, 0, 80, true, true, {4, 124}, kNone, {2, 66}, 60, Shown::Show}, // 80 passes, also at relation 0
        {5, 1, 10, false, true, {4, 125}, {4, 119}, {2, 62}, 60, Shown::Keep},
        {9, 99, 85, false, true, {4, 125}, {4, 119}, {2, 56}, 90, Shown::Show},
        {10, 100, 0, false, false, {4, 126}, {4, 120}, {2, 57}, 120, Shown::Keep},
        {6, 255, 100, false, false, {4, 126}, {4, 120}, {2, 60}, 150, Shown::Show},
    };
    for (const Row& row : rows) {
        GameState state;
        state.Diplomacy = row.diplomacy;
        // County rows count from 1 and the relations from 0. The heading, row 0, has no county,
        // and without this test its index would wrap round to a huge size_t.
        if (row.row >= 1) state.CountyRelation[static_cast<size_t>(row.row - 1)] = row.relation;
        const DiploRowView view = CountyRowView(state, row.row);
        EXPECT_EQ(view.AmbasadorBtn, row.ambassador) << row.row;
        EXPECT_EQ(view.EnvoyBtn, row.envoy) << row.row;
        // The gift button is expected on every row, even the heading and a county without an
        // ambassador. Turning such a gift down is left to ConfirmCountyAction.
        EXPECT_TRUE(view.GiftBtn) << row.row;
        EXPECT_EQ(view.Status1, row.status1) << row.row;
        EXPECT_EQ(view.Status2, row.status2) << row.row;
        EXPECT_EQ(view.Description, row.description) << row.row;
        EXPECT_EQ(view.BarWidth, row.bar) << row.row;
        EXPECT_EQ(view.TradeBtn, row.trade) << row.row;
    }
    EXPECT_TRUE(CountyRowView(GameState{}, 11).ButtonsOnly);
}

TEST(Diplomacy, CountyConfirmsPayAndRefuseByRelationAndGold) {
    struct Row {
        const char* what;
        DiploAction action;
        int row;
        uint8_t relation;
        int32_t gold;
        // An empty outcome covers both a paid success and a request that is silently ignored. The
        // relation, gold and diplomacy columns tell the two apart.
        DiploOutcome outcome;
        uint8_t relationAfter;
        int32_t goldAfter;
        int16_t diplomacyAfter; // from 50
    };
    // The rows pin the order of the checks as well as the prices. A gift on the heading with 4699
    // gold gets the shortage hint, so the price is tested before the row; with 9000 the same gift
    // does nothing and costs nothing. An envoy lifts relation 3 straight to 100 and adds 2 to
    // diplomacy. A gift adds 1 to each, but at 255 the relation stays put instead of wrapping to
    // 0, while the 4700 is still paid: 5000 - 4700 = 300.
    const Row rows[] = {
        {"ambassador, exact price", DiploAction::Ambassador, 3, 0, 3300, {}, 1, 0, 51},
        {"ambassador, one short", DiploAction::Ambassador, 3, 0, 3299, {kShortageHint}, 0, 3299, 50},
        {"ambassador already there", DiploAction::Ambassador, 3, 1, 9000, {}, 1, 9000, 50},
        {"ambassador on the heading", DiploAction::Ambassador, 0, 0, 9000, {}, 0, 9000, 50},
        {"gift without ambassador", DiploAction::Gift, 2, 0, 9000, {kRefusalHint}, 0, 9000, 50},
        {"gift short, on the heading", DiploAction::Gift, 0, 0, 4699, {kShortageHint}, 0, 4699, 50},
        {"gift on the heading", DiploAction::Gift, 0, 0, 9000, {}, 0, 9000, 50},
        {"gift", DiploAction::Gift, 2, 1, 4700, {{}, true}, 2, 0, 51},
        {"gift to an envoy's county", DiploAction::Gift, 2, 100, 5000, {{}, true}, 101, 300, 51},
        {"gift at the byte's end", DiploAction::Gift, 2, 255, 5000, {{}, true}, 255, 300, 51},
        {"envoy at 2", DiploAction::Envoy, 7, 2, 9000, {kRefusalHint}, 2, 9000, 50},
        {"envoy at 3", DiploAction::Envoy, 7, 3, 5000, {}, 100, 0, 52},
        {"envoy short", DiploAction::Envoy, 7, 3, 4999, {kShortageHint}, 3, 4999, 50},
        {"envoy on the heading", DiploAction::Envoy, 0, 0, 9000, {}, 0, 9000, 50},
        {"a spy is no county action", DiploAction::Spy, 7, 1, 9000, {}, 1, 9000, 50},
    };
    for (const Row& row : rows) {
        GameState state;
        state.Gold = row.gold;
        state.Diplomacy = 50;
        // For the heading the first county is watched instead, so an action on row 0 that spilled
        // over into county 0 would show up as a changed relation.
        const size_t county = row.row >= 1 ? static_cast<size_t>(row.row - 1) : 0;
        if (row.row >= 1) state.CountyRelation[county] = row.relation;
        EXPECT_EQ(ConfirmCountyAction(state, row.action, row.row), row.outcome) << row.what;
        EXPECT_EQ(state.CountyRelation[county], row.relationAfter) << row.what;
        EXPECT_EQ(state.Gold, row.goldAfter) << row.what;
        EXPECT_EQ(state.Diplomacy, row.diplomacyAfter) << row.what;
    }
}

// One county is taken through the whole ladder on a single state, so the order of the calls
// matters. The ambassador sets the relation to 1, where an envoy is still refused; two gifts raise
// it to 2 and 3, and at 3 the envoy is accepted and sets 100.
TEST(Diplomacy, AnEnvoyNeedsAnAmbassadorAndTwoGiftsAndDiplomacyMayPassHundredForTheTurn) {
    GameState state;
    state.Gold = 100000;
    state.Diplomacy = 94;
    EXPECT_EQ(ConfirmCountyAction(state, DiploAction::Ambassador, 4), DiploOutcome{});
    EXPECT_EQ(ConfirmCountyAction(state, DiploAction::Envoy, 4), DiploOutcome{kRefusalHint});
    EXPECT_TRUE(ConfirmCountyAction(state, DiploAction::Gift, 4).GiftEvent);
    EXPECT_TRUE(ConfirmCountyAction(state, DiploAction::Gift, 4).GiftEvent);
    EXPECT_EQ(ConfirmCountyAction(state, DiploAction::Envoy, 4), DiploOutcome{});
    EXPECT_EQ(state.CountyRelation[3], 100);
    EXPECT_EQ(state.Diplomacy, 94 + 1 + 1 + 1 + 2); // unbounded until the end of turn clamps it
    // Only one envoy price is subtracted, which shows that the refused attempt took no gold. The
    // sum leaves 82300.
    EXPECT_EQ(state.Gold, 100000 - 3300 - 2 * 4700 - 5000);
}

TEST(Diplomacy, RivalRowsShowRelationLifeAndStageFoursOwnRule) {
    struct Row {
        uint8_t stage;
        int row;
        uint8_t relation;
        bool alive;
        bool ambassador, spy, war, status1Shown;
        TableText status1, status2;
    };
    // At stage 13 a living rival can be offered an ambassador at relation 0, a spy below 100 and
    // war at any of the tested relations; a dead one loses all three buttons and its second
    // status. At stage 4 the buttons and the second status follow the relation alone, war is off,
    // and the first status is still filled in although it is not to be shown.
    const Row rows[] = {
        {13, 0, 0, true, true, true, true, true, {4, 127}, kNone},
        {13, 0, 1, true, false, true, true, true, {4, 127}, {4, 119}},
        {13, 1, 100, true, false, false, true, true, {4, 127}, {4, 121}},
        {13, 2, 0, true, true, true, true, true, {4, 127}, kNone}, // later rows name rival lord 2
        {13, 0, 1, false, false, false, false, true, {4, 129}, kNone},
        {4, 0, 0, false, true, true, false, false, {4, 129}, kNone}, // stage 4: open even to a dead rival
        {4, 1, 1, true, false, true, false, false, {4, 127}, {4, 119}},
        {4, 1, 100, false, false, false, false, false, {4, 129}, {4, 121}},
    };
    for (const Row& row : rows) {
        GameState state;
        state.StageNumber = row.stage;
        // The row is turned into a rival index first, so the relation and life set below belong to
        // the rival the view will read. Rows 1 and 2 both lead to the second rival.
        const uint8_t rival = SelectedRivalOf(row.row);
        (rival == 0 ? state.Rival1Relation : state.Rival2Relation) = row.relation;
        (rival == 0 ? state.Rival1.RivalAlive : state.Rival2.RivalAlive) = Bool16::From(row.alive);
        const DiploRowView view = RivalRowView(state, row.row, StageDiplomacyOf(row.stage));
        const std::string at = std::to_string(row.stage) + "/" + std::to_string(row.row);
        EXPECT_EQ(view.AmbasadorBtn, row.ambassador) << at;
        EXPECT_EQ(view.SpieBtn, row.spy) << at;
        EXPECT_EQ(view.WarBtn, row.war) << at;
        EXPECT_FALSE(view.EnvoyBtn || view.GiftBtn) << at;
        EXPECT_EQ(view.StatusLbl1Shown, row.status1Shown) << at;
        EXPECT_EQ(view.Status1, row.status1) << at;
        EXPECT_EQ(view.Status2, row.status2) << at;
        EXPECT_EQ(view.TradeBtn, Shown::Keep) << at;
    }
}

TEST(Diplomacy, RivalConfirmsMoveTheRelationFromNoneToAmbassadorToSpy) {
    struct Row {
        const char* what;
        DiploAction action;
        uint8_t relation;
        int32_t gold;
        DiploOutcome outcome;
        uint8_t relationAfter;
        int32_t goldAfter;
        int16_t diplomacyAfter;
    };
    // Repeating an action is treated differently by kind: a second ambassador is ignored without a
    // hint, while a second spy gets the refusal hint. A spy moves the relation from 1 to 100 and,
    // unlike an ambassador, leaves diplomacy at 50.
    const Row rows[] = {
        {"spy at 0", DiploAction::Spy, 0, 9000, {kRefusalHint}, 0, 9000, 50},
        {"spy at 1, exact price", DiploAction::Spy, 1, 3450, {}, 100, 0, 50},
        {"spy short", DiploAction::Spy, 1, 3449, {kShortageHint}, 1, 3449, 50},
        {"spy again", DiploAction::Spy, 100, 9000, {kRefusalHint}, 100, 9000, 50},
        {"ambassador", DiploAction::Ambassador, 0, 3300, {}, 1, 0, 51},
        {"ambassador again", DiploAction::Ambassador, 1, 9000, {}, 1, 9000, 50},
        {"ambassador short", DiploAction::Ambassador, 0, 3299, {kShortageHint}, 0, 3299, 50},
        {"an envoy is no rival action", DiploAction::Envoy, 1, 9000, {}, 1, 9000, 50},
    };
    // The whole table runs for both rivals, since each has its own relation field and the prices
    // and rules must not depend on which one is chosen.
    for (const uint8_t rival : {0, 1}) {
        for (const Row& row : rows) {
            GameState state;
            state.Gold = row.gold;
            state.Diplomacy = 50;
            // A reference, so the check after the call reads what ConfirmRivalAction wrote into
            // the state.
            uint8_t& relation = rival == 0 ? state.Rival1Relation : state.Rival2Relation;
            const uint8_t other = rival == 0 ? state.Rival2Relation : state.Rival1Relation;
            relation = row.relation;
            EXPECT_EQ(ConfirmRivalAction(state, row.action, rival), row.outcome) << row.what;
            EXPECT_EQ(relation, row.relationAfter) << row.what;
            EXPECT_EQ(other, 0) << row.what;
            EXPECT_EQ(state.Gold, row.goldAfter) << row.what;
            EXPECT_EQ(state.Diplomacy, row.diplomacyAfter) << row.what;
        }
    }
}

TEST(Diplomacy, OnlyOneWarRunsAtATimeAndADeclarationCostsNothing) {
    struct Row {
        int row;
        uint8_t countdown1, countdown2;
        WarDeclaration declared;
        uint8_t after1, after2;
    };
    // A declaration starts the chosen rival's countdown at 1 and returns event code 9 or 10. Any
    // countdown other than 0, on either rival, blocks it with the hint and code 0, and both
    // countdowns stay as they were. Row 2 is ignored here, although SelectedRivalOf takes the same
    // row for the second rival.
    const Row rows[] = {
        {0, 0, 0, {{}, 9}, 1, 0},
        {1, 0, 0, {{}, 10}, 0, 1},
        {0, 0, 5, {kWarRunningHint, 0}, 0, 5},     // a war on the other rival still runs
        {1, 200, 0, {kWarRunningHint, 0}, 200, 0}, // an attack under way
        {2, 0, 0, {{}, 0}, 0, 0},                  // a row naming no rival declares nothing
    };
    for (const Row& row : rows) {
        GameState state;
        state.Gold = 1000;
        state.Diplomacy = 40;
        state.Rival1WarCountdown = row.countdown1;
        state.Rival2WarCountdown = row.countdown2;
        const WarDeclaration declared = DeclareWar(state, row.row);
        EXPECT_EQ(declared.Hint, row.declared.Hint) << row.row;
        EXPECT_EQ(declared.EventCode, row.declared.EventCode) << row.row;
        EXPECT_EQ(state.Rival1WarCountdown, row.after1) << row.row;
        EXPECT_EQ(state.Rival2WarCountdown, row.after2) << row.row;
        EXPECT_EQ(state.Gold, 1000);
        EXPECT_EQ(state.Diplomacy, 40);
        // Both bytes are promoted to int before they are added, so the sum cannot wrap and is 0
        // only when both relations are.
        EXPECT_EQ(state.Rival1Relation + state.Rival2Relation, 0);
    }
}

} // namespace
} // namespace thornmere
