// The realm update: its counters, monuments and leader, and the schedule of its periodic dialogs.
#include "turn/RealmUpdate.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using testing::RecordingTurnHost;

// The counter goes from 200 to 2, so advancing never produces turn 1 again. Seasons run from 1 to
// 4 and return to 1.
TEST(RealmUpdate, TurnCounterWrapsFrom200To2AndSeasonsCycle) {
    const std::vector<std::pair<uint8_t, uint8_t>> turns = {{1, 2}, {2, 3}, {199, 200}, {200, 2}};
    for (const auto& [before, after] : turns) {
        GameState state;
        state.TurnNumber = before;
        AdvanceCounters(state);
        EXPECT_EQ(state.TurnNumber, after) << "from " << int{before};
    }
    const std::vector<std::pair<uint8_t, uint8_t>> seasons = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    for (const auto& [before, after] : seasons) {
        GameState state;
        state.Season = before;
        AdvanceCounters(state);
        EXPECT_EQ(state.Season, after);
    }
}

// The tavern costs one gold for each soldier of both armies: 5000 - (1000 + 800) = 3200. Without
// soldiers it costs nothing.
TEST(RealmUpdate, TheTavernFeedsTheArmiesFromTheGold) {
    GameState state;
    state.MonumentOwner[8] = 1;
    state.Gold = 5000;
    state.ArmySize1 = 1000;
    state.ArmySize2 = 800;
    ApplyMonuments(state);
    EXPECT_EQ(state.Gold, 3200);
    EXPECT_EQ(state.Happiness, 2);
    EXPECT_FLOAT_EQ(state.Morale, 4.0F);

    GameState empty;
    empty.MonumentOwner[8] = 1;
    empty.Gold = 5000;
    ApplyMonuments(empty);
    EXPECT_EQ(empty.Gold, 5000);
}

TEST(RealmUpdate, EveryMonumentHeldAddsItsBonus) {
    GameState state;
    // Entry 8, the tavern, is left at 0 so that its own morale and happiness do not blur the sums
    // below.
    state.MonumentOwner = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1};
    ApplyMonuments(state);
    EXPECT_FLOAT_EQ(state.Morale, 4.0F); // ancient dolmen 3, dolmen 1
    EXPECT_EQ(state.Happiness, 3);       // chapel 1, great chapel 2
    EXPECT_EQ(state.Health, 3);          // obelisk
    EXPECT_EQ(state.Ore, 100);           // old battlefield
    EXPECT_EQ(state.Wood, 200);

    // Only owner value 1 counts as held by the player; 2 and 3 must bring nothing, so a test for a
    // nonzero owner would be wrong.
    GameState other; // held by rival lords
    other.MonumentOwner = {2, 3, 2, 3, 2, 3, 2, 3, 2, 3};
    ApplyMonuments(other);
    EXPECT_EQ(other.Happiness, 0);
    EXPECT_FLOAT_EQ(other.Morale, 0.0F);
}

// The first four values are set before the call and the rest are expected after it. Diplomacy
// starts at 50 in each row.
struct LeaderRow {
    int16_t Leadership, Nobility, Religion, Happiness;
    float Morale; // after, from 50
    int16_t HappinessAfter, LeadershipAfter, DiplomacyAfter;
};

class LeaderAttributes : public ::testing::TestWithParam<LeaderRow> {};

// Leadership, nobility and religion are judged in turn, and each changes happiness by a share of
// its current value: a gain of 5 percent or a loss of 10, with fractions dropped. In the first row
// happiness goes 100, 105, 110, 115. In the third, the leadership loss gives 90, then the two
// gains give 94 and 98. Changing the order would change these results.
TEST_P(LeaderAttributes, EachLineReadsTheValuesLeftByTheOneBefore) {
    const LeaderRow& row = GetParam();
    GameState state;
    state.Morale = 50.0F;
    state.Leadership = row.Leadership;
    state.Nobility = row.Nobility;
    state.Religion = row.Religion;
    state.Happiness = row.Happiness;
    state.Diplomacy = 50;
    ApplyLeaderAttributes(state);
    EXPECT_FLOAT_EQ(state.Morale, row.Morale);
    EXPECT_EQ(state.Happiness, row.HappinessAfter);
    EXPECT_EQ(state.Leadership, row.LeadershipAfter);
    EXPECT_EQ(state.Diplomacy, row.DiplomacyAfter);
}

