// Rations, the fixed health turns, the health bands and the plague.
#include "turn/FoodAndHealth.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using testing::RecordingTurnHost;

// Starts happiness and health at 50, with room to move both ways, and leaves both rations off
// until a test turns them on.
GameState FedRealm() {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 2);
    state.Season = 3; // no harvest
    state.VillageState[0] = state.WindmillState[0] = 200;
    state.People = 1200;
    state.Crops = 5000;
    state.Cattle = 500;
    state.Happiness = 50;
    state.Health = 50;
    return state;
}

TEST(Rations, PeopleEatAndGainOrGoWithoutAndLose) {
    struct Row {
        bool Meat, Crops;
        int32_t CattleAfter, CropsAfter;
        int Change;
    };
    // The 1200 people eat 100 cattle and 300 crops when both rations are on. The changes add up
    // from two parts: meat gives 5 or costs 9, crops give 3 or cost 6. Meat without crops is
    // therefore 5 - 6 = -1, and neither is -9 - 6 = -15.
    for (const Row& row : {Row{true, true, 400, 4700, 8}, Row{true, false, 400, 5000, -1},
                           Row{false, true, 500, 4700, -6}, Row{false, false, 500, 5000, -15}}) {
        GameState state = FedRealm();
        state.MeatRations = Bool16::From(row.Meat);
        state.CropRations = Bool16::From(row.Crops);
        RecordingTurnHost host(state);
        ProduceAndEatFood(state, host);
        EXPECT_EQ(state.Cattle, row.CattleAfter);
        EXPECT_EQ(state.Crops, row.CropsAfter);
        EXPECT_EQ(state.Happiness, 50 + row.Change);
        EXPECT_EQ(state.Health, 50 + row.Change);
    }
}

// With an empty stock the ration is switched off before it is judged, so the people count as
// unfed: 50 - 9 - 6 = 35. The stocks stay at 0 and do not go negative.
TEST(Rations, AFoodThatRanOutStopsItsRationFirst) {
    GameState state = FedRealm();
    state.Cattle = 0;
    state.Crops = 0;
    state.MeatRations = state.CropRations = Bool16::True();
    RecordingTurnHost host(state);
    ProduceAndEatFood(state, host);
    EXPECT_FALSE(state.MeatRations.isSet());
    EXPECT_FALSE(state.CropRations.isSet());
    EXPECT_EQ(state.Cattle, 0);
    EXPECT_EQ(state.Crops, 0);
    EXPECT_EQ(state.Happiness, 35);
}

// With 1200 people eating 100 cattle, 11 come to less than one cow, which rounds down to none. The
// meat ration still counts as given and adds 5, while the missing crops cost 6.
TEST(Rations, ElevenPeopleEatNoWholeCow) {
    GameState state = FedRealm();
    state.People = 11;
    state.MeatRations = Bool16::True();
    RecordingTurnHost host(state);
    ProduceAndEatFood(state, host);
    EXPECT_EQ(state.Cattle, 500);
    EXPECT_EQ(state.Health, 50 + 5 - 6);
}

struct HealthRow {
    int16_t Health;
    int32_t PeopleAfter;    // from 1000
    int16_t HappinessAfter; // from 50
    // Expects both the PlagueShown flag and exactly one plague message.
    bool Plague;
    // Only health above 50 takes the skulls away; the middle bands leave them alone.
    bool SkullsRemoved;
};

class HealthBands : public ::testing::TestWithParam<HealthRow> {};

// Above 50 the people grow by 5 percent, from 31 to 50 they lose 10 percent, and from 21 to 30
// nothing happens. At 20 or less the plague takes a quarter. At 10 or less a second loss works on
// what the first one left: 1000 becomes 750, then 488, and happiness drops by 12.
TEST_P(HealthBands, WorkOnThePeopleInTwoTests) {
    const HealthRow& row = GetParam();
    GameState state;
    // Turn 3 leaves Health as the row gives it; a fixed turn such as 90 would replace it before
    // the bands act.
    state.TurnNumber = 3;
    state.Health = row.Health;
    state.People = 1000;
    state.Happiness = 50;
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    ApplyHealth(state, host);
    EXPECT_EQ(state.People, row.PeopleAfter);
    EXPECT_EQ(state.Happiness, row.HappinessAfter);
    EXPECT_EQ(state.PlagueShown.isSet(), row.Plague);
    EXPECT_EQ(host.Lines("log 1 98").size(), row.Plague ? 1U : 0U);
    EXPECT_EQ(host.Lines("skulls removed").size(), row.SkullsRemoved ? 1U : 0U);
}

