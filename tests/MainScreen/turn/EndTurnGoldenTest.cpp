// Seeded golden runs of the end of turn: a realm starts from a known state, plays N ends of turn with the
// player's default answers (and, in two runs, the real rival lords and scout of stage 13), and its save
// record after every turn must be the reviewed one. A difference names the turn and the first field that
// differs.
//
// After a reviewed change of the rules, THORNMERE_WRITE_GOLDEN=1 writes the records anew.

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/SaveRecord.h"
#include "support/RivalTestHost.h"
#include "turn/EndTurnModule.h"
#include "turn/MidGameState.h"
#include "turn/SaveRecordFieldNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace thornmere::testing {
namespace {

std::string Hex(const SaveRecord& record) {
    std::string text;
    char pair[3];
    for (const uint8_t byte : record) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

// Where two records (as hex lines) first differ: the field, its offset and both bytes.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    for (std::size_t i = 0; i + 1 < expected.size() && i + 1 < actual.size(); i += 2) {
        if (expected.compare(i, 2, actual, i, 2) == 0) continue;
        const std::size_t offset = i / 2;
        return std::string(SaveRecordFieldAt(offset)) + " (byte " + std::to_string(offset) + ": expected " +
               expected.substr(i, 2) + ", got " + actual.substr(i, 2) + ")";
    }
    return "the record's length";
}

struct GoldenRun {
    const char* name;
    uint32_t seed;
    int turns;
    bool midGame;    // the realm in the middle of a stage, else stage 13's start for the rival lords
    bool realRivals; // stage 13's rival lords and scout, else nobody plays them
};

// Names the run in the test's listing.
void PrintTo(const GoldenRun& run, std::ostream* out) {
    *out << run.name;
}

class EndTurnGolden : public ::testing::TestWithParam<GoldenRun> {};

std::vector<std::string> Play(const GoldenRun& run) {
    GameState state;
    if (run.midGame) {
        state = MidGameState();
    } else {
        StartStage13(state);
        state.StageNumber = 13;
        state.Difficulty = 2;
        ApplyDifficultyConstants(state.RulesTable, state.Difficulty);
    }
    MakeRepeatable(state, run.seed);
    RivalTestHost host(state);
    Stage13Scenario scenario(Stage13Data());
    ScenarioTurnHooks stage(scenario, host.map);
    FakeRivalLords nobody;
    FakeScoutMission noScout;
    std::vector<std::string> records;
    for (int turn = 0; turn < run.turns; ++turn) {
        EmptyMessageLog(state, host);
        if (run.realRivals)
            EndTurn(state, host, stage, stage);
        else
            EndTurn(state, host, nobody, noScout);
        records.push_back(Hex(CopyStateToSaveRecord(state)));
    }
    return records;
}

TEST_P(EndTurnGolden, EveryTurnLeavesTheReviewedRecord) {
    const GoldenRun& run = GetParam();
    const std::vector<std::string> records = Play(run);
    const std::filesystem::path path =
        std::filesystem::path(THORNMERE_GOLDEN_DIR) / (std::string(run.name) + ".hex");
    if (std::getenv("THORNMERE_WRITE_GOLDEN") != nullptr) {
        std::ofstream out(path);
        for (const std::string& record : records) out << record << '\n';
        GTEST_SKIP() << "records written to " << path;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "missing " << path;
    std::string expected;
    for (std::size_t turn = 0; turn < records.size(); ++turn) {
        ASSERT_TRUE(std::getline(in, expected)) << "the reference ends before turn " << turn + 1;
        ASSERT_EQ(expected, records[turn])
            << "turn " << turn + 1 << " first differs in " << FirstDifference(expected, records[turn]);
    }
    // The same seed plays the same game.
    EXPECT_EQ(Play(run), records);
}

INSTANTIATE_TEST_SUITE_P(Seeded, EndTurnGolden,
                         ::testing::Values(GoldenRun{"MidGameAlone", 101, 12, true, false},
                                           GoldenRun{"MidGameWithRivals", 202, 12, true, true},
                                           GoldenRun{"Stage13StartWithRivals", 303, 40, false, true}),
                         [](const ::testing::TestParamInfo<GoldenRun>& row) { return row.param.name; });

} // namespace
} // namespace thornmere::testing
