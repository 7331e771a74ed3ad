// The end of turn's own steps: army moves, income, tax discontent, population, idle people, ambience, clips.
#include "turn/EndTurnModule.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"
#include "turn/MidGameState.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using testing::RecordingTurnHost;

struct MoraleRow {
    float Morale;
    uint8_t Moves;
};

class MovesFromMorale : public ::testing::TestWithParam<MoraleRow> {};

TEST_P(MovesFromMorale, EveryExistingCampGetsTheMovesOfTheMorale) {
    GameState state;
    state.Morale = GetParam().Morale;
    state.ArmyExists1 = Bool16::True();
    state.ArmyExists3 = Bool16::True();
    // Set by hand so that a write to the absent second camp would show up as a change from 0.
    state.MovesLeft2 = 0;
    RecordingTurnHost host(state);
    GiveArmyMoves(state, host);
    EXPECT_EQ(state.MovesLeft1, GetParam().Moves);
    EXPECT_EQ(state.MovesLeft2, 0) << "a camp that does not exist keeps its moves";
    EXPECT_EQ(state.MovesLeft3, GetParam().Moves);
    EXPECT_EQ(host.Trace, (std::vector<std::string>{"picture Camp1StatusImg CampStatusRes1",
                                                    "picture Camp3StatusImg CampStatusRes1"}));
}

// Morale is compared without rounding: 74.99 still gives two moves, and 75.0 is the lowest row
// with three. Below 50 a camp keeps one move, even at -100.
INSTANTIATE_TEST_SUITE_P(Bands, MovesFromMorale,
                         ::testing::Values(MoraleRow{-100.0F, 1}, MoraleRow{49.9F, 1}, MoraleRow{50.0F, 2},
                                           MoraleRow{74.99F, 2}, MoraleRow{75.0F, 3}, MoraleRow{100.0F, 3}));

// GoldGained is added to a starting 1000, so 0 means that tax, guild gold and rent are withheld
// together.
struct GoldRow {
    int32_t Crops;
    int32_t Cattle;
    int32_t GoldGained;
};

class GoldIncome : public ::testing::TestWithParam<GoldRow> {};

TEST_P(GoldIncome, OnlyAFedRealmPaysTaxGuildGoldAndRent) {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 1);
    state.Crops = GetParam().Crops;
    state.Cattle = GetParam().Cattle;
    state.People = 1001;
    state.TaxRate = 30; // 1001 x 30 / 200 = 150.15
    // The entries are gold, wood, stone and ore in that order. The first reaches the state through
    // CollectGold, the other three through CollectGoods.
    state.GuildIncome = {120, 101, 102, 103};
    state.HiredPlots = 2;
    state.WoodSlotsUsed = 2;
    state.StoneSlotsUsed = 1;
    state.OreSlotsUsed = 5;
    state.Gold = 1000;
    CollectGold(state);
    CollectGoods(state);
    EXPECT_EQ(state.Gold, 1000 + GetParam().GoldGained);
    // Goods do not depend on food, so these sums hold for the starving rows too: wood is 101 + 510
    // = 611, stone 302 and ore 103 + 1550 = 1653.
    EXPECT_EQ(state.Wood, 101 + 2 * 255);
    EXPECT_EQ(state.Stone, 102 + 200);
    EXPECT_EQ(state.Ore, 103 + 5 * 310);
}

// Both stores must be above zero: one unit of each is enough, while 500 cattle do not make up for
// missing crops. The full gain is 330: 150 of tax with the fraction dropped, 120 of guild gold and
// 30 of rent for each of the two plots.
INSTANTIATE_TEST_SUITE_P(Food, GoldIncome,
                         ::testing::Values(GoldRow{1, 1, 150 + 120 + 60}, GoldRow{0, 500, 0},
                                           GoldRow{500, 0, 0}, GoldRow{-5, 500, 0}));

TEST(DriverSteps, TaxDiscontentIsAQuarterOfTheRate) {
    // A quarter of 10 is 2.5 and costs 2, a quarter of 50 is 12.5 and costs 12. Happiness is not
    // held at zero: at rate 100 it goes from 10 to -15.
    for (const auto& [rate, loss] :
         std::vector<std::pair<uint8_t, int>>{{0, 0}, {10, 2}, {50, 12}, {100, 25}}) {
        GameState state;
        state.TaxRate = rate;
        state.Happiness = 10;
        ApplyTaxDiscontent(state);
        EXPECT_EQ(state.Happiness, 10 - loss) << "rate " << int{rate};
    }
}

// The arguments expected for the three draws, as span and base. Sign3 tells whether the third draw
// adds people or takes them away.
struct PopulationRow {
    int32_t People;
    int16_t Happiness;
    double Span1, Base1, Span2, Base2; // the growth, then the loss
    double Span3, Base3;
    int Sign3;
};

class Population : public ::testing::TestWithParam<PopulationRow> {};