// Morale moves by a share of the attribute itself: 2 percent up at or above the threshold, 20
// percent down below it. Leadership 20 thus gives 0.4, while 19 takes 3.8.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, LeaderAttributes,
    ::testing::Values(
        // Leadership 20 gains 0.4 morale; nobility 10 gains 0.2 and a point of leadership; religion 40 gains.
        LeaderRow{20, 10, 40, 100, 50.6F, 115, 22, 51},
        // 19, 9, 39: each loses; 100 happiness loses 10, then 9, then 8.
        LeaderRow{19, 9, 39, 100, 50.0F - 3.8F - 1.8F, 73, 19, 47},
        // Leadership 0 loses no morale but still happiness.
        LeaderRow{0, 10, 40, 100, 50.2F, 98, 2, 51},
        // A small happiness gains nothing (shift 25 = 0) and loses nothing (shift 50 = 0).
        LeaderRow{50, 50, 50, 5, 52.0F, 5, 52, 51},
        // Negative happiness is shifted toward zero: -15 loses shift(-150) = -1, so it rises to -14.
        LeaderRow{0, 10, 40, -15, 50.2F, -14, 2, 51}));

// A sum of 199 gives 49.75, which must stay at 49, because rounding to the nearest would reach the
// dialog's limit of 50 too early.
TEST(RealmUpdate, LeaderStatusCountsTheMeanRoundedTowardZero) {
    GameState state;
    state.Leadership = 50;
    state.Nobility = 50;
    state.Diplomacy = 50;
    state.Religion = 49; // sum 199
    EXPECT_EQ(LeaderStatus(state), 49);
    state.Religion = 50;
    EXPECT_EQ(LeaderStatus(state), 50);
}

// The bonus and the dialog follow different rules. Each call with a status of 50 or more grants
// the bonus, but the dialog appears only when the status has been below 50 since the last one.
TEST(RealmUpdate, TheLeaderDialogComesOncePerRiseTo50) {
    GameState state;
    RecordingTurnHost host(state);
    const auto setStatus = [&](int16_t value) {
        state.Leadership = state.Nobility = state.Diplomacy = state.Religion = value;
    };
    setStatus(50);
    ApplyLeaderStatus(state, host);
    EXPECT_EQ(state.People, 15);
    EXPECT_EQ(state.Happiness, 2);
    EXPECT_FLOAT_EQ(state.Morale, 1.0F);
    EXPECT_EQ(state.Nobility, 51);
    EXPECT_EQ(state.Diplomacy, 51);
    setStatus(60);
    ApplyLeaderStatus(state, host); // still high: no second dialog
    setStatus(49);
    ApplyLeaderStatus(state, host);
    // The total of 30 comes from the calls at 50 and 60, 15 people each. The call at 49 adds none
    // but makes the dialog available again for the next rise.
    EXPECT_EQ(state.People, 30) << "below 50 brings nothing";
    setStatus(50);
    ApplyLeaderStatus(state, host);
    EXPECT_EQ(host.Lines("event"),
              (std::vector<std::string>{"event 2 text 107 hide OkAniBtn", "event 2 text 107 hide OkAniBtn"}));
    EXPECT_EQ(host.EventCodes, (std::vector<uint8_t>{2, 2}));
}