// The rows stand on both sides of each limit: 51 and 50, 31 and 30, 21 and 20, 11 and 10, with 0
// as the lowest value.
INSTANTIATE_TEST_SUITE_P(
    Bands, HealthBands,
    ::testing::Values(HealthRow{51, 1050, 55, false, true}, HealthRow{50, 900, 45, false, false},
                      HealthRow{31, 900, 45, false, false}, HealthRow{30, 1000, 50, false, false},
                      HealthRow{21, 1000, 50, false, false}, HealthRow{20, 750, 50, true, false},
                      HealthRow{11, 750, 50, true, false}, HealthRow{10, 488, 38, true, false},
                      HealthRow{0, 488, 38, true, false}));

TEST(Plague, MarksTheVisibleVillagesOnceAndAsksForTheDeathClip) {
    GameState state;
    state.TurnNumber = 3;
    state.Health = 15;
    state.People = 1000;
    RecordingTurnHost host(state);
    host.RecordSounds = false;
    host.HiddenImages = {Map(MapControl::VillageImg, 3)};
    ApplyHealth(state, host);
    EXPECT_EQ(host.Trace, (std::vector<std::string>{"skull 1", "skull 2", "log 1 98"}));
    // The third entry of PendingMovie carries the request for the death clip.
    EXPECT_EQ(state.PendingMovie[2], 1);

    // A further plague turn posts again but adds no skulls and no clip.
    state.PendingMovie[2] = 0;
    // PlagueShown is still set from the first call, and that is what holds back the skulls and the
    // clip.
    state.Health = 15;
    host.Trace.clear();
    ApplyHealth(state, host);
    EXPECT_EQ(host.Trace, (std::vector<std::string>{"log 1 98"}));
    EXPECT_EQ(state.PendingMovie[2], 0);

    // Good health takes the marks away; the next plague marks again.
    state.Health = 60;
    ApplyHealth(state, host);
    EXPECT_FALSE(state.PlagueShown.isSet());
    state.Health = 5;
    host.Trace.clear();
    // Only village 1 is visible now, so the new plague marks one village. The trace was cleared
    // after the recovery, so the removal of the skulls is not in it.
    host.HiddenImages = {Map(MapControl::VillageImg, 2), Map(MapControl::VillageImg, 3)};
    ApplyHealth(state, host);
    EXPECT_EQ(host.Trace, (std::vector<std::string>{"skull 1", "log 1 98"}));
}

// Turns 45 and 90 set health to 25 whatever it was, and turns 58 and 174 add 55. Turn 44 is the
// control: 26 lies in the band that changes nothing.
TEST(Health, TheFixedTurns) {
    struct Row {
        uint8_t Turn;
        int16_t Before, After;
    };
    // Turn 90 sets 25, which the bands leave alone; 174 adds 55 (then the band above 50 acts).
    for (const Row& row :
         {Row{90, 80, 25}, Row{174, 10, 65}, Row{58, 0, 55}, Row{45, 90, 25}, Row{44, 26, 26}}) {
        GameState state;
        state.TurnNumber = row.Turn;
        state.Health = row.Before;
        state.People = 1000;
        RecordingTurnHost host(state);
        ApplyHealth(state, host);
        EXPECT_EQ(state.Health, row.After) << "turn " << int{row.Turn};
    }
    // Shows that the fixed turn comes before the bands: if they still saw 80, the 1000 people
    // would grow to 1050.
    GameState state;
    state.TurnNumber = 90;
    state.Health = 80;
    state.People = 1000;
    RecordingTurnHost host(state);
    ApplyHealth(state, host);
    EXPECT_EQ(state.People, 1000);
}

} // namespace
} // namespace thornmere