TEST_P(Population, ThreeDrawsAfterOneReseedInTheirOrder) {
    const PopulationRow& row = GetParam();
    GameState state;
    // The replay below can match only if both Randomize calls arrive at the same seed, which this
    // preparation has to ensure.
    testing::MakeRepeatable(state, 777);
    state.People = row.People;
    state.Happiness = row.Happiness;

    // A copy of the generator runs the expected sequence first. It must be taken before
    // ChangePopulation, which moves state.Random on. The draws must also keep their order, since
    // each one uses the next number of the sequence.
    VbRandom replay = state.Random;
    replay.Randomize();
    const int32_t growth = replay.Draw(row.Span1, row.Base1);
    const int32_t loss = replay.Draw(row.Span2, row.Base2);
    const int32_t mood = replay.Draw(row.Span3, row.Base3);

    ChangePopulation(state);
    EXPECT_EQ(state.People, row.People + growth - loss + row.Sign3 * mood);
    // Comparing the generators as well catches a draw too many or too few, which the sum of people
    // might not reveal.
    EXPECT_EQ(state.Random.State(), replay.State());
}

// From 5000 people up, the loss has base 300 against 20 for the growth; at 4999 both use 30 and
// 230. Happiness changes band at 25, 50 and 75: below 50 the third draw takes people away, from 50
// it adds them, and the two outer bands use the larger 30 and 60.
INSTANTIATE_TEST_SUITE_P(Bands, Population,
                         ::testing::Values(PopulationRow{5000, 60, 5, 20, 150, 300, 20, 50, +1},
                                           PopulationRow{4999, 60, 30, 230, 30, 230, 20, 50, +1},
                                           PopulationRow{3000, 24, 30, 230, 30, 230, 30, 60, -1},
                                           PopulationRow{3000, 25, 30, 230, 30, 230, 20, 50, -1},
                                           PopulationRow{3000, 49, 30, 230, 30, 230, 20, 50, -1},
                                           PopulationRow{3000, 50, 30, 230, 30, 230, 20, 50, +1},
                                           PopulationRow{3000, 74, 30, 230, 30, 230, 20, 50, +1},
                                           PopulationRow{3000, 75, 30, 230, 30, 230, 30, 60, +1},
                                           PopulationRow{3000, -8, 30, 230, 30, 230, 30, 60, -1}));

TEST(DriverSteps, IdlePeopleSubtractTheWorkerSumTakenIn16Bits) {
    GameState state;
    state.People = 3000;
    state.WoodWorkers = 260;
    state.StoneWorkers = 300;
    state.OreWorkers = 185;
    state.CropWorkers = 200;
    state.CattleWorkers = 45;
    CountIdlePeople(state);
    // The workers add up to 260 + 300 + 185 + 200 + 45 = 990, which leaves 2010 of the 3000.
    EXPECT_EQ(state.IdlePeople, 2010);

    state.WoodWorkers = 30000;
    state.StoneWorkers = 5000;
    state.OreWorkers = state.CropWorkers = state.CattleWorkers = 0;
    CountIdlePeople(state);
    // Both counts fit in 16 bits, but their sum of 35000 wraps to -30536. Subtracting that adds
    // people, 3000 + 30536 = 33536, so the result itself needs more than 16 bits.
    EXPECT_EQ(state.IdlePeople, 3000 - (35000 - 65536));
}

TEST(DriverSteps, AmbienceBySeasonOnlyWithSound) {
    const char* const files[] = {"\\sounds\\fauna01.wav", "\\sounds\\fauna02.wav", "\\sounds\\fauna03.wav",
                                 "\\sounds\\fauna04.wav"};
    // Seasons 0 and 5 lie just outside the valid range and must stay silent even with sound. The
    // range test below also keeps season - 1 within files.
    for (uint8_t season = 0; season <= 5; ++season) {
        for (const bool sound : {false, true}) {
            GameState state;
            state.Season = season;
            state.SoundAvailable = Bool16::From(sound);
            RecordingTurnHost host(state);
            PlaySeasonAmbience(state, host);
            if (sound && season >= 1 && season <= 4) {
                EXPECT_EQ(host.Trace, (std::vector<std::string>{std::string("fauna ") + files[season - 1]}));
            } else {
                EXPECT_TRUE(host.Trace.empty());
            }
        }
    }
}

TEST(DriverSteps, TheClipWindowOpensOnlyForAFlag) {
    // The last round sets no flag and is the case without a window. In the others one entry is
    // enough, whichever of the three it is.
    for (std::size_t flag = 0; flag <= 3; ++flag) {
        GameState state;
        if (flag < 3) state.PendingMovie[flag] = 2;
        RecordingTurnHost host(state);
        ShowPendingClips(state, host);
        EXPECT_EQ(host.Lines("movie").size(), flag < 3 ? 1U : 0U);
    }
}

TEST(DriverSteps, LastTurnCopies) {
    GameState state = testing::MidGameState();
    CopyLastTurnValues(state);
    // The expected numbers are those that MidGameState fills in, so a change to that state has to
    // be carried over here.
    EXPECT_EQ(state.PrevGold, 12000);
    EXPECT_EQ(state.PrevWood, 4000);
    EXPECT_EQ(state.PrevStone, 3000);
    EXPECT_EQ(state.PrevOre, 2500);
    EXPECT_EQ(state.PrevCrops, 6000);
    EXPECT_EQ(state.PrevCattle, 900);
    EXPECT_EQ(state.PrevPeople, 3200);
    EXPECT_EQ(state.PrevHappiness, 60);
    EXPECT_EQ(state.PrevHealth, 70);
}

} // namespace
} // namespace thornmere