// The dialogs one realm update shows on turn `turn`, read from the trace.
std::vector<std::string> DialogsOnTurn(uint8_t turn, uint8_t difficulty) {
    GameState state;
    state.Difficulty = difficulty;
    // The update advances the counter before the dialogs are chosen, so the state starts one turn
    // earlier. Turn 2 must start from 200, the value that wraps to it.
    state.TurnNumber = turn == 2 ? 200 : static_cast<uint8_t>(turn - 1);
    state.Season = 1;
    // Research and guard training stand still at 200. The other counters get the same value, so
    // that the trace shows only the dialogs due by the turn number.
    state.ResearchTurns = state.GuardTraining = state.AssassinState = 200;
    state.PlayerSiegeTurns1 = state.PlayerSiegeTurns2 = 200;
    state.Happiness = state.Health = 60;
    state.VillageState = state.WindmillState = {200, 200, 200};
    state.People = 1000;
    state.Religion = 100; // keeps happiness up; the status stays below 50
    RecordingTurnHost host(state);
    testing::FakeScoutMission scout;
    UpdateRealm(state, host, scout);
    EXPECT_EQ(state.TurnNumber, turn);
    std::vector<std::string> dialogs;
    for (const auto& line : host.Trace) {
        if (line.starts_with("church") || line.starts_with("tournament") || line.starts_with("event")) {
            // The text after the dialog's name is cut off so that the schedule can compare names
            // alone. Lines without " text" are kept whole, because the search then finds no end.
            dialogs.push_back(line.starts_with("church tax") ? "church tax"
                                                             : line.substr(0, line.find(" text")));
        }
    }
    return dialogs;
}

TEST(RealmUpdate, PeriodicDialogsFollowTheTurnCounterAtBothDifficulties) {
    struct Row {
        int Period;
        std::string Dialog;
        bool HarderOnly;
    };
    // The order of the rows matters, since dialogs due on the same turn are compared in sequence.
    // Period 40 stands before 20 because event 6 is shown before event 7.
    const std::vector<Row> schedule = {
        {6, "church tax", false}, {8, "church stake", false}, {11, "tournament offer", false},
        {16, "event 1", false},   {24, "event 4", false},     {19, "event 5", false},
        {40, "event 6", false},   {20, "event 7", false},     {13, "event 8", false},
        {35, "event 20", true},   {47, "event 21", true}};
    for (const uint8_t difficulty : {1, 2}) {
        // Turns 2 to 200 are all the values the counter can take after an advance, so the whole
        // cycle is covered.
        for (int turn = 2; turn <= 200; ++turn) {
            std::vector<std::string> expected;
            for (const Row& row : schedule) {
                if (turn % row.Period == 0 && (!row.HarderOnly || difficulty == 2))
                    expected.push_back(row.Dialog);
            }
            EXPECT_EQ(DialogsOnTurn(static_cast<uint8_t>(turn), difficulty), expected)
                << "turn " << turn << " difficulty " << int{difficulty};
        }
    }
}

// These lists are written out by hand and do not rely on the table above. Turn 140 is a multiple
// of 20 and 35, so event 20 joins event 7 only at the higher difficulty. Turn 94 is twice 47 and
// shows that difficulty 3 gets the extra events too.
TEST(RealmUpdate, PeriodicDialogsOnTheTurnsTheRulesName) {
    using Dialogs = std::vector<std::string>;
    EXPECT_EQ(DialogsOnTurn(24, 1), (Dialogs{"church tax", "church stake", "event 4"}));
    EXPECT_EQ(DialogsOnTurn(80, 1), (Dialogs{"church stake", "event 1", "event 6", "event 7"}));
    EXPECT_EQ(DialogsOnTurn(120, 2),
              (Dialogs{"church tax", "church stake", "event 4", "event 6", "event 7"}));
    EXPECT_EQ(DialogsOnTurn(140, 1), (Dialogs{"event 7"}));
    EXPECT_EQ(DialogsOnTurn(140, 2), (Dialogs{"event 7", "event 20"}));
    EXPECT_EQ(DialogsOnTurn(200, 2), (Dialogs{"church stake", "event 6", "event 7"}));
    EXPECT_EQ(DialogsOnTurn(2, 2), (Dialogs{}));
    EXPECT_EQ(DialogsOnTurn(94, 3), (Dialogs{"event 21"}));
}

} // namespace
} // namespace thornmere
